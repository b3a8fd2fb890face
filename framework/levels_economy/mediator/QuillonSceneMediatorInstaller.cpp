/*
 * Binds the scene's analytics mediator and the options it is injected with.
 */
#include "framework/levels_economy/mediator/QuillonSceneMediatorInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/levels_economy/mediator/QLSceneMediator.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"

namespace OrvelSDK::Modules::QuillonMediator::Installers {

void QuillonSceneMediatorInstaller::InstallBindings(Di::Container& container) {
    // The container gets the address of a member, so this component has to stay alive while the
    // binding is in use; the condition limits these options to QLSceneMediator.
    container.Bind<QLSceneOptions>().FromInstance(&_options).WhenInjectedInto<Mediators::QLSceneMediator>();
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Mediators::QLSceneMediator>(container);
}

} // namespace OrvelSDK::Modules::QuillonMediator::Installers
