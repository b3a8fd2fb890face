#pragma once

#include "WindowFixture.h"

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/popups/PopUpView.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/ui/serialization/UiTypes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace CurrencyTesting {

// The window fixture with the three pop-up layers and a pop-up pool over templates the test writes
// into a folder of its own: each template is a UI object with a fade group, a world-to-canvas
// converter that does not follow its point, and the pop-up class named.
class CurrencyFixture : public WindowsTest::WindowFixture {
protected:
    CurrencyFixture() {
        ::UI::RegisterUiTypes();
        _root = std::filesystem::temp_directory_path() / ("ov-currency-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "PopUps");
        Engine::Assets::SetRoot(_root);
        pool.containerUnderMenu =
            MakeUiObject("UnderMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerUnderMenu>();
        pool.containerOverMenu =
            MakeUiObject("OverMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverMenu>();
        pool.containerOverWindow =
            MakeUiObject("OverWindow")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverWindow>();
        pool.settings = &popUpsSettings;
        container.Bind<OrvelCore::Game::Controllers::PopUpsController>().FromInstance(&pool);
    }
    ~CurrencyFixture() override {
        popUpsSettings.popUps.clear();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        std::filesystem::remove_all(_root);
    }

    // Files a template of the pop-up class in the pool: the class's fields and the children as JSON
    // (an object and a list), as template files write them.
    void AddPopUp(const std::string& type, const std::string& fields = "{}",
                  const std::string& children = "[]") {
        std::ofstream(_root / ("PopUps/" + type + ".json"))
            << R"({"object": {"name": ")" << type << R"(", "components": [{"type": "RectTransform"},
                 {"type": "CanvasGroup"}, {"type": "WorldSpaceToCanvasSpaceConverter", "fields": {"updateMethod": "None"}},
                 {"type": ")"
            << type << R"(", "fields": )" << fields << R"(}], "children": )" << children << "}}";
        OrvelCore::Game::GameSettings::PopUpsGCSModule::PopUpData data;
        data.popUpTemplate = OrvelCore::Game::Configs::TemplateRef<OrvelCore::Game::UI::PopUpView>(
            Engine::Assets::Load<Engine::Template>("PopUps/" + type).get());
        popUpsSettings.popUps.push_back(data);
    }
    // After the templates are filed.
    void StartPool() {
        pool.Construct();
        // The canvas and the layers are laid out.
        world.Step(1.0f / 60.0f);
    }

    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    std::filesystem::path _root;
    OrvelCore::Game::GameSettings::PopUpsGCSModule popUpsSettings;
    OrvelCore::Game::Controllers::PopUpsController pool;
};

} // namespace CurrencyTesting
