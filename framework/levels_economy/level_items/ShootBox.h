#pragma once

#include "foundation/behaviours/CoreBehaviourWithValidate.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/graphics/RawImage.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

namespace OrvelCore::Game::Levels {

// Shows one object in the UI: the object is put inside the box, turned to face its direction, the
// box's camera framed on it, and what the camera sees is drawn once and read into a picture that the
// raw image shows. The picture is made on the first capture, at the size of the camera's target, and
// every later capture draws into it again.
class ShootBox : public Core::CoreBehaviourWithValidate {
public:
    // Where the framed box comes from.
    enum class BoundsSource {
        // The renderers of the object and its active children, in the object's own frame.
        Transform = 0,
        // The object's collider.
        ColliderSelf = 1,
        // Every collider on the object.
        CollidersSelf = 2,
        // The first collider on the object or its active children.
        ColliderChildren = 3,
        // Every collider on the object and its active children.
        CollidersChildren = 4,
        // The object's BoundsMB box.
        BoundsMB = 5,
    };

    // Authored.
    // The camera that shows the object; it draws into its target render texture.
    Engine::Ref<Engine::Camera> _camera;
    // The framing margin (1: the box's largest extent just fills the view).
    float _marginPercentage = 1.0f;
    Engine::Ref<Engine::SceneObject> _object;
    BoundsSource _boundsSource = BoundsSource::Transform;
    // The way the object faces, in the box's space.
    Engine::Vector3 _objectDirection{0.0f, 0.0f, -1.0f};
    // The framed box, as the last validation took it.
    Engine::Bounds _bounds;
    // Shows the picture.
    Engine::Ref<::UI::RawImage> rawImage;

    // The picture of the last capture; nullptr before the first.
    Engine::Texture2D* image() const { return _image.get(); }

    // Holds the object, taking its box from source, and validates.
    void SetObject(Engine::SceneObject* object, BoundsSource source);
    // Draws the camera once into its target and reads the whole target into the picture, which the
    // raw image then shows; the render texture active before is active again afterwards. Without a
    // renderer (headless) the camera's target, and so the picture, is left as it was. A box without a
    // camera, or a camera without a target, logs an error and captures nothing.
    void Capture();
    // Destroys the object held (at the end of the frame) and forgets it.
    void Clear();

    // "_camera", "_marginPercentage", "_object", "_boundsSource" (by name), "_objectDirection",
    // "_bounds", "rawImage".
    static void Describe(Engine::ClassInfo<ShootBox, Core::CoreBehaviourWithValidate>& c);

protected:
    // Puts the object inside the box (local position zero, scale one, facing _objectDirection), takes
    // its box into _bounds, frames the camera on it and captures. Without an object, or when the
    // source finds nothing on it (no collider, no BoundsMB), an error is logged and nothing changes.
    void ValidateInternal(bool animate) override;
    // Frees the picture: the raw image then shows none.
    void OnDestroy() override;

private:
    std::optional<Engine::Bounds> TakeBounds(Engine::SceneObject& object) const;

    std::unique_ptr<Engine::Texture2D> _image;
};

} // namespace OrvelCore::Game::Levels

template <>
struct Engine::EnumNames<OrvelCore::Game::Levels::ShootBox::BoundsSource> {
    using BoundsSource = OrvelCore::Game::Levels::ShootBox::BoundsSource;
    static constexpr std::pair<BoundsSource, std::string_view> values[] = {
        {BoundsSource::Transform, "Transform"},
        {BoundsSource::ColliderSelf, "ColliderSelf"},
        {BoundsSource::CollidersSelf, "CollidersSelf"},
        {BoundsSource::ColliderChildren, "ColliderChildren"},
        {BoundsSource::CollidersChildren, "CollidersChildren"},
        {BoundsSource::BoundsMB, "BoundsMB"},
    };
};
