#pragma once
// The proportions of each airframe type, in metres, in the aircraft's own axes (x right, y up,
// z the nose; the fuselage runs from z = -length/2 to +length/2).
#include <vector>

#include "content/aircraft/AircraftTuning.h"
#include "engine/math/Vector3.h"

namespace content {

struct WingShape {
    float span = 0; // tip to tip
    float rootChord = 0;
    float tipChord = 0;
    float sweep = 0; // how far back the tip's leading edge sits behind the root's
    float thickness = 0.2f;
    float dihedral = 0;   // degrees
    engine::Vector3 root; // centre of the root's leading edge
};

struct FinShape {
    float height = 0;
    float rootChord = 0;
    float tipChord = 0;
    float sweep = 0;
    float thickness = 0.18f;
    engine::Vector3 root; // root leading edge on the fuselage's top
};

struct EngineShape {
    engine::Vector3 position; // front of the nacelle (or of the nose, for a nose propeller)
    float radius = 0.4f;
    float length = 2.0f;
    bool nacelle = true; // false: the propeller sits on the nose itself
    int blades = 2;      // 0 for a jet
    float propRadius = 1.0f;
};

struct GearShape {
    engine::Vector3 nose;   // top of the nose (or tail) wheel's travel
    engine::Vector3 right;  // top of the right main wheel's travel (the left one is mirrored)
    bool tailWheel = false; // `nose` is a tail wheel
};

struct AirframeShape {
    float length = 8;
    float radius = 0.6f;
    float noseLength = 1.5f;
    float tailLength = 3.0f;
    float noseRadius = 0.25f;
    float tailRadius = 0.15f;
    WingShape wing;
    bool biplane = false;
    WingShape upperWing;
    WingShape stabiliser;
    FinShape fin;
    std::vector<EngineShape> engines;
    engine::Vector3 canopy;     // centre
    engine::Vector3 canopySize; // full extents
    GearShape gear;

    static AirframeShape of(AirframeType type);
};

} // namespace content
