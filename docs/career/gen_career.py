#!/usr/bin/env python3
# Writes the 25 career levels: python3 docs/career/gen_career.py data/career.json
# Routes are laid out relative to runway 0 of each landscape; tests/content/career checks
# that they clear the ground and that every level has a way to finish.
import json, sys

def rw(along, x=0.0, y=0.0, above=False):
    p = {"anchor": "runway0", "offset": [x, y, along]}
    if above: p["aboveGround"] = True
    return p

def anc(name, x=0.0, y=0.0, z=0.0, above=False):
    p = {"anchor": name, "offset": [x, y, z]}
    if above: p["aboveGround"] = True
    return p

def zone(kind, at, name=None, size=None, rot=None):
    z = {"kind": kind, "at": at}
    if name: z["name"] = name
    if size: z["size"] = size
    if rot is not None: z["rotation"] = [0, rot, 0]
    return z

def cp(along, x, y, rot=None, name=None, size=None):
    return zone("checkpoint", rw(along, x, y), name=name, size=size, rot=rot)

SPAWNS = {
    "spawnpointplane1": {"at": rw(40, 0, 1.2, True)},
    "spawnpointplane2": {"at": rw(50, 0, 1.2, True)},
    "spawnpointplane3and4": {"at": rw(70, 0, 1.2, True)},
    "spawnpointplane4and5and6and7and8": {"at": rw(40, 0, 1.2, True)},
}

def takeoff(gear_at=1300):
    return [zone("LN", rw(400, 0, 10), size=[140, 50, 80]),
            zone("ClickGear", rw(gear_at, 0, 60), size=[400, 240, 80])]

def gear_down(along, x, y):
    return zone("ClickGeardown", rw(along, x, y), size=[900, 400, 120])

def landing_choice():
    # On the landscape's automatic-landing path: the choice, then the finish at its end.
    return [zone("collidewithanim", rw(-1700, 0, 160), size=[600, 300, 120]),
            zone("levelcomplete", rw(380, 0, 20), size=[200, 80, 260])]

def level(index, landscape, comment, zones, flags=None, sky=None, rain=False, obstacles=None, markers=None):
    l = {"index": index, "name": "Level%d" % (index + 1), "landscape": landscape, "comment": comment,
         "spawns": SPAWNS, "flags": flags or {}, "weather": {}, "zones": zones}
    if sky: l["weather"]["sky"] = sky
    if rain: l["weather"]["rain"] = True
    if obstacles: l["obstacles"] = obstacles
    if markers: l["markers"] = markers
    return l

# A right-hand circuit of the island's runway: out to sea, back along the coast, final from the south-west.
def island_circuit(h=100, wide=2400):
    # A wide oval: no turn between two markers sharper than about 45 degrees.
    return [cp(2200, 0, h), cp(3600, 700, h + 10, rot=45), cp(4000, wide * 0.55, h + 10, rot=90),
            cp(3200, wide, h + 10, rot=150), cp(1200, wide, h, rot=180), cp(-1000, wide * 0.8, h, rot=200),
            cp(-2300, wide * 0.35, h, rot=240)]

L = []
def mirror(zs):
    out = []
    for z in zs:
        z = json.loads(json.dumps(z))
        z["at"]["offset"][0] *= -1
        if "rotation" in z: z["rotation"][1] *= -1
        out.append(z)
    return out

def circuit(h=100, wide=2400, left=False, reach=4000):
    zs = [cp(2200, 0, h), cp(reach - 400, 700, h + 10, rot=45), cp(reach, wide * 0.55, h + 10, rot=90),
          cp(reach - 800, wide, h + 10, rot=150), cp(1200, wide, h, rot=180), cp(-1000, wide * 0.8, h, rot=200),
          cp(-2300, wide * 0.35, h, rot=240)]
    return mirror(zs) if left else zs

def slalom_circuit(h=110, left=False):
    zs = [cp(2000, 0, h), cp(3400, -300, h + 20, rot=-10), cp(4800, 300, h + 40, rot=20), cp(5800, 1200, h + 30, rot=70),
          cp(5200, 2300, h + 10, rot=140), cp(3600, 2800, h, rot=170), cp(1800, 2600, h - 10, rot=190),
          cp(0, 2400, h - 10, rot=185), cp(-1500, 1700, h, rot=220), cp(-2500, 700, h, rot=245)]
    return mirror(zs) if left else zs

def with_gear_down(zs, left=False):
    # On the final approach, where the glide slope passes about 120 m up.
    return [gear_down(-1900, 0, 120)] + zs

# 1: take-off, gear, hints, a circuit and a runway landing.
c = circuit()
L.append(level(0, "night", "First flight: take off, raise the gear, fly round the island and land back on the runway.",
    takeoff() + [zone("steady", rw(1700, 0, 80), size=[500, 300, 80])] + c[:2] +
    [zone("lftright", rw(3800, 350, 110), size=[500, 300, 80], rot=45)] + c[2:4] +
    [zone("updowntag", rw(2200, 2400, 110), size=[500, 300, 80], rot=180)] + c[4:] +
    [gear_down(-1900, 0, 120)],
    flags={"landinglvl": True}, sky="Day"))
# 2: the same circuit the other way round, with the hints once more and a first countdown.
c = circuit(left=True)
L.append(level(1, "night", "The circuit the other way round against a gentle countdown.",
    takeoff() + [zone("steady", rw(1700, 0, 80), size=[500, 300, 80])] + c[:3] +
    [zone("lftright", rw(3400, -2400, 110), size=[500, 300, 80], rot=-150)] + c[3:] + with_gear_down([], True),
    flags={"landinglvl": True, "Timer": True, "TimerValue": 420}, sky="Cloudy"))
# 3: over the city's towers to the finish gate.
L.append(level(2, "city", "Over the towers of the city and through the finish gate in the park.",
    takeoff() + [cp(1800, 0, 140), cp(3000, -500, 160, rot=-25), cp(3600, -1400, 170, rot=-70),
                 cp(3000, -2300, 160, rot=-140), zone("completelvl", rw(1800, -2600, 140), rot=-170, size=[90, 60, 14])],
    flags={}, sky="Day"))
# 4: a longer circuit, finish with the landing choice (automatic landing along the approach path).
L.append(level(3, "night", "A long circuit; on the approach choose a manual or an automatic landing.",
    takeoff() + circuit(h=120, wide=2800, reach=4600) + with_gear_down(landing_choice()),
    flags={"landinglvl": True}, sky="Dusk"))
# 5: night and rain over the island, runway landing.
L.append(level(4, "night", "Night and rain: follow the lit rings round the island and land.",
    takeoff() + circuit(h=110, left=True, reach=4200) + with_gear_down([], True),
    flags={"landinglvl": True}, sky="Night", rain=True))
# 6: storm, up the mountain valley to the finish gate.
L.append(level(5, "mountains", "A storm in the mountains: up the valley through the rings to the pass.",
    takeoff(gear_at=1200) + [cp(2000, -60, 90), cp(3000, -120, 100, rot=-4), cp(3700, -150, 110),
                             zone("completelvl", rw(4300, -150, 110), size=[90, 60, 14])],
    flags={"Timer": True, "TimerValue": 300}, sky="Storm", rain=True))
# 7 ("Level7"): water from the sea, dropped on the forest fire.
L.append(level(6, "coast", "Scoop water from the sea and drop it on the forest fire.",
    takeoff(gear_at=1100) + [cp(1600, 500, 110, rot=30), cp(1400, 1500, 90, rot=110),
        zone("WaterIns", anc("sea", 0, 40, 0), size=[600, 160, 600]),
        zone("checkpoint", anc("sea", 0, 60, 0), name="NW", size=[220, 120, 60], rot=-90),
        cp(-300, 1500, 110, rot=-160), cp(-1200, 400, 130, rot=-60),
        zone("fireon", anc("fire", 0, 120, -700, True), size=[700, 400, 120]),
        zone("checkpoint", anc("fire", 0, 110, 0, True), name="Drop", size=[200, 140, 40])],
    flags={"FireFightee": True}))
# 8 ("Level8"): goods for the town, in the rain.
L.append(level(7, "city", "Carry goods over the city and drop them on the town square.",
    takeoff() + [cp(1800, 0, 140), cp(2800, -600, 150, rot=-40),
                 zone("checkpoint", anc("town", 0, 130, 0, True), name="Drop", size=[200, 140, 40])],
    flags={"Goods": True}, sky="Storm", rain=True))
# 9: dusk in the desert, high over the mesas to the finish.
L.append(level(8, "desert", "Dusk over the desert: climb over the mesas and through the finish gate.",
    takeoff(gear_at=1000) + [cp(1400, 0, 200), cp(2600, 600, 260, rot=30), cp(3200, 1700, 270, rot=80),
                             zone("completelvl", rw(2800, 2700, 260), rot=120, size=[90, 60, 14])],
    flags={}, sky="Dusk"))
# 10: rain, slalom circuit, runway landing against the clock.
L.append(level(9, "night", "Rain and a slalom out at sea, then a landing before the clock runs out.",
    takeoff() + slalom_circuit() + with_gear_down([]),
    flags={"landinglvl": True, "Timer": True, "TimerValue": 480}, rain=True))
# 11: storm over the city, finish gate.
L.append(level(10, "city", "Storm over the city: through the rings between the blocks to the finish.",
    takeoff() + [cp(1800, 0, 150), cp(3000, 500, 160, rot=25), cp(3600, 1400, 170, rot=70),
                 cp(3000, 2300, 160, rot=140), zone("completelvl", rw(1800, 2600, 150), rot=170, size=[90, 60, 14])],
    flags={"Timer": True, "TimerValue": 300}, sky="Storm", rain=True))
# 12: dusk slalom, landing choice.
L.append(level(11, "night", "A slalom at dusk, then the choice of landing.",
    takeoff() + slalom_circuit(left=True) + with_gear_down(landing_choice(), True),
    flags={"landinglvl": True}, sky="Dusk"))
# 13: night rain circuit, runway landing.
L.append(level(12, "night", "Night rain: a wide circuit and a landing in the dark.",
    takeoff() + circuit(h=130, wide=3000, reach=4800) + with_gear_down([]),
    flags={"landinglvl": True}, sky="Night", rain=True))
# 14: engine problem: a circuit that ends with a landing against the engine's countdown.
c = circuit(h=110, reach=4200)
L.append(level(13, "night", "Engine trouble half way round: finish the circuit and land before the engine gives up.",
    takeoff() + c[:3] + [zone("KSPRAY", rw(3800, 1860, 120), name="EngineFailure", size=[800, 400, 200], rot=126)] +
    c[3:] + with_gear_down([]),
    flags={"landinglvl": True, "TimerValue": 360}))
# 15: night over the mountains' valley to the finish gate.
L.append(level(14, "mountains", "Night flight up the valley; the rings light the way to the pass.",
    takeoff(gear_at=1200) + [cp(1800, -40, 80), cp(2600, -100, 90), cp(3300, -140, 100), cp(3800, -150, 110),
                             zone("completelvl", rw(4300, -150, 110), size=[90, 60, 14])],
    flags={}, sky="Night"))
# 16: spot landing on the pad laid on the runway.
L.append(level(15, "night", "Put the aircraft down on the marked pad at the start of the runway and stop on it.",
    takeoff() + circuit(h=110, left=True) + with_gear_down([], True),
    flags={"SpotLanding": True}, obstacles=[{"kind": "spot", "at": rw(200, 0, 0, True)}]))
# 17: the desert's long way round, countdown.
L.append(level(16, "desert", "The long way over the desert against the clock.",
    takeoff(gear_at=1000) + [cp(1400, 0, 220), cp(2400, -600, 260, rot=-30), cp(3000, -1700, 270, rot=-80),
                             cp(2400, -2700, 260, rot=-130), zone("completelvl", rw(1200, -3000, 240), rot=-170, size=[90, 60, 14])],
    flags={"Timer": True, "TimerValue": 300}))
# 18: the island's big circuit, landing choice.
L.append(level(17, "night", "The big circuit round the island and an automatic landing if you like.",
    takeoff() + circuit(h=140, wide=3200, reach=5000, left=True) + with_gear_down(landing_choice(), True),
    flags={"landinglvl": True}))
# 19: night rain slalom with countdown, runway landing.
L.append(level(18, "night", "Night rain, a slalom and the clock: land in time.",
    takeoff() + slalom_circuit(h=120) + with_gear_down([]),
    flags={"landinglvl": True, "Timer": True, "TimerValue": 480}, sky="Night", rain=True))
# 20: city tour to the finish gate.
L.append(level(19, "city", "A tour of the city's blocks and out through the finish gate.",
    takeoff() + [cp(1800, 0, 150), cp(3000, -500, 170, rot=-25), cp(3600, -1400, 180, rot=-70),
                 cp(3000, -2300, 170, rot=-140), cp(1500, -2600, 160, rot=-175),
                 zone("completelvl", rw(200, -2400, 150), rot=-190, size=[90, 60, 14])],
    flags={"Timer": True, "TimerValue": 300}))
# 21: mountains valley, faster and lower.
L.append(level(20, "mountains", "Low and fast up the valley to the pass.",
    takeoff(gear_at=1200) + [cp(1600, -20, 70), cp(2300, -80, 75), cp(3000, -120, 80), cp(3600, -150, 90),
                             zone("completelvl", rw(4200, -150, 100), size=[90, 60, 14])],
    flags={"Timer": True, "TimerValue": 240}))
# 22: night rain, engine trouble, landing.
c = circuit(h=120, left=True, reach=4400)
L.append(level(21, "night", "Night rain and engine trouble: nurse the aircraft round and land.",
    takeoff() + c[:2] + [zone("KSPRAY", rw(4200, -1010, 130), name="EngineFailure", size=[800, 400, 200], rot=-57)] +
    c[2:] + with_gear_down([], True),
    flags={"landinglvl": True, "TimerValue": 420}, sky="Night", rain=True))
# 23: desert high route, landing choice is not offered here: finish gate.
L.append(level(22, "desert", "High over the desert's mesas to the far finish gate.",
    takeoff(gear_at=1000) + [cp(1400, 0, 230), cp(2600, 600, 280, rot=30), cp(3400, 1600, 290, rot=60),
                             cp(3600, 2700, 280, rot=100), zone("completelvl", rw(2800, 3500, 270), rot=140, size=[90, 60, 14])],
    flags={}))
# 24: the grand tour with a countdown and the landing choice.
L.append(level(23, "night", "The grand tour of the island against the clock, then the landing of your choice.",
    takeoff() + slalom_circuit(h=130) + with_gear_down(landing_choice()),
    flags={"landinglvl": True, "Timer": True, "TimerValue": 540}))
# 25: the last flight: night, rain, the big circuit and a runway landing.
L.append(level(24, "night", "The last flight: night, rain, the big circuit and a landing on the runway.",
    takeoff() + circuit(h=140, wide=3200, reach=5000) + with_gear_down([]),
    flags={"landinglvl": True}, sky="Night", rain=True))
out = {"format": 1, "mode": "career",
       "comment": "Career levels. Offsets from a runway anchor are metres right (x), up (y) and along the runway (z). Written by docs/career/gen_career.py (edit the script, then run it with this file as its argument).",
       "levels": L}
json.dump(out, open(sys.argv[1], "w"), indent=1)
