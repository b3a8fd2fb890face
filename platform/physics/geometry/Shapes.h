#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include <variant>

// The convex shapes the physics layer works with, all in world space.
namespace Physics {

using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat3 = glm::mat3;

// Axis-aligned box given by its corners.
struct Aabb {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    bool Overlaps(const Aabb& other) const;
    bool Contains(const Vec3& point) const;
    Aabb Expanded(float margin) const;
    Aabb Merged(const Aabb& other) const;
};

struct Sphere {
    Vec3 center{0.0f};
    float radius = 0.5f;
};

// Oriented box: centre, rotation (orthonormal columns: the box's axes) and half of its size along
// each of its axes.
struct Box {
    Vec3 center{0.0f};
    Mat3 rotation{1.0f};
    Vec3 halfExtents{0.5f};

    Vec3 Axis(int index) const { return rotation[index]; }
};

// A segment swept by a sphere: pointA and pointB are the centres of the two end caps.
struct Capsule {
    Vec3 pointA{0.0f};
    Vec3 pointB{0.0f};
    float radius = 0.5f;
};

using Shape = std::variant<Sphere, Box, Capsule>;

Aabb BoundsOf(const Shape& shape);

} // namespace Physics
