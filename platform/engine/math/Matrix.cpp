/*
 * Composes and applies 4x4 transforms in glm's column layout: three scaled, rotated axes, then the
 * position.
 */
#include "platform/engine/math/Matrix.h"

namespace Engine {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat3 r = glm::mat3_cast(rotation.value);
    Matrix4x4 m(1.0f);
    for (int column = 0; column < 3; ++column) {
        // Scaling whole columns applies the scale before the rotation.
        m[column] = Vector4(r[column] * scale[column], 0.0f);
    }
    m[3] = Vector4(position, 1.0f);
    return m;
}

Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point) {
    // The w of 1 brings in the translation; there is no divide by w, so a projection matrix needs
    // its own handling.
    return Vector3(matrix * Vector4(point, 1.0f));
}

Vector3 MultiplyVector(const Matrix4x4& matrix, const Vector3& direction) {
    return Vector3(matrix * Vector4(direction, 0.0f));
}

} // namespace Engine
