/*
 * Assembles the visible aircraft from simple generated shapes and returns pointers to the pieces
 * that move. Shape functions turn the airframe's dimensions into meshes in the aircraft's frame: x
 * right, y up, z towards the nose. What never moves is gathered per material in a MeshBatch and
 * placed once under one body object. Propellers, flames, flaps, legs, doors and lights each get
 * their own object, with its origin at the hinge, hub or nozzle, so a component can turn it
 * without moving the mesh. The wing helpers share one set of formulas, so struts, flaps, lights
 * and stickers follow the wing's sweep, taper and dihedral.
 */
#include "content/aircraft/AircraftModel.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/aircraft/AircraftAssets.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshGenerator.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshGenerator;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Surface = AircraftAssets::Surface;

namespace {

// Turns a generator's y axis into the aircraft's z axis (noses, nacelles, fuselage).
const Quaternion kAlongZ = Quaternion::euler(90, 0, 0);
// Turns the y axis to -z, so a cone points towards the tail.
const Quaternion kBackwards = Quaternion::euler(-90, 0, 0);
// Turns a generator's y axis into the x axis (wheels).
const Quaternion kAlongX = Quaternion::euler(0, 0, 90);

// Parts drawn with one material, merged into one mesh so the aircraft costs a few draws.
class MeshBatch {
  public:
    // The name given here also becomes the name of the object that place() creates.
    explicit MeshBatch(std::string name) : mesh_(Mesh::create(std::move(name))) {}
    void add(const std::shared_ptr<Mesh>& part, Vector3 at, Quaternion rotation = Quaternion::identity(),
             Vector3 scale = {1, 1, 1}) {
        // The transform is baked into the merged vertices: scale first, then rotation, then
        // offset. A part therefore can't be moved on its own afterwards.
        mesh_->append(*part, Matrix4x4::trs(at, rotation, scale));
    }
    bool empty() const { return mesh_->vertices.empty(); }
    // The merged mesh on a child of `parent`.
    GameObject* place(GameObject& parent, const std::shared_ptr<engine::Material>& material) {
        // An empty batch creates no object, so callers that use the result must expect null. A
        // propeller with zero blades takes this path.
        if (empty()) return nullptr;
        // Bounds are computed once, after the last add(). The renderer shares this same mesh, so a
        // part added after place() would lie outside the stored bounds.
        mesh_->recalculateBounds();
        GameObject& g = GameObject::create(mesh_->name, &parent);
        g.addComponent<engine::MeshRenderer>(mesh_, material);
        return &g;
    }

  private:
    std::shared_ptr<Mesh> mesh_;
};

// Unlike a MeshBatch, this gives the mesh an object and a renderer of its own, at the cost of
// another draw. Use it for parts that must move or be switched separately.
GameObject& meshObject(const std::string& name, GameObject& parent, const std::shared_ptr<Mesh>& mesh,
                       const std::shared_ptr<engine::Material>& material) {
    GameObject& g = GameObject::create(name, &parent);
    g.addComponent<engine::MeshRenderer>(mesh, material);
    return g;
}

// One wing panel (side +1 right, -1 left) as seen from above, given thickness.
std::shared_ptr<Mesh> wingPanel(const WingShape& w, float side) {
    // The outline starts at the root's leading edge, with y running forwards, so every chord goes
    // to negative y. The left panel lists its mirrored corners in the opposite order, which keeps
    // both outlines counter-clockwise; mirroring x alone would reverse the winding and turn the
    // faces inside out.
    const float semi = w.span * 0.5f;
    std::vector<Vector2> outline;
    if (side > 0)
        outline = {{0, 0}, {0, -w.rootChord}, {semi, -w.sweep - w.tipChord}, {semi, -w.sweep}};
    else
        outline = {{0, 0}, {-semi, -w.sweep}, {-semi, -w.sweep - w.tipChord}, {0, -w.rootChord}};
    return MeshGenerator::extrusion(outline, w.thickness);
}

// The side factor makes both tips rise: a positive turn about z lifts +x, a negative one lifts -x.
Quaternion panelRotation(const WingShape& w, float side) {
    // Outline y becomes the aircraft's z, the extrusion its thickness; then the dihedral.
    return Quaternion::euler(0, 0, side * w.dihedral) * Quaternion::euler(90, 0, 0);
}

float chordAt(const WingShape& w, float t) {
    // Linear taper, with t = 0 at the root and 1 at the tip: a root chord of 2 and a tip chord of
    // 1 give 1.5 at t = 0.5.
    return w.rootChord + (w.tipChord - w.rootChord) * t;
}

// A point on a wing's upper surface, `t` of the way to the right tip, `c` of the chord back.
Vector3 onWing(const WingShape& w, float side, float t, float c) {
    // The leading edge moves back by sweep * t, then c of the local chord is added. With root
    // chord 2, tip chord 1 and sweep 0.4, t = 0.5 and c = 1 give the trailing edge 0.2 + 1.5 = 1.7
    // behind the root's leading edge.
    const float semi = w.span * 0.5f;
    const float x = side * semi * t;
    const float lift = std::fabs(x) * std::tan(w.dihedral * engine::Mathf::Deg2Rad);
    return {w.root.x + x, w.root.y + lift + w.thickness * 0.5f, w.root.z - w.sweep * t - chordAt(w, t) * c};
}

void addWing(MeshBatch& batch, const WingShape& w) {
    // Both panels share the root point, so they meet on the wing's centre line.
    for (float side : {1.0f, -1.0f})
        batch.add(wingPanel(w, side), w.root, panelRotation(w, side));
}

// A flap behind a wing's trailing edge between t0 and t1 of the semi-span; the object's origin
// is the hinge, so turning it about x deflects the flap.
GameObject& flap(GameObject& parent, const std::string& name, const WingShape& w, float side, float t0,
                 float t1, float depth, const std::shared_ptr<engine::Material>& material) {
    const float tm = (t0 + t1) * 0.5f;
    // c = 1 is the trailing edge. onWing() answers for the upper surface, so half the thickness is
    // taken off again to put the hinge in the middle of the wing.
    Vector3 hinge = onWing(w, side, tm, 1.0f);
    hinge.y -= w.thickness * 0.5f;
    // The t values are fractions of the semi-span: 0.6 to 0.95 on a span of 10 gives 0.35 * 5 =
    // 1.75.
    const float width = (t1 - t0) * w.span * 0.5f;
    GameObject& g = GameObject::create(name, &parent);
    g.transform().setLocalPosition(hinge);
    g.transform().setLocalRotation(Quaternion::euler(0, 0, side * w.dihedral));
    GameObject& m =
        meshObject(name + "Mesh", g, MeshGenerator::box({width, w.thickness * 0.6f, depth}), material);
    // Shifted back by half its depth so that the front edge, not the middle, lies on the hinge.
    m.transform().setLocalPosition({0, 0, -depth * 0.5f});
    return g;
}

void addFin(MeshBatch& batch, const FinShape& f) {
    std::vector<Vector2> outline = {
        {0, 0}, {-f.sweep, f.height}, {-f.sweep - f.tipChord, f.height}, {-f.rootChord, 0}};
    // Outline x becomes the aircraft's z (the chord runs backwards), y stays up.
    batch.add(MeshGenerator::extrusion(outline, f.thickness), f.root, Quaternion::euler(0, -90, 0));
}

void addFuselage(MeshBatch& batch, const AirframeShape& s) {
    // The origin is halfway along the fuselage. With length 10, nose 2 and tail 3, the middle tube
    // is 5 long and centred at 0.5, so it runs from -2 to 3 and meets both cones. Nose plus tail
    // must stay shorter than the length, or the tube's length turns negative.
    const float half = s.length * 0.5f;
    const float mid = s.length - s.noseLength - s.tailLength;
    const float midCentre = -half + s.tailLength + mid * 0.5f;
    batch.add(MeshGenerator::cylinder(s.radius, s.radius, mid, 10, false), {0, 0, midCentre}, kAlongZ);
    batch.add(MeshGenerator::cylinder(s.radius, s.noseRadius, s.noseLength, 10, true),
              {0, 0, half - s.noseLength * 0.5f}, kAlongZ);
    // The tail cone rises a little, as tails do.
    const float rise = (s.radius - s.tailRadius) * 0.5f;
    // The first radius is the rear end once y points forwards. Raising the centre by half the rise
    // and tilting by the matching angle keeps the front end level with the tube while the rear end
    // climbs by the full rise: radius 1 and tail radius 0.2 lift it by 0.4.
    batch.add(MeshGenerator::cylinder(s.tailRadius, s.radius, s.tailLength, 10, true),
              {0, rise * 0.5f, -half + s.tailLength * 0.5f},
              Quaternion::euler(engine::Mathf::Rad2Deg * std::atan2(rise, s.tailLength), 0, 0) * kAlongZ);
}

GameObject& propeller(GameObject& parent, const std::string& name, Vector3 at, const EngineShape& e,
                      const std::shared_ptr<engine::Material>& spinnerMaterial) {
    GameObject& prop = GameObject::create(name, &parent);
    prop.transform().setLocalPosition(at);
    MeshBatch blades(name + "Blades");
    for (int i = 0; i < e.blades; ++i) {
        const Quaternion turn =
            Quaternion::euler(0, 0, 360.0f * static_cast<float>(i) / static_cast<float>(e.blades));
        // Each blade is centred half a radius out so that its foot sits on the hub. The 12 degree
        // twist about the blade's own length is applied before the turn around the hub, which
        // gives every blade the same pitch.
        blades.add(MeshGenerator::box({0.16f, e.propRadius, 0.04f}),
                   turn * Vector3(0, e.propRadius * 0.5f, 0), turn * Quaternion::euler(0, 12, 0));
    }
    blades.place(prop, AircraftAssets::surface(Surface::Dark));
    GameObject& spinner = meshObject(
        name + "Spinner", prop, MeshGenerator::cone(0.22f + e.propRadius * 0.08f, 0.5f, 8), spinnerMaterial);
    spinner.transform().setLocalRotation(kAlongZ);
    spinner.transform().setLocalPosition({0, 0, 0.15f});
    return prop;
}

GameObject& exhaust(GameObject& parent, const std::string& name, Vector3 at, float radius) {
    GameObject& flame = GameObject::create(name, &parent);
    flame.transform().setLocalPosition(at);
    // The flame's length follows the nozzle: radius 0.4 gives 2.0. Only the cone is shifted back;
    // the returned object stays at the nozzle, so scaling it stretches the flame from there.
    const float length = radius * 5.0f;
    GameObject& cone = meshObject(name + "Flame", flame, MeshGenerator::cone(radius * 0.8f, length, 8),
                                  AircraftAssets::surface(Surface::Exhaust));
    cone.transform().setLocalRotation(kBackwards);
    cone.transform().setLocalPosition({0, 0, -length * 0.5f});
    return flame;
}

// A leg hanging from `pivot` down to a wheel resting `drop` below it (mesh along -y).
GameObject& hangingLeg(GameObject& parent, const char* name, Vector3 pivot, float drop, float wheelRadius) {
    GameObject& leg = GameObject::create(name, &parent);
    leg.transform().setLocalPosition(pivot);
    MeshBatch strut(std::string(name) + "Strut");
    strut.add(MeshGenerator::cylinder(0.06f, 0.06f, drop, 6), {0, -drop * 0.5f, 0});
    strut.place(leg, AircraftAssets::surface(Surface::Metal));
    GameObject& wheel = meshObject(std::string(name) + "Wheel", leg,
                                   MeshGenerator::cylinder(wheelRadius, wheelRadius, wheelRadius * 0.7f, 10),
                                   AircraftAssets::surface(Surface::Dark));
    // The wheel's centre, not its lowest point, is `drop` below the pivot.
    wheel.transform().setLocalPosition({0, -drop, 0});
    wheel.transform().setLocalRotation(kAlongX);
    return leg;
}

// The same leg built along +z and turned down by 90 degrees about x, as the door animator
// expects its leg (x angle 90 extended, about 4 tucked).
GameObject& swingingLeg(GameObject& parent, const char* name, Vector3 pivot, float drop, float wheelRadius) {
    GameObject& leg = GameObject::create(name, &parent);
    leg.transform().setLocalPosition(pivot);
    MeshBatch strut(std::string(name) + "Strut");
    strut.add(MeshGenerator::cylinder(0.06f, 0.06f, drop, 6), {0, 0, drop * 0.5f}, kAlongZ);
    strut.place(leg, AircraftAssets::surface(Surface::Metal));
    GameObject& wheel = meshObject(std::string(name) + "Wheel", leg,
                                   MeshGenerator::cylinder(wheelRadius, wheelRadius, wheelRadius * 0.7f, 10),
                                   AircraftAssets::surface(Surface::Dark));
    // At an x angle of 90 the leg's +z points down, so this puts the wheel where hangingLeg()
    // would put it.
    wheel.transform().setLocalPosition({0, 0, drop});
    wheel.transform().setLocalRotation(kAlongX);
    leg.transform().setLocalEulerAngles({90, 0, 0});
    return leg;
}

GameObject& lightGroup(GameObject& parent, const char* name,
                       std::initializer_list<std::pair<Vector3, Surface>> bulbs, float size) {
    GameObject& group = GameObject::create(name, &parent);
    GameObject& holder = GameObject::create(AircraftAssets::kLightBulbs, &group);
    int i = 0;
    for (const auto& [at, colour] : bulbs) {
        GameObject& b = meshObject("Bulb" + std::to_string(i++), holder, MeshGenerator::sphere(size, 6, 4),
                                   AircraftAssets::surface(colour));
        b.transform().setLocalPosition(at);
    }
    // Only the holder is switched off. The group itself stays active, so a component on it can
    // still run and show the bulbs.
    holder.setActive(false);
    return group;
}

} // namespace

AircraftModelParts AircraftModel::build(GameObject& root, const AircraftTuning& t, const AirframeShape& s,
                                        float wheelDrop) {
    // Fields that don't apply to this gear kind or engine type stay null or empty, so callers must
    // check them before use.
    AircraftModelParts parts;
    const auto& paint = AircraftAssets::paintMaterial(t.number);
    const auto& decal = AircraftAssets::decalMaterial(t.number);

    // Static shape: fuselage, wings and tail in paint; fin, nacelles and canopy apart.
    GameObject& body = GameObject::create("Body", &root);
    parts.body = &body;
    MeshBatch painted(std::string(t.objectName) + " paint");
    MeshBatch decorated(std::string(t.objectName) + " decal");
    MeshBatch glass(std::string(t.objectName) + " glass");
    addFuselage(painted, s);
    addWing(painted, s.wing);
    if (s.biplane) {
        addWing(painted, s.upperWing);
        // Struts between the two wings.
        for (float side : {1.0f, -1.0f})
            for (float c : {0.2f, 0.75f}) {
                // Both points lie on upper surfaces, so a strut starts on top of the lower wing
                // and runs through the upper one. It stands upright at the midpoint even where the
                // wings are staggered; the upper wing must be the higher one for h to be positive.
                const Vector3 low = onWing(s.wing, side, 0.7f, c);
                const Vector3 high = onWing(s.upperWing, side, 0.7f, c);
                const float h = high.y - low.y;
                painted.add(MeshGenerator::box({0.08f, h, 0.08f}), (low + high) * 0.5f);
            }
    }
    addWing(painted, s.stabiliser);
    addFin(decorated, s.fin);
    glass.add(MeshGenerator::sphere(0.5f, 10, 6), s.canopy, Quaternion::identity(), s.canopySize);

    // Engines.
    int engineIndex = 0;
    // An engine's position is its front end, and the nacelle extends backwards from it. A nacelle
    // without blades is a jet and gets a flame at its rear end; an engine without a nacelle gets a
    // propeller whatever its blade count. The index counts engines of both sorts, so names may
    // skip numbers within one sort.
    for (const EngineShape& e : s.engines) {
        const std::string n = std::to_string(engineIndex++);
        if (e.nacelle) {
            decorated.add(MeshGenerator::cylinder(e.radius * 0.8f, e.radius, e.length, 10, true),
                          e.position - Vector3(0, 0, e.length * 0.5f), kAlongZ);
            if (e.blades > 0)
                parts.propellers.push_back(
                    &propeller(root, "Propeller" + n, e.position + Vector3(0, 0, 0.1f), e, decal));
            else
                parts.exhausts.push_back(
                    &exhaust(root, "Exhaust" + n, e.position - Vector3(0, 0, e.length), e.radius));
        } else {
            parts.propellers.push_back(&propeller(root, "Propeller" + n, e.position, e, decal));
        }
    }
    // Placed only now because the engine loop above still adds nacelles to the decal batch.
    painted.place(body, paint);
    decorated.place(body, decal);
    glass.place(body, AircraftAssets::surface(Surface::Glass));

    // Control surfaces (ControlSurfaceAnimator::SurfaceType: 0 aileron, 1 elevator, 2 rudder).
    const WingShape& rollWing = s.biplane ? s.upperWing : s.wing;
    // A quarter of the chord near the middle of the aileron: root chord 2 and tip chord 1 give 1.2
    // * 0.25 = 0.3.
    const float aileronDepth = chordAt(rollWing, 0.8f) * 0.25f;
    // The two ailerons carry opposite signs so that one roll input deflects them in opposite
    // directions; the elevator halves below share one sign and move together.
    parts.surfaces.push_back(
        {&flap(root, "AileronRight", rollWing, 1.0f, 0.6f, 0.95f, aileronDepth, paint), 0, -18.0f});
    parts.surfaces.push_back(
        {&flap(root, "AileronLeft", rollWing, -1.0f, 0.6f, 0.95f, aileronDepth, paint), 0, 18.0f});
    const float elevatorDepth = chordAt(s.stabiliser, 0.5f) * 0.35f;
    for (float side : {1.0f, -1.0f})
        parts.surfaces.push_back({&flap(root, side > 0 ? "ElevatorRight" : "ElevatorLeft", s.stabiliser, side,
                                        0.1f, 0.95f, elevatorDepth, paint),
                                  1, 20.0f});
    {
        const FinShape& f = s.fin;
        GameObject& rudder = GameObject::create("Rudder", &root);
        // The hinge is at the foot of the fin's trailing edge. The mesh is raised by half its own
        // height and moved back by half its depth, so it stands on that point and swings about a
        // vertical axis.
        rudder.transform().setLocalPosition({0, f.root.y, f.root.z - f.rootChord});
        const float depth = f.tipChord * 0.45f;
        GameObject& m = meshObject("RudderMesh", rudder,
                                   MeshGenerator::box({f.thickness * 0.6f, f.height * 0.9f, depth}), decal);
        m.transform().setLocalPosition({0, f.height * 0.45f, -depth * 0.5f});
        parts.surfaces.push_back({&rudder, 2, 25.0f});
    }

    // Gear. Wheels rest `wheelDrop` below the top of their travel; legs hang from the body.
    const float wheelRadius = t.wheels.radius;
    const float legTop = 0.35f;
    const Vector3 nose = s.gear.nose, right = s.gear.right, left{-right.x, right.y, right.z};
    auto pivot = [&](Vector3 w) { return Vector3(w.x, w.y + legTop, w.z); };
    // Gear positions mark the top of the wheel's travel. The pivot is 0.35 above that, so the leg
    // must be longer by the same amount: with wheelDrop 0.15 it is 0.5 long and the wheel's centre
    // ends 0.15 below the gear position.
    const float drop = legTop + wheelDrop;
    if (t.gear == GearKind::be20) {
        // This kind has two animated groups and leaves parts.gear null. Both main legs can bear
        // the same name because each has its own parent; the nose leg hangs under the right group
        // and moves with it.
        parts.gearLeft = &GameObject::create("GearLeft", &root);
        parts.gearRight = &GameObject::create("GearRight", &root);
        parts.leftLeg = &hangingLeg(*parts.gearLeft, AircraftAssets::kLeg, pivot(left), drop, wheelRadius);
        parts.rightLeg = &hangingLeg(*parts.gearRight, AircraftAssets::kLeg, pivot(right), drop, wheelRadius);
        parts.noseLeg =
            &hangingLeg(*parts.gearRight, AircraftAssets::kNoseLeg, pivot(nose), drop, wheelRadius * 0.8f);
    } else {
        parts.gear = &GameObject::create("Gear", &root);
        parts.leftLeg = &hangingLeg(*parts.gear, AircraftAssets::kLeftLeg, pivot(left), drop, wheelRadius);
        parts.rightLeg = &hangingLeg(*parts.gear, AircraftAssets::kRightLeg, pivot(right), drop, wheelRadius);
        if (t.gearDoors) {
            // The door animator moves the nose leg and its two doors; the gear animator the rest.
            GameObject& bay = GameObject::create("NoseGearBay", &root);
            const float w = 0.32f;
            const Vector3 hinge = pivot(nose);
            parts.noseLeg = &swingingLeg(bay, "NoseLeg", hinge, drop, wheelRadius * 0.8f);
            parts.doorLeft = &GameObject::create("NoseDoorLeft", &bay);
            // Each door is hinged one door width from the centre line and its mesh reaches
            // inwards, so at angle 0 the two meet in the middle and close the bay.
            parts.doorLeft->transform().setLocalPosition(hinge + Vector3(-w, 0, 0));
            GameObject& dl =
                meshObject("NoseDoorLeftMesh", *parts.doorLeft, MeshGenerator::box({w, 0.04f, 1.2f}), paint);
            dl.transform().setLocalPosition({w * 0.5f, 0, 0});
            // Starts open, hanging straight down, to match the extended leg. The right door needs
            // the opposite sign because its mesh lies on the other side of its hinge.
            parts.doorLeft->transform().setLocalEulerAngles({0, 0, -90});
            parts.doorRight = &GameObject::create("NoseDoorRight", &bay);
            parts.doorRight->transform().setLocalPosition(hinge + Vector3(w, 0, 0));
            GameObject& dr = meshObject("NoseDoorRightMesh", *parts.doorRight,
                                        MeshGenerator::box({w, 0.04f, 1.2f}), paint);
            dr.transform().setLocalPosition({-w * 0.5f, 0, 0});
            parts.doorRight->transform().setLocalEulerAngles({0, 0, 90});
        } else {
            // A tail wheel gets a shorter leg and a smaller wheel: a main wheel radius of 0.32
            // gives 0.176 here, against 0.256 for a nose wheel.
            parts.noseLeg = &hangingLeg(*parts.gear, AircraftAssets::kNoseLeg, pivot(nose),
                                        s.gear.tailWheel ? drop * 0.6f : drop,
                                        wheelRadius * (s.gear.tailWheel ? 0.55f : 0.8f));
        }
    }

    // Lights: navigation lights on the wing tips and tail, a landing light under the nose.
    const Vector3 tipR = onWing(rollWing, 1.0f, 1.0f, 0.1f), tipL = onWing(rollWing, -1.0f, 1.0f, 0.1f);
    // The top rear corner of the fin.
    const Vector3 tail{0, s.fin.root.y + s.fin.height, s.fin.root.z - s.fin.sweep - s.fin.tipChord};
    const float bulb = 0.08f + s.radius * 0.05f;
    parts.navLights = &lightGroup(
        root, "NavLights",
        {{tipL, Surface::RedLight}, {tipR, Surface::GreenLight}, {tail, Surface::WhiteLight}}, bulb);
    // Sits under the belly where the nose cone joins the tube, 0.8 of the radius down.
    parts.landingLight = &lightGroup(
        root, "LandingLight", {{{0, -s.radius * 0.8f, s.length * 0.5f - s.noseLength}, Surface::WhiteLight}},
        bulb * 1.5f);

    // Where the sticker holders sit: on the upper wing surfaces and on the fin's right face.
    const WingShape& topWing = s.biplane ? s.upperWing : s.wing;
    // The 0.02 gap keeps stickers from lying in the same plane as the skin, where the two would
    // flicker.
    parts.leftStickers = onWing(topWing, -1.0f, 0.55f, 0.45f) + Vector3(0, 0.02f, 0);
    parts.rightStickers = onWing(topWing, 1.0f, 0.55f, 0.45f) + Vector3(0, 0.02f, 0);
    // Middle of the chord at 40% of the fin's height. With root chord 2, tip chord 1 and sweep
    // 0.5, the leading edge there is 0.2 back and half the local chord is 0.8, so the holder sits
    // 1.0 behind the fin's root.
    parts.tailStickers = {s.fin.thickness * 0.5f + 0.02f, s.fin.root.y + s.fin.height * 0.4f,
                          s.fin.root.z - s.fin.sweep * 0.4f -
                              (s.fin.rootChord + (s.fin.tipChord - s.fin.rootChord) * 0.4f) * 0.5f};
    // The bare face without the gap, unlike the x of tailStickers.
    parts.tailStickerSide = s.fin.thickness * 0.5f;
    return parts;
}

} // namespace content
