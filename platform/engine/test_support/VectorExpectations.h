#pragma once

#include "platform/engine/math/Vector.h"

#include <gtest/gtest.h>

namespace EngineTesting {

// Each component of actual within tolerance of expected.
inline void ExpectNear(const Engine::Vector3& expected, const Engine::Vector3& actual,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

} // namespace EngineTesting
