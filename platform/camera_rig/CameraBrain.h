#pragma once

#include <optional>

#include "platform/camera_rig/CameraPose.h"
#include "platform/camera_rig/RigEvent.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"

namespace CameraRig {

class VirtualCamera;

// When the brain moves the real camera.
enum class BrainUpdateMethod {
    // After each physics step (nothing moves while no step runs, as when the game is paused).
    FixedUpdate = 0,
    // Every frame, after the frame's late updates.
    LateUpdate = 1,
};

// How the brain goes over to a newly live camera.
struct BlendDefinition {
    enum class Style {
        // At once.
        Cut = 0,
        // Easing in and out over `time` seconds.
        EaseInOut = 1,
    };
    Style style = Style::EaseInOut;
    // Seconds of unscaled time.
    float time = 2.0f;

    static void Describe(Engine::ClassInfo<BlendDefinition>& c);
};

// A blend under way: from the pose shown when it began toward the live camera.
struct CameraBlend {
    Engine::Ref<VirtualCamera> from;
    Engine::Ref<VirtualCamera> to;
    float duration = 0.0f;
    // Unscaled seconds played.
    float elapsed = 0.0f;
};

// Sits on the real camera and drives it from the virtual cameras: at each update it picks the live
// camera (the highest priority taking part, ties to the most recently activated), blends to a new
// one by the default blend, and writes the camera's transform and, when the object has a camera,
// its lens. Blends run in unscaled time, so they play while the game is paused. The first live
// camera is shown at once; a blend interrupted by another starts the new one from the pose shown.
class CameraBrain : public Engine::Behaviour {
public:
    BlendDefinition defaultBlend;
    // Raised with (new live camera, previous one or null) when the live camera changes, once the
    // blend to it is set up (see activeBlend).
    RigEvent<VirtualCamera*, VirtualCamera*> onCameraActivated;

    BrainUpdateMethod updateMethod() const { return _updateMethod; }
    void SetUpdateMethod(BrainUpdateMethod method);

    // The camera shown (or blended to), or null before the first.
    VirtualCamera* activeVirtualCamera() const { return _live.get(); }
    // The blend under way, or null.
    const CameraBlend* activeBlend() const { return _blend ? &*_blend : nullptr; }
    bool isBlending() const { return _blend.has_value(); }
    // The pose written at the last update.
    const CameraPose& shownPose() const { return _shown; }

    // One update of deltaTime unscaled seconds, as the brain's own tick runs it.
    void ManualUpdate(float deltaTime);

    // The update mode is authored as "updateMethod".
    static void Describe(Engine::ClassInfo<CameraBrain, Engine::Behaviour>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    VirtualCamera* ChooseLive() const;
    void Write(const CameraPose& pose);

    BrainUpdateMethod _updateMethod = BrainUpdateMethod::LateUpdate;
    Engine::Ref<VirtualCamera> _live;
    std::optional<CameraBlend> _blend;
    CameraPose _blendStart;
    CameraPose _shown;
    bool _shownOnce = false;
    Engine::FrameHook _hook;
};

} // namespace CameraRig
