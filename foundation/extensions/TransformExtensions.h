#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/Renderer.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

namespace OrvelCore::Tools::TransformExtensions {

// A new list of the direct children in order.
std::vector<Engine::Transform*> GetAllChildren(const Engine::Transform& transform);

// Local position zero, local Euler angles zero, local scale one.
void Reset(Engine::Transform& transform);
void ResetPosition(Engine::Transform& transform);
void ResetRotation(Engine::Transform& transform);
void ResetScale(Engine::Transform& transform);

// Destruction (at the end of the frame) of children, from the last to the first: those with an index
// of at least startFrom; those whose object is not listed; those other than the given object.
void DestroyAllChildren(Engine::Transform& transform, int startFrom = 0);
void DestroyAllChildren(Engine::Transform& transform, const std::vector<Engine::SceneObject*>& except);
void DestroyAllChildren(Engine::Transform& transform, const Engine::SceneObject* except);

// Destroys, last first, every child that has a T not listed; children without a T stay.
template <typename T>
void DestroyAllChildren(Engine::Transform& transform, const std::vector<T*>& except);

// Re-parents every child to newParent, last first.
void MoveAllChildren(Engine::Transform& transform, Engine::Transform* newParent);

// The box of the object's renderers (its own and its active descendants') in its own frame: measured
// with the object put at the world origin unturned, then put back. Renderers listed in except are
// left out, particle-system renderers too when ignoreParticleSystems (unless the first counted one).
Engine::Bounds CalculateBounds(Engine::Transform& transform, const std::vector<Engine::Renderer*>& except);
Engine::Bounds CalculateBounds(Engine::Transform& transform, bool ignoreParticleSystems,
                               const std::vector<Engine::Renderer*>& except);
// For each transform in order: unturned, its renderers' world boxes are added, then the box's centre
// is shifted by minus its world position.
Engine::Bounds CalculateBounds(const std::vector<Engine::Transform*>& transforms);
// A zero box at the object's world position, grown by its renderers' world boxes measured with the
// object at the origin unturned.
Engine::Bounds CalculateBoundsWithTransforms(Engine::Transform& transform);

// Moves the object to position while its children stay where they are.
void PivotTo(Engine::Transform& transform, const Engine::Vector3& position);
void MovePivotToBoundsCenter(Engine::Transform& transform);

// Turns the object to look along the camera's forward, with the camera's up as up.
void BillboardView(Engine::Transform& transform, const Engine::Camera& camera);

// local position = pivot + factor * (local position - pivot); local scale = factor * local scale.
void ScaleAroundRelative(Engine::Transform& target, const Engine::Vector3& pivot,
                         const Engine::Vector3& factor);
// local position = pivot + (local position - pivot) * (newScale / local scale); local scale = newScale.
void ScaleAround(Engine::Transform& target, const Engine::Vector3& pivot, const Engine::Vector3& newScale);

// The direct children whose name equals name (or contains it), produced as the sequence is walked.
inline auto FindAll(const Engine::Transform& transform, std::string name, bool contains = false) {
    const Engine::Transform* parent = &transform;
    return std::views::iota(std::size_t{0}, transform.childCount()) |
           std::views::transform([parent](std::size_t index) { return parent->GetChild(index); }) |
           std::views::filter([name = std::move(name), contains](const Engine::Transform* child) {
               return contains ? child->name().find(name) != std::string::npos : child->name() == name;
           });
}

void DestroyChild(Engine::Transform& child);

template <typename T>
void DestroyAllChildren(Engine::Transform& transform, const std::vector<T*>& except) {
    for (std::size_t index = transform.childCount(); index-- > 0;) {
        Engine::Transform* child = transform.GetChild(index);
        T* component = child->GetComponent<T>();
        if (component != nullptr && std::find(except.begin(), except.end(), component) == except.end()) {
            DestroyChild(*child);
        }
    }
}

} // namespace OrvelCore::Tools::TransformExtensions
