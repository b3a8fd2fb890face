#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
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

// The direct children whose name equals a name (or contains it), found as the sequence is walked.
class ChildrenNamed {
public:
    class Iterator {
    public:
        using value_type = Engine::Transform*;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Engine::Transform* operator*() const { return _children->_parent->GetChild(_index); }
        Iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return _index >= _children->_parent->childCount(); }

    private:
        friend class ChildrenNamed;
        explicit Iterator(const ChildrenNamed* children)
            : _children(children) {
            Skip();
        }
        void Skip() {
            while (*this != std::default_sentinel && !_children->Matches(**this)) {
                ++_index;
            }
        }

        const ChildrenNamed* _children = nullptr;
        std::size_t _index = 0;
    };

    ChildrenNamed(const Engine::Transform& parent, std::string name, bool contains)
        : _parent(&parent)
        , _name(std::move(name))
        , _contains(contains) {}

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    bool Matches(const Engine::Transform* child) const {
        return _contains ? child->name().find(_name) != std::string::npos : child->name() == _name;
    }

    const Engine::Transform* _parent;
    std::string _name;
    bool _contains;
};

inline ChildrenNamed FindAll(const Engine::Transform& transform, std::string name, bool contains = false) {
    return ChildrenNamed(transform, std::move(name), contains);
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
