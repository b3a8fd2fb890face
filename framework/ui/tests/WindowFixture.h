/*
 * Gives window tests a world to run in and one ordered record of what the windows signalled. The
 * constructor binds the hub, builds the canvas and puts a listener on the hub for five window
 * signals. A test then makes objects under the canvas, calls Watch and Inject on its window, and
 * advances time with Run. Hub entries and the window's own entries share the journal, so a test
 * can check their relative order as well as their number.
 */
#pragma once

#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"
#include "foundation/ui/IUIWindow.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "platform/di/Container.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/rect/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WindowsTest {

// A world with a scene hub, a container binding it, an overlay canvas, and a journal of the window
// signals heard on the hub.
class WindowFixture : public testing::Test {
protected:
    WindowFixture() {
        // The framework's windows and views are filled as their registered classes.
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        // The container gets the address of the fixture's own hub, so what an injected window
        // dispatches there reaches the listeners added below.
        container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<UI::RectTransform>();
        canvas = canvasObject->AddComponent<UI::Canvas>();
        namespace Signals = OrvelCore::Game::Misc::OVSgnl::IUIWindowSignals;
        Listen<Signals::Created>("hub created");
        Listen<Signals::ShowStart>("hub show start");
        Listen<Signals::ShowComplete>("hub show complete");
        Listen<Signals::HideStart>("hub hide start");
        Listen<Signals::HideComplete>("hub hide complete");
    }

    // A UI object under the canvas (or the parent).
    Engine::SceneObject* MakeUiObject(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(
            name, (parent != nullptr ? parent : canvas->sceneObject())->transform());
        object->AddComponent<UI::RectTransform>();
        return object;
    }

    void Inject(Engine::SceneObject& root) { Di::InjectHierarchy(container, root); }

    // Records the window's own signals.
    void Watch(OrvelCore::Game::UI::IUIWindow& window) {
        // The window argument is ignored, so two watched windows write identical entries and a
        // count covers both.
        window.onCreate().On([this](OrvelCore::Game::UI::IUIWindow*) { journal.push_back("created"); });
        window.onShowStart().On([this](OrvelCore::Game::UI::IUIWindow*) { journal.push_back("show start"); });
        window.onShowComplete().On(
            [this](OrvelCore::Game::UI::IUIWindow*) { journal.push_back("show complete"); });
        window.onHideStart().On([this](OrvelCore::Game::UI::IUIWindow*) { journal.push_back("hide start"); });
        window.onHideComplete().On(
            [this](OrvelCore::Game::UI::IUIWindow*) { journal.push_back("hide complete"); });
    }

    // Frames of 1/60 s until `seconds` more have passed.
    void Run(float seconds) { world.RunFor(seconds); }
    // Matches whole entries: with "show start" and "hub show start" in the journal, Count("show
    // start") is 1.
    int Count(const std::string& entry) const {
        int count = 0;
        for (const std::string& item : journal) {
            count += item == entry ? 1 : 0;
        }
        return count;
    }

    Engine::World world;
    // Members are destroyed in reverse order, so the container goes before the hub it points to.
    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container container{"Scene"};
    UI::Canvas* canvas = nullptr;
    std::vector<std::string> journal;

private:
    // The callback keeps its own copy of the entry, as it is called long after this function has
    // returned.
    template <typename Signal>
    void Listen(std::string entry) {
        hub.Get<Signal>().On([this, entry](OrvelCore::Game::UI::IUIWindow*) { journal.push_back(entry); });
    }
};

} // namespace WindowsTest
