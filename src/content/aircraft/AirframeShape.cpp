/*
 * Turns an airframe type into its dimensions: one switch case per body kind fills a
 * default-constructed shape, which is returned by value. Small helpers pack positional numbers
 * into wing, fin and engine records, so the order of their arguments matters. Positions are
 * measured from the middle of the fuselage, so lengthening a body means moving its nose and tail
 * parts by hand as well. Nothing is kept between calls.
 */
#include "content/aircraft/AirframeShape.h"

namespace content {

using engine::Vector3;

namespace {

// The default dihedral of 3 degrees and thickness of 0.22 replace WingShape's own 0 and 0.2, so a
// flat surface has to pass 0 explicitly, as most stabilisers do.
WingShape makeWing(float span, float root, float tip, float sweep, Vector3 at, float dihedral = 3,
                   float thick = 0.22f) {
    WingShape w;
    w.span = span;
    w.rootChord = root;
    w.tipChord = tip;
    w.sweep = sweep;
    w.root = at;
    w.dihedral = dihedral;
    w.thickness = thick;
    return w;
}

// Thickness is not a parameter, so every fin made here keeps FinShape's 0.18.
FinShape makeFin(float height, float root, float tip, float sweep, Vector3 at) {
    FinShape f;
    f.height = height;
    f.rootChord = root;
    f.tipChord = tip;
    f.sweep = sweep;
    f.root = at;
    return f;
}

// The propeller belongs just ahead of the nose at half the fuselage length: the 8 m trainer ends
// at z = 4 and passes 4.05. Radius and length stay at their struct defaults.
EngineShape noseProp(float z, float propRadius, int blades) {
    EngineShape e;
    e.position = {0, 0, z};
    e.nacelle = false;
    e.blades = blades;
    e.propRadius = propRadius;
    return e;
}

// The body runs back from `front` by `length`. Jets pass 0 for both blades and propRadius,
// overriding the struct's two blades and 1 m propeller.
EngineShape nacelle(Vector3 front, float radius, float length, int blades, float propRadius) {
    EngineShape e;
    e.position = front;
    e.radius = radius;
    e.length = length;
    e.blades = blades;
    e.propRadius = propRadius;
    return e;
}

} // namespace

// There is no default case: a new enumerator without a case here would get the struct defaults,
// with zero-span wings and an empty engine list.
AirframeShape AirframeShape::of(AirframeType type) {
    AirframeShape s;
    switch (type) {
    case AirframeType::SinglePropLowWing:
        s.length = 8.0f, s.radius = 0.6f, s.noseLength = 1.4f, s.tailLength = 3.2f;
        s.noseRadius = 0.35f, s.tailRadius = 0.12f;
        s.wing = makeWing(10.0f, 1.6f, 1.0f, 0.2f, {0, -0.38f, 1.3f});
        s.stabiliser = makeWing(3.4f, 0.9f, 0.6f, 0.2f, {0, 0.05f, -3.0f}, 0, 0.12f);
        s.fin = makeFin(1.4f, 1.2f, 0.6f, 0.6f, {0, 0.3f, -2.8f});
        s.engines = {noseProp(4.05f, 0.95f, 2)};
        s.canopy = {0, 0.55f, 0.7f}, s.canopySize = {0.9f, 0.7f, 1.8f};
        s.gear.nose = {0, -0.75f, 2.6f}, s.gear.right = {1.35f, -0.75f, -0.1f};
        break;
    case AirframeType::TwinFanHighWing:
        s.length = 11.0f, s.radius = 0.8f, s.noseLength = 1.6f, s.tailLength = 4.0f;
        s.noseRadius = 0.45f, s.tailRadius = 0.2f;
        s.wing = makeWing(15.0f, 1.9f, 1.3f, 0.1f, {0, 0.85f, 1.4f}, 1, 0.25f);
        s.stabiliser = makeWing(4.6f, 1.2f, 0.8f, 0.2f, {0, 0.2f, -4.4f}, 0, 0.14f);
        s.fin = makeFin(2.0f, 1.7f, 0.9f, 0.8f, {0, 0.5f, -3.9f});
        // Engines are not mirrored as the main wheels are: each side is its own entry, so a change
        // to one needs the same change with x negated in the other.
        s.engines = {nacelle({2.6f, 0.55f, 2.3f}, 0.42f, 2.6f, 3, 1.2f),
                     nacelle({-2.6f, 0.55f, 2.3f}, 0.42f, 2.6f, 3, 1.2f)};
        s.canopy = {0, 0.45f, 3.9f}, s.canopySize = {1.2f, 0.5f, 1.0f};
        s.gear.nose = {0, -0.95f, 3.8f}, s.gear.right = {1.6f, -0.95f, 0.1f};
        break;
    case AirframeType::SmallJet:
        s.length = 10.0f, s.radius = 0.65f, s.noseLength = 2.6f, s.tailLength = 3.0f;
        // The tail stays wide at 0.45 to take the engine of radius 0.42, which runs from z = -3.4
        // to -5.1, 0.1 m past the fuselage end at -5.
        s.noseRadius = 0.1f, s.tailRadius = 0.45f;
        s.wing = makeWing(8.5f, 2.6f, 1.0f, 1.6f, {0, -0.3f, 1.0f}, 2, 0.2f);
        s.stabiliser = makeWing(3.6f, 1.2f, 0.6f, 0.6f, {0, 0.1f, -3.6f}, 0, 0.12f);
        s.fin = makeFin(1.8f, 1.8f, 0.7f, 1.2f, {0, 0.4f, -3.2f});
        s.engines = {nacelle({0, 0, -3.4f}, 0.42f, 1.7f, 0, 0)};
        s.canopy = {0, 0.55f, 1.9f}, s.canopySize = {0.85f, 0.75f, 2.4f};
        s.gear.nose = {0, -0.8f, 3.0f}, s.gear.right = {1.2f, -0.8f, -0.1f};
        break;
    case AirframeType::Airliner:
        s.length = 28.0f, s.radius = 1.8f, s.noseLength = 3.5f, s.tailLength = 7.0f;
        s.noseRadius = 0.7f, s.tailRadius = 0.35f;
        s.wing = makeWing(27.0f, 5.5f, 1.6f, 4.5f, {0, -1.1f, 3.6f}, 5, 0.5f);
        s.stabiliser = makeWing(9.5f, 2.8f, 1.0f, 2.2f, {0, 0.4f, -10.8f}, 4, 0.25f);
        s.fin = makeFin(5.2f, 4.0f, 1.6f, 3.2f, {0, 1.2f, -9.6f});
        // The nacelles reach down to y = -1.9 - 0.85 = -2.75 while the wheel travel starts at
        // -2.0, so wheel radius and suspension must together span more than 0.75 m to keep them
        // off the ground.
        s.engines = {nacelle({4.8f, -1.9f, 4.6f}, 0.85f, 3.4f, 0, 0),
                     nacelle({-4.8f, -1.9f, 4.6f}, 0.85f, 3.4f, 0, 0)};
        s.canopy = {0, 0.9f, 12.3f}, s.canopySize = {2.0f, 0.55f, 1.2f};
        s.gear.nose = {0, -2.0f, 10.5f}, s.gear.right = {2.8f, -2.0f, 0.6f};
        break;
    case AirframeType::VintageFighter:
        s.length = 9.0f, s.radius = 0.65f, s.noseLength = 1.2f, s.tailLength = 4.0f;
        s.noseRadius = 0.45f, s.tailRadius = 0.12f;
        s.wing = makeWing(10.5f, 2.1f, 1.0f, 0.5f, {0, -0.4f, 1.6f}, 5, 0.24f);
        s.stabiliser = makeWing(3.6f, 1.0f, 0.6f, 0.3f, {0, 0.1f, -3.8f}, 0, 0.12f);
        s.fin = makeFin(1.5f, 1.3f, 0.6f, 0.7f, {0, 0.35f, -3.6f});
        s.engines = {noseProp(4.55f, 1.35f, 3)};
        s.canopy = {0, 0.6f, -0.2f}, s.canopySize = {0.8f, 0.7f, 2.0f};
        // With this flag set, gear.nose holds the tail wheel, hence its negative z, and the main
        // wheels move ahead of the middle.
        s.gear.tailWheel = true;
        s.gear.nose = {0, -0.7f, -3.9f}, s.gear.right = {1.6f, -0.85f, 1.6f};
        break;
    case AirframeType::Biplane:
        s.length = 7.0f, s.radius = 0.6f, s.noseLength = 1.0f, s.tailLength = 3.2f;
        s.noseRadius = 0.45f, s.tailRadius = 0.12f;
        s.wing = makeWing(8.0f, 1.4f, 1.4f, 0.0f, {0, -0.45f, 1.4f}, 2, 0.16f);
        // The flag and upperWing go together; other types leave the upper wing at zero span. This
        // one sits 1.8 m above the lower wing and 0.4 m further forward.
        s.biplane = true;
        s.upperWing = makeWing(8.6f, 1.4f, 1.4f, 0.3f, {0, 1.35f, 1.8f}, 1, 0.16f);
        s.stabiliser = makeWing(3.0f, 0.9f, 0.7f, 0.1f, {0, 0.1f, -2.9f}, 0, 0.1f);
        s.fin = makeFin(1.2f, 1.0f, 0.6f, 0.4f, {0, 0.3f, -2.8f});
        s.engines = {noseProp(3.55f, 1.05f, 2)};
        s.canopy = {0, 0.6f, -0.5f}, s.canopySize = {0.7f, 0.35f, 0.8f};
        s.gear.tailWheel = true;
        s.gear.nose = {0, -0.65f, -3.1f}, s.gear.right = {1.1f, -0.85f, 1.2f};
        break;
    case AirframeType::TwinPropBusiness:
        s.length = 10.0f, s.radius = 0.75f, s.noseLength = 1.9f, s.tailLength = 3.8f;
        s.noseRadius = 0.25f, s.tailRadius = 0.15f;
        s.wing = makeWing(12.5f, 2.0f, 1.1f, 0.4f, {0, -0.4f, 1.3f}, 5, 0.24f);
        // The height follows the fin below: its top is at 0.4 + 2.0 = 2.4, and the stabiliser sits
        // 0.15 m under that. Changing the fin means moving this too.
        s.stabiliser = makeWing(4.2f, 1.0f, 0.6f, 0.5f, {0, 2.25f, -4.6f}, 0, 0.12f); // T-tail
        s.fin = makeFin(2.0f, 1.8f, 1.0f, 1.3f, {0, 0.4f, -3.6f});
        s.engines = {nacelle({2.3f, -0.25f, 2.6f}, 0.4f, 2.8f, 3, 1.0f),
                     nacelle({-2.3f, -0.25f, 2.6f}, 0.4f, 2.8f, 3, 1.0f)};
        s.canopy = {0, 0.5f, 2.7f}, s.canopySize = {1.1f, 0.55f, 1.3f};
        s.gear.nose = {0, -0.85f, 3.4f}, s.gear.right = {2.3f, -0.85f, 0.0f};
        break;
    case AirframeType::BusinessJet:
        s.length = 14.0f, s.radius = 0.9f, s.noseLength = 2.6f, s.tailLength = 4.8f;
        s.noseRadius = 0.2f, s.tailRadius = 0.2f;
        s.wing = makeWing(13.0f, 2.8f, 1.0f, 2.2f, {0, -0.55f, 1.8f}, 4, 0.26f);
        s.stabiliser = makeWing(4.6f, 1.3f, 0.7f, 1.0f, {0, 2.95f, -7.0f}, 0, 0.13f); // T-tail
        s.fin = makeFin(2.6f, 2.4f, 1.3f, 1.7f, {0, 0.5f, -5.1f});
        s.engines = {nacelle({1.45f, 0.55f, -2.6f}, 0.5f, 2.4f, 0, 0),
                     nacelle({-1.45f, 0.55f, -2.6f}, 0.5f, 2.4f, 0, 0)};
        s.canopy = {0, 0.55f, 4.4f}, s.canopySize = {1.3f, 0.55f, 1.3f};
        s.gear.nose = {0, -1.0f, 4.6f}, s.gear.right = {1.9f, -1.0f, -0.2f};
        break;
    case AirframeType::CargoFourProp:
        s.length = 24.0f, s.radius = 1.8f, s.noseLength = 2.6f, s.tailLength = 7.0f;
        s.noseRadius = 0.9f, s.tailRadius = 0.5f;
        s.wing = makeWing(30.0f, 3.8f, 2.0f, 0.5f, {0, 1.75f, 3.0f}, 0, 0.45f);
        s.stabiliser = makeWing(10.0f, 2.6f, 1.4f, 1.0f, {0, 1.4f, -10.0f}, 0, 0.25f);
        s.fin = makeFin(5.0f, 4.2f, 2.0f, 2.4f, {0, 1.5f, -8.6f});
        // Propeller discs must clear each other and the body: the centres are 4.5 m apart against
        // 3.2 m for two radii, and the inner disc starts at x = 2.7, outside the 1.8 m fuselage.
        s.engines = {nacelle({4.3f, 1.3f, 4.8f}, 0.7f, 3.4f, 4, 1.6f),
                     nacelle({-4.3f, 1.3f, 4.8f}, 0.7f, 3.4f, 4, 1.6f),
                     nacelle({8.8f, 1.4f, 4.3f}, 0.7f, 3.2f, 4, 1.6f),
                     nacelle({-8.8f, 1.4f, 4.3f}, 0.7f, 3.2f, 4, 1.6f)};
        s.canopy = {0, 1.1f, 10.0f}, s.canopySize = {2.2f, 0.6f, 1.4f};
        s.gear.nose = {0, -2.0f, 9.0f}, s.gear.right = {2.2f, -2.0f, 0.6f};
        break;
    }
    return s;
}

} // namespace content
