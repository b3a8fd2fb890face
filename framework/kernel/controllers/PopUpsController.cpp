/*
 * Maps each pop-up class to its settings entries and recycles finished views instead of copying
 * templates again. Construct builds the map once by probing the templates. Spawn takes an idle
 * view of the class and id, or instantiates the matching entry, then lists the view as active and
 * arms its completion signal. That signal leads to Despawn, which moves the view from the active
 * list to the pool under its exact runtime class. The lists hold weak references, so dead ones are
 * dropped before a list is searched or extended.
 */
#include "framework/kernel/controllers/PopUpsController.h"

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>

namespace OrvelCore::Game::Controllers {

namespace {

// What probing a template yields: the key its entry is stored under and the id used for the
// duplicate check.
struct TemplateView {
    std::type_index type;
    // The id authored on the template's view itself (none unless an author set one).
    std::string id;
};

// The first registered pop-up class among the components of the template's root.
std::optional<TemplateView> PopUpClassOf(const Engine::Template& source) {
    const Engine::Json& components = source.root()["components"];
    if (!components.isArray()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < components.size(); ++index) {
        const Engine::Json& type = components[index]["type"];
        if (!type.isString()) {
            continue;
        }
        // Component types without a registry entry are passed over, so an unknown component before
        // the view does not hide it.
        const Engine::ComponentRegistry::Entry* entry =
            Engine::ComponentRegistry::Find(type.get<std::string>());
        if (entry == nullptr) {
            continue;
        }
        // The template holds only type names, so a throwaway instance is created to learn by cast
        // whether the class is a pop-up view. It is destroyed at the end of the iteration and
        // never joins a scene object.
        const std::unique_ptr<Engine::Component> probe = entry->create();
        if (dynamic_cast<UI::PopUpView*>(probe.get()) != nullptr) {
            const Engine::Json& id = components[index]["fields"]["id"];
            return TemplateView{entry->type, id.isString() ? id.get<std::string>() : std::string()};
        }
    }
    return std::nullopt;
}

// Removes references whose object has been destroyed; such a reference compares equal to nullptr.
template <typename T>
void DropDead(std::vector<Engine::Ref<T>>& views) {
    std::erase_if(views, [](const Engine::Ref<T>& view) { return view == nullptr; });
}

} // namespace

void PopUpsController::Construct() {
    // Settings assigned before Construct win over the central ones. With neither, the map stays
    // empty and every Spawn returns nullptr.
    if (settings == nullptr) {
        const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
        settings = central != nullptr && central->IsPopUpsModuleAdded() ? central->popUps() : nullptr;
    }
    if (settings == nullptr) {
        return;
    }
    for (const GameSettings::PopUpsGCSModule::PopUpData& entry : settings->popUps) {
        const Engine::Template* source = entry.popUpTemplate.get();
        const std::optional<TemplateView> view = source != nullptr ? PopUpClassOf(*source) : std::nullopt;
        if (!view) {
            Log::Error(
                Log::Format("The pop-up template {0} has no pop-up view on its root; the entry is skipped",
                            source != nullptr ? source->file() : std::string("(none)")));
            // A bad entry costs only itself; the remaining entries are still registered.
            continue;
        }
        std::vector<const GameSettings::PopUpsGCSModule::PopUpData*>& entries = _popUpsData[view->type];
        // The settings never set a template view's own id, so this finds nothing unless an author
        // gave the template's view an id.
        const bool duplicate =
            !view->id.empty() && std::any_of(entries.begin(), entries.end(), [&view](const auto* existing) {
                return existing->id == view->id;
            });
        if (duplicate) {
            Log::Error(
                Log::Format("Pop-up template type {0} is a duplicate", Engine::DescribeType(view->type)));
            continue;
        }
        // Stores a pointer into settings->popUps, so the settings must outlive this controller and
        // that list must not be resized afterwards.
        entries.push_back(&entry);
    }
}

// Returns nullptr when the layer's container is not there; Spawn passes that on as the parent.
Engine::Transform* PopUpsController::ContainerOf(Enums::PopUpContainerType containerType) const {
    switch (containerType) {
    case Enums::PopUpContainerType::UnderMenu:
        return containerUnderMenu != nullptr ? containerUnderMenu->transform() : nullptr;
    case Enums::PopUpContainerType::OverMenu:
        return containerOverMenu != nullptr ? containerOverMenu->transform() : nullptr;
    case Enums::PopUpContainerType::OverWindow:
        return containerOverWindow != nullptr ? containerOverWindow->transform() : nullptr;
    }
    // Reached only by a value outside the enum, such as one cast from the integer 3.
    throw std::out_of_range("Unknown pop-up container type " +
                            std::to_string(static_cast<int>(containerType)));
}

UI::PopUpView* PopUpsController::Spawn(std::type_index popUpType, Enums::PopUpContainerType containerType,
                                       const std::string& id) {
    return Spawn(popUpType, ContainerOf(containerType), id);
}

UI::PopUpView* PopUpsController::Spawn(std::type_index popUpType, Engine::Transform* parent,
                                       const std::string& id) {
    // A class without entries is an ordinary nullptr result, checked before the pool. A known
    // class with an unmatched id is an error and throws further down.
    const auto entries = _popUpsData.find(popUpType);
    if (entries == _popUpsData.end()) {
        return nullptr;
    }
    UI::PopUpView* view = nullptr;
    if (auto idle = _pool.find(popUpType); idle != _pool.end()) {
        DropDead(idle->second);
        const auto reusable =
            std::find_if(idle->second.begin(), idle->second.end(), [&id](const auto& candidate) {
                // An empty id matches only a view without an id, never just any idle view. With
                // "a" idle and an empty request, the search finds nothing and a new copy is made.
                return id.empty() ? candidate->id.empty() : candidate->id == id;
            });
        if (reusable != idle->second.end()) {
            view = reusable->get();
            // Leaves the idle list before it becomes active, so a second Spawn cannot hand out the
            // same view.
            idle->second.erase(reusable);
            view->transform()->SetParent(parent, true);
        }
    }
    if (view == nullptr) {
        const auto& candidates = entries->second;
        const auto chosen = std::find_if(candidates.begin(), candidates.end(), [&id](const auto* entry) {
            // The same rule as for idle views, applied to the settings: an empty id picks the
            // first entry whose id is switched off, any other id the first entry carrying it.
            return id.empty() ? !entry->IsEnableId() : entry->id == id;
        });
        if (chosen == candidates.end()) {
            throw std::logic_error(
                Log::Format("There is no pop-up {0} with id \"{1}\" in the pop-ups settings",
                            Engine::DescribeType(popUpType), id));
        }
        Engine::SceneObject* copy = Engine::Instantiate(*(*chosen)->popUpTemplate.get(), parent);
        // Injection comes before the view is activated and returned, so callers receive it with
        // its dependencies set.
        if (container != nullptr) {
            Di::InjectHierarchy(*container, *copy);
        }
        for (UI::PopUpView* candidate : copy->GetComponents<UI::PopUpView>()) {
            // The class must match exactly, not by inheritance: Despawn files views by their
            // runtime type, so a derived view would land in a different pool from the one searched
            // here.
            if (std::type_index(typeid(*candidate)) == popUpType) {
                view = candidate;
                break;
            }
        }
        if (view == nullptr) {
            // The copy is already in the world, so it is destroyed before the throw and no stray
            // object stays behind.
            Engine::World::current().Destroy(copy);
            throw std::logic_error(Log::Format("The copy of {0} has no {1}",
                                               (*chosen)->popUpTemplate.get()->file(),
                                               Engine::DescribeType(popUpType)));
        }
        // The view carries its entry's id from here on, which is what lets a later Spawn find it
        // in the pool by that id.
        if ((*chosen)->IsEnableId()) {
            view->id = (*chosen)->id;
        }
    }
    DropDead(_active);
    // The reference is added without a search for duplicates: a new copy was never listed, and a
    // reused one was taken off when it was despawned.
    _active.emplace_back(view);
    view->sceneObject()->SetActive(true);
    // Builds the completion handler for one view. It holds a weak reference, so a view destroyed
    // before the handler runs is ignored.
    const auto returnOf = [this](UI::PopUpView& returned) {
        return [this, spawned = Engine::Ref<UI::PopUpView>(&returned)] {
            if (spawned != nullptr) {
                Despawn(*spawned);
            }
        };
    };
    // The first spawn of a view creates its handler by subscribing and at once unsubscribing,
    // which leaves a handler object that later spawns can arm again. Views from the pool already
    // have one.
    if (view->poolReturn == nullptr) {
        view->poolReturn = view->onComplete.On(returnOf(*view));
        view->onComplete.Off(view->poolReturn);
    }
    if (view->onComplete.Has(view->poolReturn)) {
        // Spawned again from inside the completion that returned it: the spent handler is still
        // listed until that dispatch ends, so this spawn gets one of its own.
        view->poolReturn = view->onComplete.Once(returnOf(*view));
    } else {
        // Armed for one dispatch only, so each spawn returns the view once and the next spawn has
        // to arm it again.
        view->onComplete.Once(view->poolReturn);
    }
    return view;
}

void PopUpsController::Despawn(UI::PopUpView& view) {
    // Its next use starts clean: no tween, delayed call or routine of this one reaches it.
    Engine::World::of(view).StopWorkOf(*view.sceneObject());
    // Keyed by the runtime class, the same key Spawn searches with; the list is created on the
    // first return of a class.
    std::vector<Engine::Ref<UI::PopUpView>>& idle = _pool[std::type_index(typeid(view))];
    DropDead(idle);
    // A view can be despawned by hand and again by its completion. The second call stops here,
    // since a view listed twice could be handed to two callers.
    if (std::any_of(idle.begin(), idle.end(), [&view](const auto& item) { return item.get() == &view; })) {
        return;
    }
    idle.emplace_back(&view);
    std::erase_if(_active, [&view](const auto& item) { return item == nullptr || item.get() == &view; });
}

// Counts live references only, because views destroyed since the last clean-up are still in the
// list. The idle count below does the same without creating an entry for an unknown class.
int PopUpsController::activeCount() const {
    return static_cast<int>(
        std::count_if(_active.begin(), _active.end(), [](const auto& view) { return view != nullptr; }));
}

int PopUpsController::idleCount(std::type_index popUpType) const {
    const auto found = _pool.find(popUpType);
    return found == _pool.end()
               ? 0
               : static_cast<int>(std::count_if(found->second.begin(), found->second.end(),
                                                [](const auto& view) { return view != nullptr; }));
}

} // namespace OrvelCore::Game::Controllers
