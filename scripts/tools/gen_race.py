#!/usr/bin/env python3
# Writes the 11 race levels: python3 scripts/tools/gen_race.py data/race.json
# Courses are laid out relative to runway 0 of each landscape, like the career's. Each race has
# its grid of opponents on the runway beside the player; their routes follow the course a few
# metres off the rings' centres, cross the finish (where their "completeleveltrigger" lies)
# and then circle or land. An opponent's speed is chosen from its route's length so that it
# arrives a set share later than a well-flown race (PLAYER_SPEED along the course after
# TAKEOFF_SECONDS on the runway): the fastest opponent beats a pilot who loses that share.
import json, math, sys

# A well-flown race, seconds from "GO" to the finish (to the stop on the runway in a landing
# race): the autopilot's time in aircraft 1, measured with SKYHOP_AUTOPILOT_TRACE.
GOOD_RACE = {25: 67.0, 26: 89.5, 27: 79.0, 28: 118.0, 29: 130.0, 30: 144.5, 31: 181.0, 32: 205.5,
             33: 168.0, 34: 168.0, 35: 324.0}

def rw(along, x=0.0, y=0.0, above=False):
    p = {"anchor": "runway0", "offset": [round(x, 1), round(y, 1), round(along, 1)]}
    if above: p["aboveGround"] = True
    return p

def zone(kind, at, name=None, size=None, rot=None):
    z = {"kind": kind, "at": at}
    if name: z["name"] = name
    if size: z["size"] = size
    if rot is not None: z["rotation"] = [0, round(rot, 1), 0]
    return z

# A course point: along the runway, right of it, height, heading of the ring (degrees from the
# runway's heading).
def ring(along, x, y, rot=0.0):
    return (along, x, y, rot)

SPAWNS = {
    "spawnpointplane1": {"at": rw(40, 0, 1.2, True)},
    "spawnpointplane2": {"at": rw(50, 0, 1.2, True)},
    "spawnpointplane3and4": {"at": rw(70, 0, 1.2, True)},
}

def takeoff(gear_at=1300):
    return [zone("LN", rw(400, 0, 10), size=[140, 50, 80]),
            zone("ClickGear", rw(gear_at, 0, 60), size=[400, 240, 80])]

def dist(a, b):
    return math.sqrt((a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2)

def ahead(p, rot, d):
    r = math.radians(rot)
    return (p[0] + math.cos(r) * d, p[1] + math.sin(r) * d, p[2])

# The circuits the career flies (the autopilot and people get round them), reused for racing.
def circuit(h=100, wide=2400, left=False, reach=4000):
    rs = [ring(2200, 0, h), ring(reach - 400, 700, h + 10, 45), ring(reach, wide * 0.55, h + 10, 90),
          ring(reach - 800, wide, h + 10, 150), ring(1200, wide, h, 180), ring(-1000, wide * 0.8, h, 200),
          ring(-2300, wide * 0.35, h, 240)]
    return mirror(rs) if left else rs

def slalom(h=110, left=False):
    rs = [ring(2000, 0, h), ring(3400, -300, h + 20, -10), ring(4800, 300, h + 40, 20), ring(5800, 1200, h + 30, 70),
          ring(5200, 2300, h + 10, 140), ring(3600, 2800, h, 170), ring(1800, 2600, h - 10, 190),
          ring(0, 2400, h - 10, 185), ring(-1500, 1700, h, 220), ring(-2500, 700, h, 245)]
    return mirror(rs) if left else rs

def mirror(rs):
    return [(a, -x, y, -r) for (a, x, y, r) in rs]

def raised(rs, dy):
    return [(a, x, y + dy, r) for (a, x, y, r) in rs]

def course_zones(rs):
    return [zone("checkpoint", rw(a, x, y), rot=r if r else None) for (a, x, y, r) in rs]

def opponents(index, rs, finish, plan, after, landing=None):
    """plan: list of (aircraft, grid x, grid along, lateral offset, height offset, share late)."""
    out = []
    course_len = dist((0, 0, 0), (700, 0, 40)) + sum(dist(a, b) for a, b in zip([(700, 0, 40)] + rs, rs + [finish]))
    player_time = GOOD_RACE[index]
    for i, (aircraft, gx, galong, dx, dy, late) in enumerate(plan):
        pts = [(galong, gx, 0.0), (galong + 450, gx, 0.0), (galong + 900, gx * 0.6, 35.0)]
        for (a, x, y, r) in rs:
            side = math.radians(r)
            pts.append((a - math.sin(side) * dx, x + math.cos(side) * dx, y + dy))
        fin = (finish[0], finish[1], finish[2] + dy * 0.5)
        pts.append(fin)
        n_race = len(pts)
        route = pts + [(p[0], p[1] + gx, p[2]) for p in after]
        if landing:
            route = pts + landing(gx)
        raced = route if landing else pts
        length = sum(dist(a, b) for a, b in zip(raced, raced[1:]))
        speed = length / (player_time * late - 2.5)  # the speed takes about 2.5 s to come up
        out.append({"name": "Opponent %d" % (i + 1), "aircraft": aircraft, "speed": round(speed, 1),
                    "RestartingPoint": n_race + (1 if not landing else len(landing(gx)) - 1),
                    "route": [rw(a, x, y, True if k < 2 else False) for k, (a, x, y) in enumerate(route)]})
    return out, course_len, player_time

# A pacer: a newtrafficrace opponent that joins when the player passes the first ring (the
# "checkforAi" zone) from far behind the grid, and fails the player if it reaches its "failing"
# zone, beside the finish, before the player crosses the line (crossing it switches that zone off).
# Its speed is its kind's: 300.2 from the start, 120 after its first "endingpoint", 220 on the
# stretch between its "et" and the next "endingpoint"; a "speedfastbtnonn" zone on its way brings
# out the faster fast-forward (which also slows every pacer to 120.2). Its route is lengthened by
# a detour out to sea so that it arrives `late` times the good race's time after "GO".
PACER_SIDE, PACER_UP = -90.0, 60.0
ACTIVATION = 18.0  # seconds from "GO" to the first ring in a good race

def pacer(index, rs, finish, late, aircraft, et_from, et_to, button_at, detour_after):
    def off(a, x, y, r):
        side = math.radians(r)
        return (a - math.sin(side) * PACER_SIDE, x + math.cos(side) * PACER_SIDE, y + PACER_UP)
    pts = [(-2600, 0.0, 160.0), (-2200, 0.0, 160.0)]
    marks = {1: "endingpoint"}
    for k, (a, x, y, r) in enumerate(rs):
        pts.append(off(a, x, y, r))
        if k == button_at: marks[len(pts) - 1] = "speedfastbtnonn"
        if k == et_from: marks[len(pts) - 1] = "et"
        if k == et_to: marks[len(pts) - 1] = "endingpoint"
        if k == detour_after:
            detour_at = len(pts)
    last = rs[-1]
    fail_at = ahead(ahead(finish, last[3], -150), last[3] - 90, 350)
    fail_at = (fail_at[0], fail_at[1], finish[2] + PACER_UP)
    pts.append(fail_at)
    marks[len(pts) - 1] = "failing"
    budget = GOOD_RACE[index] * late - ACTIVATION

    def flight_time(points):
        t, speed = 0.0, 300.2
        for j in range(1, len(points)):
            t += dist(points[j - 1], points[j]) / speed
            kind = marks_of(points)[j] if j in marks_of(points) else None
            if kind == "endingpoint": speed = 120.0
            if kind == "et": speed = 220.0
            if kind == "fastagain": speed = 320.0
        return t + 2.5

    def with_detour(d):
        a, x, y = pts[detour_at - 1]
        out = (a, x - d, y)  # straight out to the left of the course and back
        return pts[:detour_at] + [out] + pts[detour_at:]

    def marks_of(points):
        shift = len(points) - len(pts)
        return {(j + shift if j >= detour_at else j): k for j, k in marks.items()}

    lo, hi = 0.0, 20000.0
    for _ in range(60):
        mid = (lo + hi) / 2
        if flight_time(with_detour(mid)) < budget: lo = mid
        else: hi = mid
    route = with_detour(lo)
    m = marks_of(route)
    # After the failing zone it flies off and circles far out to the side.
    away = [ahead(fail_at, last[3] - 90, 900), ahead(ahead(fail_at, last[3] - 90, 900), last[3], 900),
            ahead(ahead(fail_at, last[3] - 90, 1800), last[3], 900)]
    away = [(p[0], p[1], fail_at[2]) for p in away]
    zones = [zone(kind, rw(*route[j]), size=[60, 60, 60]) for j, kind in sorted(m.items())]
    op = {"name": "Pacer", "follower": "newtrafficrace", "aircraft": aircraft,
          "RestartingPoint": len(route) + 1,
          "route": [rw(*p) for p in route + away]}
    checkfor = zone("checkforAi", rw(rs[0][0], rs[0][1], rs[0][2]), rot=rs[0][3] or None, size=[300, 200, 60])
    return op, zones + [checkfor], lo

def level(index, landscape, comment, rs, plan, sky=None, gear_at=1300, landing=None,
          finish_dist=800, extra_zones=None, pacer_plan=None):
    last = rs[-1]
    fa, fx, fy = ahead((last[0], last[1], last[2]), last[3], finish_dist)
    finish = (fa, fx, fy)
    frot = last[3]
    zones = takeoff(gear_at) + course_zones(rs)
    # After the finish the opponents fly on and circle well clear of the finish line.
    def local(u, v, h):
        p = ahead(ahead(finish, frot, u), frot + 90, v)
        return (p[0], p[1], finish[2] + h)
    after = [local(900, 0, 20), local(1800, 900, 40), local(900, 1800, 40), local(0, 900, 30)]
    if landing:
        zones += landing["zones"]
        ops, clen, ptime = opponents(index, rs, finish, plan, after, landing["route"])
    else:
        zones += [zone("completelvl", rw(fa, fx, fy), rot=frot, size=[90, 60, 14])]
        ops, clen, ptime = opponents(index, rs, finish, plan, after)
    if landing:
        # A landing race is over for an opponent once it has landed and turned off the runway.
        zones += [zone("completeleveltrigger", rw(960, 0, 0, True), size=[220, 60, 40])]
    else:
        # The opponents' finish line: bigger than the gate, so none slips by its edge.
        zones += [zone("completeleveltrigger", rw(fa, fx, fy), rot=frot, size=[260, 160, 40])]
    if extra_zones: zones += extra_zones
    if pacer_plan:
        op, pz, detour = pacer(index, rs, finish, **pacer_plan)
        ops.append(op)
        zones += pz
        comment += " A pacer joins at the first ring and must not reach the line before you."
    l = {"index": index, "landscape": landscape,
         "comment": "%s (course %.0f m, a good race %.0f s from GO)" % (comment, clen, ptime),
         "spawns": SPAWNS, "flags": {"landinglvl": bool(landing)}, "weather": {}, "zones": zones, "opponents": ops}
    if sky: l["weather"]["sky"] = sky
    return l

def landing_run(rs_last):
    # Landing races: down onto runway 0 from the far end of the course and stop on it.
    def route(gx):
        side = 1 if gx >= 0 else -1
        return [(-2600, gx * 0.5, 140), (-1200, gx * 0.5, 70), (0, gx * 0.5, 8), (300, gx * 0.5, 0.5),
                (800, gx * 0.5, 0.5), (950, side * 70, 0.5), (1000, side * 75, 0.5)]
    return {"zones": [zone("ClickGeardown", rw(-1900, 0, 120), size=[900, 400, 120]),
                      zone("endingpoint", rw(990, 75, 0, True), size=[30, 60, 30]),
                      zone("endingpoint", rw(990, -75, 0, True), size=[30, 60, 30])],
            "route": route}

# Grid: (aircraft, x right of the centreline, along, lateral offset on the course, height offset, share late)
L = []
L.append(level(25, "desert", "Race 1: over the mesas, round the desert and back towards the oasis road.",
    [ring(1400, 0, 220), ring(2400, -600, 260, -30), ring(3000, -1700, 270, -80), ring(2400, -2700, 260, -130),
     ring(1200, -3000, 240, -170)],
    [(3, 22, 95, 18, 12, 1.25), (5, -22, 95, -18, -10, 1.40)], sky="Cloudy", gear_at=1000, finish_dist=300))
L.append(level(26, "night", "Race 2: round the island and out over the sea.",
    circuit(h=100)[:5],
    [(1, 22, 95, 18, 10, 1.20), (7, -22, 95, -18, -8, 1.35)], sky="Cloudy"))
L.append(level(27, "mountains", "Race 3: up the valley at dusk.",
    [ring(1800, -40, 90), ring(2600, -100, 100), ring(3300, -140, 110), ring(3800, -150, 120), ring(4200, -150, 125)],
    [(2, 22, 95, 16, 12, 1.18), (6, -22, 95, -16, -6, 1.32)], sky="Dusk", gear_at=1200, finish_dist=350))
L.append(level(28, "city", "Race 4: a storm over the city, eight rings between the towers.",
    [ring(1800, 0, 150), ring(3000, -500, 170, -25), ring(3600, -1400, 180, -70), ring(3000, -2300, 170, -140),
     ring(1500, -2600, 160, -175), ring(0, -2300, 150, -200), ring(-900, -1400, 150, -250), ring(-900, -300, 150, -290)],
    [(4, 22, 95, 18, 12, 1.15), (8, -22, 95, -18, -10, 1.26), (1, 0, 150, 34, 25, 1.40)], sky="Storm"))
L.append(level(29, "night", "Race 5: the island circuit, seven rings in daylight.",
    circuit(h=110),
    [(3, 22, 95, 18, 10, 1.14), (5, -22, 95, -18, -10, 1.24), (9, 0, 150, 34, 22, 1.38)], sky="Day"))
L.append(level(30, "night", "Race 6: the island the other way round in the rain.",
    circuit(h=110, left=True) + [ring(-1200, -300, 100, -300)],
    [(2, 22, 95, 18, 10, 1.13), (7, -22, 95, -18, -10, 1.23), (4, 0, 150, 34, 22, 1.36)], sky="Storm"))
L.append(level(31, "night", "Race 7: the long slalom out at sea, eleven rings.",
    slalom(h=120) + [ring(-2000, -300, 110, 270)],
    [(8, 22, 95, 18, 10, 1.12), (3, -22, 95, -18, -10, 1.22), (6, 0, 150, 34, 24, 1.34)], sky="Day"))
L.append(level(32, "night", "Race 8: thirteen rings in the rain, slalom and the way home.",
    slalom(h=120, left=True) + [ring(-1800, 300, 110, -285), ring(-600, 900, 110, -315), ring(500, 900, 110, -360)],
    [(7, 22, 95, 18, 10, 1.11), (1, -22, 95, -18, -10, 1.21), (5, 0, 150, 34, 24, 1.33)], sky="Storm",
    finish_dist=700))
L.append(level(33, "night", "Race 9, a landing race at night: round the island and down on the runway first.",
    circuit(h=110),
    [(1, 22, 95, 18, 10, 1.15), (6, -22, 95, -18, -10, 1.30)], sky="Night", landing=landing_run(None)))
L.append(level(34, "night", "Race 10, a landing race in the rain: the other way round and down.",
    circuit(h=110, left=True),
    [(5, 22, 95, 18, 10, 1.15), (2, -22, 95, -18, -10, 1.30)], sky="Storm", landing=landing_run(None)))
L.append(level(35, "night", "Race 11, the final: two laps of the island, eighteen rings, at night.",
    slalom(h=110) + raised(slalom(h=110)[:8], 60),
    [(8, 22, 95, 18, 10, 1.10), (4, -22, 95, -18, -10, 1.18), (3, 0, 150, 34, 24, 1.30)], sky="Night",
    pacer_plan={"late": 1.07, "aircraft": 7, "et_from": 9, "et_to": 13, "button_at": 4, "detour_after": 6}))

out = {"format": 1, "mode": "race",
       "comment": "Race levels. Offsets from a runway anchor are metres right (x), up (y) and along the runway (z). Written by scripts/tools/gen_race.py (edit the script, then run it with this file as its argument).",
       "levels": L}
json.dump(out, open(sys.argv[1], "w"), indent=1)
