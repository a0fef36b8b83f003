#pragma once
// Component-wise closeness of two vectors, each axis reported on its own when it fails.
#include <gtest/gtest.h>

#include "engine/math/Vector3.h"

namespace test_support {

inline void expectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace test_support
