/*
 * Ties the members of the two camera reference components to the names used in authored files, and
 * registers both types together. Renaming a member must leave its string as it is, or existing
 * files no longer match.
 */
#include "foundation/cameras/CameraReferenceTypes.h"

#include "foundation/cameras/CanvasesRef.h"
#include "foundation/cameras/MainCameraRef.h"
#include "platform/camera_rig/CameraRigEnumNames.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Cameras {

void MainCameraRef::Describe(Engine::ClassInfo<MainCameraRef, Engine::Behaviour>& c) {
    c.Name("MainCameraRef").Field("_brainUpdateMethod", &MainCameraRef::_brainUpdateMethod);
}

void CanvasesRef::Describe(Engine::ClassInfo<CanvasesRef, Engine::Component>& c) {
    // The cached _cameraUI and _rectTransform are left out because they are looked up at run time.
    c.Name("CanvasesRef")
        .Field("eventCatcherCanvas", &CanvasesRef::eventCatcherCanvas)
        .Field("mainCanvas", &CanvasesRef::mainCanvas)
        .Field("bottomOverlapCanvas", &CanvasesRef::bottomOverlapCanvas)
        .Field("middleOverlapCanvas", &CanvasesRef::middleOverlapCanvas)
        .Field("topOverlapCanvas", &CanvasesRef::topOverlapCanvas);
}

void RegisterCameraReferenceTypes() {
    Engine::Register<MainCameraRef, CanvasesRef>();
}

} // namespace OrvelCore::Game::Cameras
