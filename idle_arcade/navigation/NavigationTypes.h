#pragma once

namespace OrvelSDK::Modules::IdleArcade {

// Registers the module's navigation components by name ("GridGraphDummy",
// "ParentGridGraphDummyReference", "AssignColliderGraphUpdateBounds", "GetColliderGraphUpdateBounds")
// with their authored fields. Calling it again does nothing.
void RegisterNavigationTypes();

} // namespace OrvelSDK::Modules::IdleArcade
