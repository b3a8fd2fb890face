/*
 * Declares a scene component that holds the level-progression options as a described field and,
 * when bindings are installed, gives the container a pointer to that same object, so the values
 * set on the component are the ones the mediator is injected with.
 */
#pragma once

#include "framework/levels_economy/mediator/QLSceneOptions.h"
#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelSDK::Modules::QuillonMediator::Installers {

// The scene's analytics mediator with its authored options.
class QuillonSceneMediatorInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    QLSceneOptions _options;

    void InstallBindings(Di::Container& container) override;

    static void Describe(Engine::ClassInfo<QuillonSceneMediatorInstaller, Engine::Behaviour>& c) {
        c.Name("QuillonSceneMediatorInstaller");
        c.Field("_options", &QuillonSceneMediatorInstaller::_options);
    }
};

} // namespace OrvelSDK::Modules::QuillonMediator::Installers
