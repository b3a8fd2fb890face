#pragma once

#include "platform/physics/geometry/Shapes.h"

#include <array>

// Contact points between two touching shapes, for the contact solver and the collision events.
namespace Physics {

struct ManifoldPoint {
    Vec3 point{0.0f};   // midway between the two surfaces
    Vec3 normal{0.0f};  // unit, from the first shape towards the second
    float depth = 0.0f; // how far the shapes overlap along the normal (0 when just touching)
};

struct ContactManifold {
    static constexpr int kCapacity = 8;

    std::array<ManifoldPoint, kCapacity> points{};
    int count = 0;

    // Adds a point unless the manifold is full or holds one at (nearly) the same place.
    void Add(const ManifoldPoint& contact);
    // Turns the normals around, for when the two shapes change places.
    void Flip();
};

// Fills manifold with the contact points of a and b; false (and an empty manifold) when apart.
bool Collide(const Shape& a, const Shape& b, ContactManifold& manifold);

} // namespace Physics
