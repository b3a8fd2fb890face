/*
 * Turns a tagged user's entry into a trigger volume, and its exit, into camera switches. Construct
 * picks the camera and starts the listening; an entry records one user and calls the virtual
 * SetActiveCamera, and that user's exit calls SetActiveMainCamera. Each kind of trigger registers
 * in its own static auditor, which decides whether a volume may switch while others are occupied.
 * An occupied volume that goes away leaves the auditor through Withdraw instead.
 */
#include "framework/levels_economy/cameras/VirtualCameraSwitchTrigger.h"

#include "foundation/cameras/IVirtualCameraSwitchUser.h"
#include "platform/log/Log.h"

namespace OrvelCore::Game::Cameras {

Misc::ActionPermissionAuditor& VirtualCameraSwitchTrigger::enterAuditor() {
    static Misc::ActionPermissionAuditor auditor;
    return auditor;
}

Misc::ActionPermissionAuditor& VirtualCameraSwitchMainTrigger::mainEnterAuditor() {
    static Misc::ActionPermissionAuditor auditor;
    return auditor;
}

std::string VirtualCameraSwitchTrigger::id() const {
    return _idConfig ? _idConfig->id : std::string();
}

Physics::Collider* VirtualCameraSwitchTrigger::collider() {
    if (!_collider) {
        _collider = GetComponent<Physics::Collider>();
    }
    return _collider.get();
}

void VirtualCameraSwitchTrigger::Construct() {
    if (!enabled()) {
        return;
    }
    const std::string own = id();
    for (const Engine::Ref<VirtualCameraLink>& link : virtualCameraLinks) {
        // The first living link with the same id wins; later duplicates are not looked at.
        if (VirtualCameraLink* alive = link.get(); alive != nullptr && alive->id() == own) {
            _camera = alive->virtualCamera();
            _listening = true;
            return;
        }
    }
    Log::Info("Didn't find virtual camera link with id " + own);
}

const void* VirtualCameraSwitchTrigger::UserOf(Physics::Collider& other) {
    if (!other.CompareTag(kVirtualCameraSwitchUserTag)) {
        return nullptr;
    }
    // Also while the user's object is being switched off: its exit is delivered then.
    auto* user = other.GetComponentInParent<IVirtualCameraSwitchUser>(true);
    // The cast to void gives the address of the whole object, so the pointer kept on entry
    // compares equal on exit. It serves only for comparison and is not dereferenced.
    return user != nullptr ? dynamic_cast<const void*>(user) : nullptr;
}

void VirtualCameraSwitchTrigger::OnTriggerEnter(Physics::Collider& other) {
    // One user holds the trigger at a time. A second one entering is ignored, and its exit fails
    // the comparison with _user.
    if (!_listening || _user != nullptr) {
        return;
    }
    const void* user = UserOf(other);
    if (user == nullptr) {
        return;
    }
    _user = user;
    SetActiveCamera();
}

void VirtualCameraSwitchTrigger::OnTriggerExit(Physics::Collider& other) {
    const Physics::Collider* own = collider();
    if (own == nullptr || !own->isActiveAndEnabled() || !sceneObject()->activeInHierarchy()) {
        // The trigger's own volume is being switched off or destroyed: it stops taking part.
        Withdraw();
        return;
    }
    if (!_listening || !_onExitSwitchToMain || _user == nullptr) {
        return;
    }
    if (UserOf(other) != _user) {
        return;
    }
    _user = nullptr;
    SetActiveMainCamera();
}

void VirtualCameraSwitchTrigger::Withdraw() {
    // Gone while occupied (the scene unloaded with the player inside): the count must not keep it,
    // or no later trigger of this kind would switch again. The camera is left as it is.
    if (_user != nullptr) {
        _user = nullptr;
        // The virtual auditor() picks the count of the actual kind. With _user already cleared, a
        // later OnDestroy removes nothing again.
        auditor().Remove(this);
    }
}

void VirtualCameraSwitchTrigger::OnDestroy() {
    Withdraw();
    InjCoreBehaviour::OnDestroy();
}

void VirtualCameraSwitchTrigger::SetActiveCamera() {
    enterAuditor().Add(this);
    // Adding comes first, so a count of 1 means that no other trigger of this kind is occupied. A
    // second overlapping one sees 2 and leaves the camera alone.
    if (enterAuditor().count() == 1 && virtualCameraController != nullptr) {
        virtualCameraController->SetActive(_camera.get());
    }
}

void VirtualCameraSwitchTrigger::SetActiveMainCamera() {
    enterAuditor().Remove(this);
    // With two triggers occupied, leaving the first still finds a blocker; leaving the second
    // finds none and returns to the main camera.
    if (!enterAuditor().hasBlockers() && virtualCameraController != nullptr) {
        virtualCameraController->SetActiveMain();
    }
}

void VirtualCameraSwitchMainTrigger::SetActiveCamera() {
    mainEnterAuditor().Add(this);
    if (mainEnterAuditor().count() == 1 && virtualCameraController != nullptr) {
        virtualCameraController->SetTempMain(_camera.get(), this);
    }
}

void VirtualCameraSwitchMainTrigger::SetActiveMainCamera() {
    mainEnterAuditor().Remove(this);
    if (!mainEnterAuditor().hasBlockers() && virtualCameraController != nullptr) {
        virtualCameraController->ResetTempMain(_camera.get(), this);
    }
}

} // namespace OrvelCore::Game::Cameras
