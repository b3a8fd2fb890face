#include "foundation/cameras/CameraReferenceTypes.h"

#include "foundation/cameras/CanvasesRef.h"
#include "foundation/cameras/MainCameraRef.h"
#include "platform/camera_rig/CameraRigEnumNames.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Cameras {

void MainCameraRef::DescribeFields(Engine::FieldTable<MainCameraRef>& table) {
    table.Field("_brainUpdateMethod", &MainCameraRef::_brainUpdateMethod);
}

void CanvasesRef::DescribeFields(Engine::FieldTable<CanvasesRef>& table) {
    table.Field("eventCatcherCanvas", &CanvasesRef::eventCatcherCanvas)
        .Field("mainCanvas", &CanvasesRef::mainCanvas)
        .Field("bottomOverlapCanvas", &CanvasesRef::bottomOverlapCanvas)
        .Field("middleOverlapCanvas", &CanvasesRef::middleOverlapCanvas)
        .Field("topOverlapCanvas", &CanvasesRef::topOverlapCanvas);
}

void RegisterCameraReferenceTypes() {
    Engine::ComponentRegistry::Register<MainCameraRef>("MainCameraRef");
    Engine::ComponentRegistry::Register<CanvasesRef>("CanvasesRef");
}

} // namespace OrvelCore::Game::Cameras
