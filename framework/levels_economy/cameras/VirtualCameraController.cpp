/*
 * Keeps the virtual cameras by id and switches between them by turning their objects on and off.
 * SetActive is the centre: it swaps the objects, records the active camera and then announces the
 * change. The camera brain separately reports each activation, from which the switch start and
 * complete signals are made. A temporary main can stand in for the registered one, and main()
 * prefers it while it is there. Construct must run first, as it registers the linked cameras and
 * listens to the brain.
 */
#include "framework/levels_economy/cameras/VirtualCameraController.h"

#include "foundation/declarations/OVSgnl.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Game::Cameras {

// Two separate tween ids, so dropping a waiting blend completion does not cancel a timed return to
// a camera, and the other way round.
const int VirtualCameraController::BlendId = Engine::Animator::StringToHash("VirtualCameraControllerBlendId");
const int VirtualCameraController::ActivateId =
    Engine::Animator::StringToHash("VirtualCameraControllerActivateId");

namespace {

// Delayed calls die with main's object.
void LinkTo(Tween::Tweener& call, CameraRig::VirtualCamera* main) {
    if (main != nullptr) {
        call.SetLink(*main->sceneObject());
    }
}

} // namespace

VirtualCameraController::~VirtualCameraController() {
    Release();
}

// Called from both Dispose and the destructor. The first call empties _brain, so the second does
// not remove the listener again.
void VirtualCameraController::Release() {
    if (CameraRig::CameraBrain* brain = _brain.get()) {
        brain->onCameraActivated.RemoveListener(_brainListener);
    }
    _brain.Reset();
    // The delayed calls call back into the controller.
    if (Engine::World::currentOrNull() != nullptr) {
        Tween::Kill(BlendId);
        Tween::Kill(ActivateId);
    }
}

void VirtualCameraController::Construct() {
    // Links are registered before main() is asked for, because it looks its camera up among them.
    for (const Engine::Ref<VirtualCameraLink>& link : virtualCameraLinks) {
        if (VirtualCameraLink* alive = link.get()) {
            Add(alive->id(), alive->virtualCamera());
        }
    }
    // A camera already set as active is kept; otherwise the main one is taken as active without
    // sending any signal.
    if (!_activeVCam) {
        _activeVCam = main();
    }
    if (MainCameraRef* reference = mainCameraRef.get()) {
        _brain = reference->cameraBrain();
    }
    if (CameraRig::CameraBrain* brain = _brain.get()) {
        _brainListener = brain->onCameraActivated.AddListener(
            [this](CameraRig::VirtualCamera*, CameraRig::VirtualCamera*) { OnCameraActivated(); });
    }
}

void VirtualCameraController::Dispose() {
    Release();
    InSceneController::Dispose();
}

void VirtualCameraController::OnCameraActivated() {
    onCameraSwitchStart.Dispatch();
    // Each completion belongs to the last switch: an earlier one still waiting is dropped.
    Tween::Kill(BlendId);
    const CameraRig::CameraBlend* blend = _brain ? _brain->activeBlend() : nullptr;
    // With no blend, or one of zero length, the switch is an instant cut and completes at once.
    if (blend != nullptr && blend->duration > 0.0f) {
        Tween::Tweener call =
            Tween::DelayedCall(blend->duration, [this] { onCameraSwitchComplete.Dispatch(); });
        call.SetId(BlendId);
        LinkTo(call, main());
    } else {
        onCameraSwitchComplete.Dispatch();
    }
}

// An unknown id is logged and gives null. Add does not refuse a null camera, so a known id can
// give null as well.
CameraRig::VirtualCamera* VirtualCameraController::Get(const std::string& id) {
    auto found = _cameras.find(id);
    if (found == _cameras.end()) {
        Log::Error("Does not contain virtual camera with id " + id);
        return nullptr;
    }
    return found->second.get();
}

void VirtualCameraController::Add(const std::string& id, CameraRig::VirtualCamera* camera) {
    // The first camera under an id stays; a duplicate is logged and ignored.
    if (_cameras.contains(id)) {
        Log::Error("Already have virtual camera with such id: " + id);
        return;
    }
    _cameras.emplace(id, camera);
}

void VirtualCameraController::Remove(const std::string& id) {
    if (_cameras.contains(id)) {
        _cameras.erase(id);
    } else {
        // Called only for the error it logs about the unknown id.
        Get(id);
    }
}

void VirtualCameraController::SetFollow(Engine::Transform* follow, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (CameraRig::VirtualCamera* camera = Get(id)) {
            camera->follow = follow;
        }
    }
}

CameraRig::VirtualCamera* VirtualCameraController::registeredMain() {
    // The lookup is kept after the first success. Until then each call searches again and logs an
    // error if the id is unknown.
    if (!_registeredMain) {
        _registeredMain = Get(kMainId);
    }
    return _registeredMain.get();
}

CameraRig::VirtualCamera* VirtualCameraController::main() {
    if (CameraRig::VirtualCamera* temporary = _tempMain.get()) {
        return temporary;
    }
    return registeredMain();
}

bool VirtualCameraController::isMainActive() {
    CameraRig::VirtualCamera* active = _activeVCam.get();
    // Both are compared because setting a temporary main leaves _activeVCam on the registered one,
    // which must still count as main.
    return active != nullptr && (active == main() || active == registeredMain());
}

void VirtualCameraController::SetObjectActive(CameraRig::VirtualCamera* camera, bool value) {
    if (camera != nullptr) {
        camera->sceneObject()->SetActive(value);
    }
}

void VirtualCameraController::SetActive(CameraRig::VirtualCamera* camera) {
    CameraRig::VirtualCamera* previous = _activeVCam.get();
    // Leaving here also keeps a pending timed return, since it is cancelled only by a real switch.
    if (camera == nullptr || camera == previous) {
        return;
    }
    Tween::Kill(ActivateId);
    SetObjectActive(previous, false);
    // Recorded before the signals go out, so listeners that ask for the active camera see the new
    // one.
    _activeVCam = camera;
    SetObjectActive(camera, true);
    if (isMainActive()) {
        onMainCameraActive.Dispatch();
    }
    if (hub != nullptr) {
        hub->Get<Misc::OVSgnl::VirtualCameraSignals::Switch>().Dispatch(previous, camera);
    }
}

void VirtualCameraController::SetActive(const std::string& id) {
    SetActive(Get(id));
}

void VirtualCameraController::SetActiveMain() {
    SetActive(main());
}

void VirtualCameraController::SetActive(CameraRig::VirtualCamera* camera, float duration, float delay) {
    // Taken before the switch overwrites it; this is the camera to go back to.
    Engine::Ref<CameraRig::VirtualCamera> remembered = _activeVCam;
    SetActive(camera);
    // Needed although SetActive cancels too: that call leaves early when the camera is already
    // active, and an older return would remain.
    Tween::Kill(ActivateId);
    Tween::Tweener call =
        Tween::DelayedCall(delay + duration, [this, remembered] { SetActive(remembered.get()); });
    call.SetId(ActivateId);
    LinkTo(call, main());
}

// Turns on the object of whatever main() now gives, but only while a main camera is the active
// one; otherwise the other camera keeps the screen.
void VirtualCameraController::TryActivateMain() {
    if (isMainActive()) {
        SetObjectActive(main(), true);
    }
}

void VirtualCameraController::SetTempMain(CameraRig::VirtualCamera* camera, const void* setter) {
    // Set before TryActivateMain, so that main() already gives the temporary camera there.
    _tempMain = camera;
    _tempMainSetter = setter;
    SetObjectActive(registeredMain(), false);
    TryActivateMain();
}

void VirtualCameraController::ResetTempMain(CameraRig::VirtualCamera* camera, const void* setter) {
    // Both camera and setter must match, so a setter whose temporary main was replaced cannot
    // cancel the newer one.
    if (camera != _tempMain.get() || setter != _tempMainSetter) {
        return;
    }
    if (_tempMain && _tempMain.get() == _activeVCam.get()) {
        // The active camera is handed over while _tempMain still holds, so that the last step sees
        // the registered main as active and turns its object back on.
        _activeVCam = registeredMain();
    }
    _tempMain.Reset();
    _tempMainSetter = nullptr;
    TryActivateMain();
}

} // namespace OrvelCore::Game::Cameras
