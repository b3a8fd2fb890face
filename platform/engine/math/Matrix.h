#pragma once

#include <glm/mat4x4.hpp>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace Engine {

using Matrix4x4 = glm::mat4;

// Translation * rotation * scale.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
// The point and the direction (no translation) under the matrix.
Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point);
Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& direction);

} // namespace Engine
