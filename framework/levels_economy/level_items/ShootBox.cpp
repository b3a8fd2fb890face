/*
 * Stages an object before a camera and turns the camera's view into a texture for the UI.
 * SetObject stores the object and the way to measure it, then validates; validation places the
 * object, measures it, frames the camera and captures, in that order, because each step builds on
 * the one before. Capture can also be called alone to refresh the picture. Clear drops the object
 * but leaves the picture, which lives until OnDestroy.
 */
#include "framework/levels_economy/level_items/ShootBox.h"

#include "foundation/bounds/BoundsMB.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/tools/CameraExtensions.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/CameraRendering.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

#include <vector>

namespace OrvelCore::Game::Levels {

namespace {

const char* SourceName(ShootBox::BoundsSource source) {
    for (const auto& [value, name] : Engine::EnumNames<ShootBox::BoundsSource>::values) {
        if (value == source) {
            // Usable as a C string because the names in the table are string literals, which end
            // in a null character.
            return name.data();
        }
    }
    return "?";
}

// The box around every collider listed, from the first one's; nothing for an empty list.
std::optional<Engine::Bounds> Enclosing(const std::vector<Physics::Collider*>& colliders) {
    if (colliders.empty()) {
        return std::nullopt;
    }
    // Starting from a real collider's box means that only the listed colliders shape the result.
    Engine::Bounds box = colliders.front()->bounds();
    for (std::size_t i = 1; i < colliders.size(); ++i) {
        box.Encapsulate(colliders[i]->bounds());
    }
    return box;
}

} // namespace

void ShootBox::Describe(Engine::ClassInfo<ShootBox, Core::CoreBehaviourWithValidate>& c) {
    c.Name("ShootBox");
    // The picture itself is not registered, since Capture creates it when needed.
    c.Field("_camera", &ShootBox::_camera)
        .Field("_marginPercentage", &ShootBox::_marginPercentage)
        .Field("_object", &ShootBox::_object)
        .Field("_boundsSource", &ShootBox::_boundsSource)
        .Field("_objectDirection", &ShootBox::_objectDirection)
        .Field("_bounds", &ShootBox::_bounds)
        .Field("rawImage", &ShootBox::rawImage);
}

void ShootBox::SetObject(Engine::SceneObject* object, BoundsSource source) {
    _object = object;
    _boundsSource = source;
    // Comes after both assignments because validation reads the object and its source.
    Validate();
}

void ShootBox::ValidateInternal(bool animate) {
    CoreBehaviourWithValidate::ValidateInternal(animate);
    Engine::SceneObject* object = _object.get();
    if (object == nullptr) {
        Log::Error(Log::Format("ShootBox '{0}': there is no object to show", name()));
        return;
    }
    Engine::Transform& placed = *object->transform();
    placed.SetParent(transform(), false);
    // Position, scale and rotation are set after the reparenting, so they are relative to the box
    // and replace whatever pose the object had.
    Tools::TransformExtensions::ResetPosition(placed);
    Tools::TransformExtensions::ResetScale(placed);
    placed.SetLocalRotation(Engine::Quaternion::LookRotation(Engine::Normalized(_objectDirection)));

    const std::optional<Engine::Bounds> box = TakeBounds(*object);
    // By now the object has already been moved into the box; only _bounds, the camera and the
    // picture keep their earlier state.
    if (!box) {
        Log::Error(Log::Format("ShootBox '{0}': '{1}' has nothing to frame by {2}", name(), object->name(),
                               SourceName(_boundsSource)));
        return;
    }
    _bounds = *box;
    // Without a camera the framing is skipped, but Capture still runs and logs the error.
    if (Engine::Camera* camera = _camera.get()) {
        Tools::CameraExtensions::PositionToBounds(*camera, _bounds, _marginPercentage);
    }
    Capture();
}

// Measures the object by the chosen source. An empty result means the wanted component is absent:
// the single lookups return it themselves, and the list lookups get it from Enclosing.
std::optional<Engine::Bounds> ShootBox::TakeBounds(Engine::SceneObject& object) const {
    switch (_boundsSource) {
    case BoundsSource::Transform:
        return Tools::TransformExtensions::CalculateBounds(*object.transform(), {});
    case BoundsSource::ColliderSelf:
        if (auto* collider = object.GetComponent<Physics::Collider>()) {
            return collider->bounds();
        }
        return std::nullopt;
    case BoundsSource::CollidersSelf:
        return Enclosing(object.GetComponents<Physics::Collider>());
    case BoundsSource::ColliderChildren:
        if (auto* collider = object.GetComponentInChildren<Physics::Collider>()) {
            return collider->bounds();
        }
        return std::nullopt;
    case BoundsSource::CollidersChildren:
        return Enclosing(object.GetComponentsInChildren<Physics::Collider>());
    case BoundsSource::BoundsMB:
        if (auto* bounds = object.GetComponent<Misc::BoundsMB>()) {
            return bounds->ToBounds();
        }
        return std::nullopt;
    }
    // Reached only when the stored value matches none of the enumerators.
    return std::nullopt;
}

void ShootBox::Capture() {
    Engine::Camera* camera = _camera.get();
    // A missing camera and a missing target both end as a null target, so one test covers them and
    // the message tells them apart.
    Engine::RenderTexture* target = camera != nullptr ? camera->targetTexture.get() : nullptr;
    if (target == nullptr) {
        Log::Error(Log::Format(camera == nullptr ? "ShootBox '{0}': there is no camera to capture"
                                                 : "ShootBox '{0}': the camera has no target texture",
                               name()));
        return;
    }
    if (_image == nullptr) {
        _image = std::make_unique<Engine::Texture2D>(target->width(), target->height());
        _image->SetName(name() + " picture");
    }
    Engine::RenderTexture* previous = Engine::RenderTexture::active();
    // ReadPixels is given no source, so the target must be the active texture while it runs. The
    // previous one is kept and set again after the read, so other drawing is not redirected.
    Engine::RenderTexture::SetActive(target);
    Engine::World::current().Service<Engine::CameraRendering>().Render(*camera);
    _image->ReadPixels(Engine::ScreenRect{0.0f, 0.0f, static_cast<float>(target->width()),
                                          static_cast<float>(target->height())},
                       0, 0);
    _image->Apply();
    Engine::RenderTexture::SetActive(previous);
    if (::UI::RawImage* shown = rawImage.get()) {
        // The raw image receives a plain pointer while _image keeps ownership, so the texture has
        // to live as long as it is shown.
        shown->SetTexture(_image.get());
    }
}

void ShootBox::Clear() {
    if (Engine::SceneObject* object = _object.get()) {
        Tools::SceneObjectExtensions::DestroySceneObject(object);
        // Forgetting the object makes a second Clear do nothing, and a later validation without a
        // new object logs an error.
        _object = nullptr;
    }
}

void ShootBox::OnDestroy() {
    _image.reset();
    CoreBehaviourWithValidate::OnDestroy();
}

} // namespace OrvelCore::Game::Levels
