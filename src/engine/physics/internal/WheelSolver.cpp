/*
 * Works out the forces that suspension and tyres put on a vehicle body during one step. Mass is
 * first shared among the wheels and turned into a suspension force for each; solveWheels then
 * takes contacts carrying those loads and looks for grip impulses that stop sliding. It works on
 * its own copy of the body, which each impulse changes at once so that the next contact sees the
 * result. The answers come back in the contacts, and applying the forces is left to the caller.
 */
#include "engine/physics/internal/WheelSolver.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kIterations = 8;
Vector3 mul(const Vector3& a, const Vector3& b) {
    return Vector3::scale(a, b);
}
} // namespace

Vector3 wheelPointVelocity(const WheelBody& b, const Vector3& point) {
    return b.velocity + Vector3::cross(b.angularVelocity, point - b.centerOfMass);
}

// The linear factor is applied before the torque is taken, so an impulse along a locked axis
// causes no spin either.
void applyWheelImpulse(WheelBody& b, const Vector3& impulse, const Vector3& point) {
    Vector3 j = mul(impulse, b.linearFactor);
    b.velocity += j * b.invMass;
    b.angularVelocity += mul(b.invInertia * Vector3::cross(point - b.centerOfMass, j), b.angularFactor);
}

// Pushes a resting copy of the body with a unit impulse along `dir` and inverts the speed gained
// there: a free 10 kg body pushed through its centre gains 0.1, giving 10. `dir` must have unit
// length. A body that cannot move that way yields 0, so no impulse is asked of it.
float wheelEffectiveMass(const WheelBody& b, const Vector3& point, const Vector3& dir) {
    WheelBody probe = b;
    probe.velocity = probe.angularVelocity = Vector3::zero();
    applyWheelImpulse(probe, dir, point);
    float k = Vector3::dot(wheelPointVelocity(probe, point), dir);
    return k > 1e-9f ? 1.0f / k : 0.0f;
}

float suspensionForce(float share, float gravityAlongAxis, float spring, float damper, float compression,
                      float target, float compressionSpeed, float movedMass, float dt) {
    if (movedMass > 0.0f && dt > 0.0f) {
        // These caps keep one step from overshooting: the spring can close at most half its
        // compression and the damper can remove at most half the speed. For 100 kg at dt = 0.02
        // they are 125000 and 2500.
        spring = std::min(spring, 0.5f * movedMass / (dt * dt));
        damper = std::min(damper, 0.5f * movedMass / dt);
    }
    float f = share * std::max(gravityAlongAxis, 0.0f) + spring * (compression - target) +
              damper * compressionSpeed;
    // The ground can push but not pull, so a negative sum, or NaN, becomes 0.
    return f > 0.0f ? f : 0.0f;
}

std::vector<float> sprungMasses(const std::vector<Vector3>& offsets, float mass) {
    std::vector<float> out;
    std::vector<double> scratch;
    sprungMasses(offsets, mass, out, scratch);
    return out;
}

void sprungMasses(const std::vector<Vector3>& offsets, float mass, std::vector<float>& out,
                  std::vector<double>& m) {
    const size_t n = offsets.size();
    // The even split is written first, so each early return below leaves a usable answer.
    out.assign(n, n ? mass / static_cast<float>(n) : 0.0f);
    if (n < 3) return;
    // Least-squares shares: sum m = M, sum m x = 0, sum m z = 0, solved as m = A^T (A A^T)^-1 b.
    double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    for (const Vector3& p : offsets) {
        sx += p.x;
        sz += p.z;
        sxx += static_cast<double>(p.x) * p.x;
        sxz += static_cast<double>(p.x) * p.z;
        szz += static_cast<double>(p.z) * p.z;
    }
    double a[3][3] = {{static_cast<double>(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                 a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                 a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    double scale = sxx + szz;
    // The determinant grows with the fourth power of length, as does the squared scale, so the
    // test does not depend on the vehicle's size.
    if (std::fabs(det) <= 1e-9 * scale * scale * static_cast<double>(n)) return; // wheels in a line
    // First column of the inverse, times M.
    double c0 = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    double c1 = -(a[1][0] * a[2][2] - a[1][2] * a[2][0]) / det;
    double c2 = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    double total = 0;
    m.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Offsets are measured from the centre of mass. Four wheels at x = 1 and -1, z = 1 and -2
        // under 1200 kg get 400 each in front and 200 each behind. A wheel the formula would give
        // a negative share gets 0 instead.
        m[i] = std::max(0.0, mass * (c0 + c1 * offsets[i].x + c2 * offsets[i].z));
        total += m[i];
    }
    if (total <= 0) return;
    // Clamping can leave the sum above the mass, so the shares are scaled back to it.
    for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<float>(m[i] * mass / total);
}

// Expects each contact's load, motor and brake force, curves and unit directions to be filled in.
// With no contacts or no time step it returns without touching them.
void solveWheels(WheelBody body, std::vector<WheelContact>& contacts, float dt) {
    if (contacts.empty() || dt <= 0.0f) return;
    // The body as the step leaves it before the tyres act: other forces, gravity, suspension
    // and motors.
    body.velocity += (body.force * body.invMass + mul(body.gravity, body.linearFactor)) * dt;
    body.angularVelocity += body.invInertia * body.torque * dt;
    // The limits and running impulses are force times dt; `motor` is a plain force.
    struct Work {
        float sideMass, forwardMass;
        float sideLimit, forwardLimit;
        float sideImpulse = 0, forwardImpulse = 0;
        float motor;
    };
    std::vector<Work> work(contacts.size());
    for (size_t i = 0; i < contacts.size(); ++i) {
        WheelContact& c = contacts[i];
        Vector3 v = wheelPointVelocity(body, c.point) - c.groundVelocity;
        c.forwardSlip = Vector3::dot(v, c.forward);
        c.sidewaysSlip = Vector3::dot(v, c.side);
        // Without a spinning-wheel model a braked tyre rolls until the brake asks for more than
        // the grip; the grip at zero slip is its limit.
        float forwardGrip = c.forwardCurve.evaluate(0.0f) * c.load;
        Work& w = work[i];
        // With a grip of 3000, a motor force of 5000 is cut to 3000. A brake force of 1000 at dt =
        // 0.02 allows an impulse of 20.
        w.motor = std::clamp(c.motorForce, -forwardGrip, forwardGrip);
        w.forwardLimit = std::min(c.brakeForce, forwardGrip) * dt;
        w.sideLimit = c.sidewaysCurve.evaluate(c.sidewaysSlip) * c.load * dt;
        // Contact points and directions stay fixed during the solve, so these masses can be worked
        // out once.
        w.sideMass = wheelEffectiveMass(body, c.point, c.side);
        w.forwardMass = wheelEffectiveMass(body, c.point, c.forward);
        applyWheelImpulse(body, c.up * (c.load * dt) + c.forward * (w.motor * dt), c.point);
    }
    // Sequential impulses, each clamped to its grip: a contact cancels its sliding as far as
    // the tyre (and the brake, along the rolling direction) allows.
    for (int it = 0; it < kIterations; ++it)
        for (size_t i = 0; i < contacts.size(); ++i) {
            WheelContact& c = contacts[i];
            Work& w = work[i];
            Vector3 v = wheelPointVelocity(body, c.point) - c.groundVelocity;
            if (w.sideLimit > 0) {
                // The running total is clamped, not each correction, so a later pass can take back
                // what an earlier one overdid. With a limit of 20 and 18 already applied, a wish
                // for 5 more applies only 2.
                float total = std::clamp(w.sideImpulse - Vector3::dot(v, c.side) * w.sideMass, -w.sideLimit,
                                         w.sideLimit);
                applyWheelImpulse(body, c.side * (total - w.sideImpulse), c.point);
                w.sideImpulse = total;
            }
            if (w.forwardLimit > 0) {
                // The sideways impulse has just changed the body's motion, so the velocity is read
                // again.
                v = wheelPointVelocity(body, c.point) - c.groundVelocity;
                float total = std::clamp(w.forwardImpulse - Vector3::dot(v, c.forward) * w.forwardMass,
                                         -w.forwardLimit, w.forwardLimit);
                applyWheelImpulse(body, c.forward * (total - w.forwardImpulse), c.point);
                w.forwardImpulse = total;
            }
        }
    for (size_t i = 0; i < contacts.size(); ++i) {
        WheelContact& c = contacts[i];
        const Work& w = work[i];
        // Dividing by dt turns the summed impulses into the constant force that has the same
        // effect over the step.
        c.force =
            c.up * c.load + c.forward * (w.motor + w.forwardImpulse / dt) + c.side * (w.sideImpulse / dt);
        // Read after every contact has acted, unlike forwardSlip, which was taken before the grip
        // passes.
        c.forwardSpeed = Vector3::dot(wheelPointVelocity(body, c.point) - c.groundVelocity, c.forward);
    }
}

} // namespace engine
