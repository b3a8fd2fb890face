#pragma once

namespace OrvelSDK::Modules::QuillonMediator {

// Registers the mediator's installers and the ready report for authored scenes (once per process).
void RegisterMediatorTypes();

} // namespace OrvelSDK::Modules::QuillonMediator
