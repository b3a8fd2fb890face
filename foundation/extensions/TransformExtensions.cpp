/*
 * Works on a Transform and its children: destroys or re-parents the children, resets, moves, turns
 * and scales the Transform, and measures boxes around its renderers. The measuring functions
 * really move or turn the Transform in the scene for a moment and put it back before they return,
 * which is why they take it non-const. MovePivotToBoundsCenter joins measuring and moving:
 * CalculateBounds gives the target and PivotTo carries it out. Each child to be destroyed goes
 * through DestroyChild.
 */
#include "foundation/extensions/TransformExtensions.h"

#include "foundation/extensions/SceneObjectExtensions.h"
#include "platform/engine/math/Quaternion.h"

namespace OrvelCore::Tools::TransformExtensions {

namespace {

bool Listed(const std::vector<Engine::Renderer*>& except, const Engine::Renderer* renderer) {
    return std::find(except.begin(), except.end(), renderer) != except.end();
}

std::vector<Engine::Renderer*> RenderersOf(const Engine::Transform& transform) {
    return transform.sceneObject()->GetComponentsInChildren<Engine::Renderer>(false);
}

// Puts the object at the world origin unturned while it lives, then back exactly where it was (its
// local placement is restored, so no rounding through the parent's frame creeps in).
class AtOriginUnturned {
public:
    // The local placement is saved in the initialisers, before the body overwrites it. World
    // position and rotation are set, which cancels the parents' offset and turn; the scale is left
    // alone and still counts in what is measured.
    explicit AtOriginUnturned(Engine::Transform& transform)
        : _transform(transform)
        , _position(transform.localPosition())
        , _rotation(transform.localRotation()) {
        _transform.SetPositionAndRotation(Engine::Vector3(0.0f), Engine::Quaternion::identity());
    }
    // Runs on every way out of the scope, so a measuring function can return early or throw
    // without leaving the object at the origin.
    ~AtOriginUnturned() {
        _transform.SetLocalPosition(_position);
        _transform.SetLocalRotation(_rotation);
    }
    // A copy would restore the placement a second time, at the end of its own life.
    AtOriginUnturned(const AtOriginUnturned&) = delete;
    AtOriginUnturned& operator=(const AtOriginUnturned&) = delete;

private:
    Engine::Transform& _transform;
    Engine::Vector3 _position;
    Engine::Quaternion _rotation;
};

} // namespace

void DestroyChild(Engine::Transform& child) {
    SceneObjectExtensions::DestroySceneObject(child.sceneObject());
}

std::vector<Engine::Transform*> GetAllChildren(const Engine::Transform& transform) {
    std::vector<Engine::Transform*> children;
    children.reserve(transform.childCount());
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        children.push_back(transform.GetChild(i));
    }
    return children;
}

void Reset(Engine::Transform& transform) {
    ResetPosition(transform);
    ResetRotation(transform);
    ResetScale(transform);
}

void ResetPosition(Engine::Transform& transform) {
    transform.SetLocalPosition(Engine::Vector3(0.0f));
}
void ResetRotation(Engine::Transform& transform) {
    transform.SetLocalEulerAngles(Engine::Vector3(0.0f));
}
void ResetScale(Engine::Transform& transform) {
    transform.SetLocalScale(Engine::Vector3(1.0f));
}

void DestroyAllChildren(Engine::Transform& transform, int startFrom) {
    // A negative startFrom counts as 0; cast directly, it would become a huge index and no child
    // would be destroyed.
    const std::size_t first = startFrom > 0 ? static_cast<std::size_t>(startFrom) : 0;
    // With 5 children and first 2 this visits 4, 3 and 2. Going down keeps the indices still to be
    // visited valid even when a child leaves the list at once.
    for (std::size_t index = transform.childCount(); index-- > first;) {
        DestroyChild(*transform.GetChild(index));
    }
}

void DestroyAllChildren(Engine::Transform& transform, const std::vector<Engine::SceneObject*>& except) {
    for (std::size_t index = transform.childCount(); index-- > 0;) {
        Engine::Transform* child = transform.GetChild(index);
        if (std::find(except.begin(), except.end(), child->sceneObject()) == except.end()) {
            DestroyChild(*child);
        }
    }
}

void DestroyAllChildren(Engine::Transform& transform, const Engine::SceneObject* except) {
    for (std::size_t index = transform.childCount(); index-- > 0;) {
        Engine::Transform* child = transform.GetChild(index);
        if (child->sceneObject() != except) {
            DestroyChild(*child);
        }
    }
}

void MoveAllChildren(Engine::Transform& transform, Engine::Transform* newParent) {
    // Re-parenting takes the child out of this list. Walking up would skip children: once index 0
    // has left, the former index 1 sits at 0 while the loop goes on to 1.
    for (std::size_t index = transform.childCount(); index-- > 0;) {
        transform.GetChild(index)->SetParent(newParent);
    }
}

Engine::Bounds CalculateBounds(Engine::Transform& transform, const std::vector<Engine::Renderer*>& except) {
    return CalculateBounds(transform, false, except);
}

Engine::Bounds CalculateBounds(Engine::Transform& transform, bool ignoreParticleSystems,
                               const std::vector<Engine::Renderer*>& except) {
    const std::vector<Engine::Renderer*> renderers = RenderersOf(transform);
    if (renderers.empty()) {
        return Engine::Bounds();
    }
    AtOriginUnturned atOrigin(transform);
    // The box starts from a real renderer's bounds, so nothing but renderers shapes it. Only the
    // except list is asked here, not the particle-system flag.
    const auto start =
        std::find_if(renderers.begin(), renderers.end(),
                     [&](const Engine::Renderer* renderer) { return !Listed(except, renderer); });
    if (start == renderers.end()) {
        return Engine::Bounds();
    }
    Engine::Bounds box = (*start)->bounds();
    // When start lies further on, the renderers before it are listed ones and get skipped, and
    // start itself is met again, which is harmless as its box is already inside.
    for (auto it = renderers.begin() + 1; it != renderers.end(); ++it) {
        if (Listed(except, *it) ||
            (ignoreParticleSystems && dynamic_cast<const Engine::ParticleSystemRenderer*>(*it) != nullptr)) {
            continue;
        }
        box.Encapsulate((*it)->bounds());
    }
    return box;
}

Engine::Bounds CalculateBounds(const std::vector<Engine::Transform*>& transforms) {
    Engine::Bounds box;
    for (Engine::Transform* transform : transforms) {
        // The world rotation is cleared below but the local one is saved, so putting it back needs
        // no conversion through the parent.
        const Engine::Quaternion rotation = transform->localRotation();
        transform->SetRotation(Engine::Quaternion::identity());
        for (const Engine::Renderer* renderer : RenderersOf(*transform)) {
            box.Encapsulate(renderer->bounds());
        }
        box.SetCenter(box.center() - transform->position());
        transform->SetLocalRotation(rotation);
    }
    return box;
}

Engine::Bounds CalculateBoundsWithTransforms(Engine::Transform& transform) {
    // Made before the object is moved, so the box starts at its real world position and not at the
    // origin.
    Engine::Bounds box(transform.position(), Engine::Vector3(0.0f));
    AtOriginUnturned atOrigin(transform);
    for (const Engine::Renderer* renderer : RenderersOf(transform)) {
        box.Encapsulate(renderer->bounds());
    }
    return box;
}

void PivotTo(Engine::Transform& transform, const Engine::Vector3& position) {
    // The children are shifted against the coming move, which then carries them back. With the
    // object at x = 2, a child at x = 7 and a target of 5, the shift is -3: the child goes to 4,
    // and moving the object by +3 returns it to 7.
    const Engine::Vector3 shift = transform.position() - position;
    for (std::size_t i = 0; i < transform.childCount(); ++i) {
        Engine::Transform* child = transform.GetChild(i);
        child->SetPosition(child->position() + shift);
    }
    transform.SetPosition(position);
}

void MovePivotToBoundsCenter(Engine::Transform& transform) {
    // The operands may be evaluated in either order: CalculateBounds has restored the placement by
    // the time it returns, so position() gives the real one both ways.
    PivotTo(transform, transform.position() + CalculateBounds(transform, false, {}).center());
}

void BillboardView(Engine::Transform& transform, const Engine::Camera& camera) {
    const Engine::Transform& view = *camera.transform();
    // The point looked at lies one step along the camera's forward from the object itself, so only
    // the camera's direction matters, not where it stands.
    transform.LookAt(transform.position() + view.forward(), view.up());
}

void ScaleAroundRelative(Engine::Transform& target, const Engine::Vector3& pivot,
                         const Engine::Vector3& factor) {
    // The pivot is in the parent's frame, like the local position. With pivot 1, factor 2 and
    // position 4 on one axis, the new position is 1 + 2 * 3 = 7.
    target.SetLocalPosition(pivot + factor * (target.localPosition() - pivot));
    target.SetLocalScale(factor * target.localScale());
}

void ScaleAround(Engine::Transform& target, const Engine::Vector3& pivot, const Engine::Vector3& newScale) {
    // Must come before the scale is set, as the ratio needs the old one. With pivot 2, position 4
    // and a scale going from 1 to 3, the position becomes 2 + 2 * 3 = 8. The old scale is a
    // divisor, so none of its components may be zero.
    target.SetLocalPosition(pivot + (target.localPosition() - pivot) * (newScale / target.localScale()));
    target.SetLocalScale(newScale);
}

} // namespace OrvelCore::Tools::TransformExtensions
