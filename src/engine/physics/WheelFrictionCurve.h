#pragma once
// How much grip a tyre has as it slides. Slip is the sliding speed at the contact in units per
// second; the result, times the wheel's load, is the most friction force the tyre can give.
// Up to extremumSlip the tyre grips fully (extremumValue), so a braked wheel holds on a slope;
// from there the grip falls linearly to asymptoteValue at asymptoteSlip and stays there.
namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f; // multiplies the whole curve

    float evaluate(float slip) const {
        float s = slip < 0 ? -slip : slip;
        float v;
        if (s <= extremumSlip)
            v = extremumValue;
        else if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip)
            v = asymptoteValue;
        else
            v = extremumValue +
                (asymptoteValue - extremumValue) * (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        v *= stiffness;
        return v > 0 ? v : 0;
    }
};

} // namespace engine
