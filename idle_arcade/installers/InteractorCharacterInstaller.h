/*
 * Builds the container of one interacting character from the object it stands on. InstallBindings
 * finds the view beside it, binds that instance under its classes and interfaces, adds the
 * character's controllers and ends with BindCharacterModel, the step a derived installer overrides
 * to supply another model class. The template parameter sets which view class the object must
 * carry.
 */
#pragma once

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/states/ObjectContextSwitchableTunnel.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/interaction/InteractionController.h"
#include "idle_arcade/products/CollectingProductsFromStoragesController.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/visitors/VisitorsStackingsCollection.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/TypeId.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace OrvelSDK::Modules::IdleArcade::Installers {

// Composes the context of a character that interacts, placed on the character's object beside its
// view (a TView): the view under its classes and interfaces, the character's controllers, then its
// model.
template <typename TView>
class InteractorCharacterInstaller : public Engine::Behaviour, public Di::IInstaller {
    // InstallBindings looks the view up as an InteractorCharacterView and binds it as one, so an
    // unrelated class is refused when compiling.
    static_assert(std::is_base_of_v<Characters::InteractorCharacterView, TView>,
                  "a character installer composes an interacting character's view");

public:
    static void Describe(Engine::ClassInfo<InteractorCharacterInstaller, Engine::Behaviour>& c) {
        c.Name("InteractorCharacterInstaller");
    }

    void InstallBindings(Di::Container& container) override;

    // Null until InstallBindings has found the view.
    TView* view() const { return _view.get(); }

protected:
    // The model's binding: the base binds InteractorCharacterModel the standard way.
    virtual void BindCharacterModel(Di::Container& container) {
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Characters::InteractorCharacterModel>(
            container);
    }

    Engine::Ref<TView> _view;
};

template <typename TView>
void InteractorCharacterInstaller<TView>::InstallBindings(Di::Container& container) {
    using OrvelCore::Game::Installers::NoteUnboundStep;
    using OrvelCore::Tools::Extensions::ContainerExtensions;

    // The lookup asks for the base class and the cast then narrows it. A missing view and a view
    // of another class both end as null here and raise the same error.
    auto* view = GetComponent<Characters::InteractorCharacterView>();
    auto* typed = dynamic_cast<TView*>(view);
    // The check comes before the first binding, so a failure leaves the container as it was.
    if (typed == nullptr) {
        throw std::logic_error("The character installer on \"" + name() + "\" finds no " +
                               Engine::TypeName<TView>() + " on its object");
    }
    // Stored before anything is bound, so an override of BindCharacterModel can already use
    // view().
    _view = typed;

    // When TView is the base view itself, the other branch would list the same class twice. For
    // MainCharacterView that branch lists InteractorCharacterView, MainCharacterView and then its
    // interfaces, all leading to the one component.
    if constexpr (std::is_same_v<TView, Characters::InteractorCharacterView>) {
        container.BindList<typename Di::ConcatTypeLists<Di::TypeList<TView>, Di::InterfacesOf<TView>>::type>()
            .FromInstance(typed);
    } else {
        container
            .BindList<typename Di::ConcatTypeLists<Di::TypeList<Characters::InteractorCharacterView, TView>,
                                                   Di::InterfacesOf<TView>>::type>()
            .FromInstance(typed);
    }

    // The first three are the classes that InteractorCharacterModel holds pointers to, so they
    // belong in the same container as the model.
    ContainerExtensions::BindDefault<Visitors::VisitorsStackingsCollection>(container);
    ContainerExtensions::BindDefault<Products::InteractorCharacterProductCarriersController>(container);
    ContainerExtensions::BindDefault<Products::CollectingProductsFromStoragesController>(container);
    ContainerExtensions::BindDefault<Interaction::InteractionController>(container);
    ContainerExtensions::BindDefault<OrvelCore::Game::States::ObjectContextSwitchableTunnel>(container);

    // A virtual call: in MainCharacterInstaller it binds the player's model instead of the plain
    // one.
    BindCharacterModel(container);
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
