/*
 * Checks pop-up animations on single views, then the pool that hands such views out. The first
 * fixture supplies a fixed screen size and a main camera, which world-space pop-ups need to find
 * their place on the canvas. The second builds on it by writing templates to a temporary folder,
 * pointing the asset root there and constructing the pool from settings entries. A view signals
 * its completion, and the pool answers by taking it back as idle for a later spawn with the same
 * class and id.
 */
#include "WindowFixture.h"

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/text/Text.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace Views = OrvelCore::Game::UI;
using Engine::Vector3;
using OrvelCore::Game::Controllers::PopUpsController;
using OrvelCore::Game::Enums::PopUpContainerType;
using OrvelCore::Game::GameSettings::PopUpsGCSModule;

// The screen size is process-wide, so it is fixed at 800 by 600 for repeatable projections and
// reset in the destructor.
class PopUpTest : public WindowsTest::WindowFixture {
protected:
    PopUpTest() {
        Engine::Screen::SetSize(800, 600);
        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
    }
    ~PopUpTest() override { Engine::Screen::Reset(); }

    // A text pop-up with its fade group, label and converter, under the canvas.
    Views::TextPopUpView& MakeText() {
        // Built inactive, as a template is: its fields are set before its creation hooks run.
        Engine::SceneObject* object = MakeUiObject("Text");
        object->SetActive(false);
        object->AddComponent<UI::CanvasGroup>();
        object->AddComponent<Views::WorldSpaceToCanvasSpaceConverter>();
        auto* view = object->AddComponent<Views::TextPopUpView>();
        view->_text = MakeUiObject("Label", object)->AddComponent<UI::Text>();
        object->SetActive(true);
        return *view;
    }
};

TEST_F(PopUpTest, ACanvasFlyUpCancelsTheRunningOneAndCompletesOnceAfterItsTimeline) {
    Views::TextPopUpView& view = MakeText();
    int completions = 0;
    view.onComplete.On([&completions] { ++completions; });
    view.group()->alpha = 0.0f;
    view.FlyUpAnimation(50.0f);
    Run(0.5f);
    // The second fly-up starts while the first is halfway. Had the first kept running, it would
    // complete about 1.1 s after its own start, well inside the next 1 s run, and the count would
    // not be 0.
    view.FlyUpAnimation(100.0f);
    Run(1.0f);
    EXPECT_EQ(completions, 0);
    // Alpha was set to 0 before the animation, so a visible view shows that the fly-up fades it in
    // by itself.
    EXPECT_GT(view.group()->alpha, 0.0f);
    Run(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view.sceneObject()->activeSelf());
    EXPECT_NEAR(view.group()->alpha, 0.0f, 1e-4f);
    // A further second leaves time for a late completion from the cancelled fly-up, which must not
    // come.
    Run(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PopUpTest, AWorldFlyUpFollowsTheCameraAndCompletesAfterItsFadeOutDelay) {
    Views::TextPopUpView& view = MakeText();
    int completions = 0;
    view.onComplete.On([&completions] { ++completions; });
    const Vector3 point(0.0f, 0.0f, 10.0f);
    // The view is tied to the world point plus the offset (0, 1, 0), and the last argument holds
    // the fade-out back by 0.5 s. Completion therefore falls between 1.5 and 1.6 s, where the
    // canvas fly-up ends between 1.0 and 1.1 s.
    view.FlyUpAnimation(100.0f, point, Vector3(0.0f, 1.0f, 0.0f), {}, 0.5f);
    Engine::Camera& camera = *Engine::FindObjectOfType<Engine::Camera>();
    Run(0.3f);
    // The camera moves: the pop-up stays over the point, raised by the rise so far.
    camera.transform()->SetPosition(Vector3(2.0f, 0.0f, 0.0f));
    Run(0.05f);
    // The point is projected again with the moved camera. Horizontally the view must match it,
    // while vertically it is higher by the part of the 100 unit rise already covered.
    const Vector3 screen = camera.WorldToScreenPoint(point + Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_NEAR(view.transform()->position().x, screen.x, 1e-2f);
    EXPECT_GT(view.transform()->position().y, screen.y);
    Run(1.15f);
    EXPECT_EQ(completions, 0);
    Run(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(PopUpTest, AppearForAwhileEndsInactiveAtScaleZeroAndReplaysFromZero) {
    Views::TextPopUpView& view = MakeText();
    int completions = 0;
    view.onComplete.On([&completions] { ++completions; });
    view.AppearForAwhileWithScaleUp(1.25f);
    EXPECT_EQ(view.transform()->localScale(), Vector3(0.0f));
    // The view is at full size after 0.6 s, holds, and is inactive at scale zero by 2.05 s. This
    // animation does not raise completion, so the count stays 0.
    Run(0.6f);
    EXPECT_TRUE(view.sceneObject()->activeSelf());
    EXPECT_NEAR(view.transform()->localScale().x, 1.0f, 1e-4f);
    Run(1.45f);
    EXPECT_FALSE(view.sceneObject()->activeSelf());
    EXPECT_EQ(view.transform()->localScale(), Vector3(0.0f));
    EXPECT_EQ(completions, 0);

    // A replay on the same view has to activate it again and grow from zero; after 0.1 s it is
    // still below full size.
    view.AppearForAwhileWithScaleUp(1.25f);
    Run(0.1f);
    EXPECT_TRUE(view.sceneObject()->activeSelf());
    EXPECT_LT(view.transform()->localScale().x, 1.0f);
}

TEST_F(PopUpTest, TextPopUpsRestoreTheirStyleAndFormatCounts) {
    Views::TextPopUpView& view = MakeText();
    // These changes come after the view has recorded its original style, so Complete puts back
    // size 14 and white and not the values set here.
    view.text()->SetFontSize(30);
    view.text()->SetColor(Engine::Color(1, 0, 0, 1));
    // Recorded when the object was created.
    EXPECT_EQ(view._originFontSize, 14.0f);
    view.SetText(3, 10);
    EXPECT_EQ(view.text()->text(), "3/10");
    view.Complete();
    EXPECT_EQ(view.text()->fontSize(), 14);
    EXPECT_EQ(view.text()->color(), Engine::Color::white());

    // A link is compared by address only, so two plain integers serve as distinct owners and their
    // values play no part.
    int owner = 0;
    int other = 0;
    view.SetLink(&owner);
    EXPECT_TRUE(view.HasLink(&owner));
    EXPECT_FALSE(view.HasLink(&other));
    view.ClearLink();
    EXPECT_FALSE(view.HasLink(&owner));
}

TEST_F(PopUpTest, ZzzLettersAppearInTurnAndFadeTogetherInATwoSecondLoop) {
    Engine::SceneObject* object = MakeUiObject("Zzz");
    auto* zzz = object->AddComponent<Views::ZzzPopUpView>();
    for (const char* name : {"Z1", "Z2", "Z3"}) {
        zzz->_zzzs.emplace_back(MakeUiObject(name, object)->AddComponent<UI::Image>());
    }
    Run(0.02f);
    zzz->Play();
    auto alpha = [zzz](int index) { return zzz->_zzzs[static_cast<std::size_t>(index)]->color().a; };
    EXPECT_EQ(alpha(0), 0.0f);
    // At 0.7 s the first letter is mostly in, the second has begun and the third has not. At 1.6 s
    // the third is full, and at 1.95 s all are fading out together just before the loop ends.
    Run(0.7f);
    EXPECT_GT(alpha(0), 0.5f);
    EXPECT_GT(alpha(1), 0.0f);
    EXPECT_EQ(alpha(2), 0.0f);
    Run(0.9f);
    EXPECT_NEAR(alpha(2), 1.0f, 0.05f);
    Run(0.35f);
    EXPECT_NEAR(alpha(0), 0.0f, 0.05f);
    EXPECT_NEAR(alpha(2), 0.0f, 0.05f);
    // The next loop.
    Run(0.5f);
    EXPECT_GT(alpha(0), 0.0f);
    // Disabling the view stops it.
    object->SetActive(false);
    EXPECT_FALSE(Tween::IsTweening(zzz->viewId()));
}

// A pool over templates written to an assets folder.
class PopUpPoolTest : public PopUpTest {
protected:
    // The types are registered before a template is loaded, because the template files name their
    // components by string. The process id in the folder name keeps test processes running side by
    // side apart, and removing the folder first clears leftovers of an earlier run.
    PopUpPoolTest() {
        ::UI::RegisterUiTypes();
        Views::RegisterUiFrameworkTypes();
        _root = std::filesystem::temp_directory_path() / ("ov-pop-up-pool-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "PopUps");
        Write("PopUps/Text", "TextPopUpView");
        Write("PopUps/Zzz", "ZzzPopUpView");
        // This template has no pop-up component. The pool must skip its entry and log it, which
        // the tests read from constructLog.
        std::ofstream(_root / "PopUps/Plain.json") << R"({"object": {"name": "Plain"}})";
        // The member _previousAssetsRoot is initialised before this body runs, so it has already
        // kept the old root.
        Engine::Assets::SetRoot(_root);
        auto entry = [](const char* path, bool enableId, const char* id) {
            PopUpsGCSModule::PopUpData data;
            data.popUpTemplate = OrvelCore::Game::Configs::TemplateRef<Views::PopUpView>(
                Engine::Assets::Load<Engine::Template>(path).get());
            data.enableId = enableId;
            data.id = id;
            return data;
        };
        // Three entries share one template file and differ only in their id, so the pool has to
        // tell views apart by id as well as by class. The Zzz template gets no entry on purpose.
        settings.popUps = {entry("PopUps/Text", false, ""), entry("PopUps/Text", true, "Max"),
                           entry("PopUps/Text", true, "Enough"), entry("PopUps/Plain", false, "")};
        under = MakeUiObject("UnderMenu")->AddComponent<Views::PopUpContainerUnderMenu>();
        over = MakeUiObject("OverMenu")->AddComponent<Views::PopUpContainerOverMenu>();
        overWindow = MakeUiObject("OverWindow")->AddComponent<Views::PopUpContainerOverWindow>();
        pool.containerUnderMenu = under;
        pool.containerOverMenu = over;
        pool.containerOverWindow = overWindow;
        pool.settings = &settings;
        // Capturing takes in the message expected from the Plain entry. The entries are copied to
        // a member because the capture ends with this constructor.
        Log::Capture log;
        pool.Construct();
        constructLog = log.entries();
    }
    ~PopUpPoolTest() override {
        // The settings drop their template entries before the asset root is changed and the files
        // are deleted.
        settings.popUps.clear();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        std::filesystem::remove_all(_root);
    }
    // Writes a one-object template holding a rectangle, a fade group and the given component. The
    // type name also serves as the object's name.
    void Write(const std::string& path, const char* type) {
        std::ofstream(_root / (path + ".json"))
            << R"({"object": {"name": ")" << type << R"(", "components": [{"type": "RectTransform"},
                 {"type": "CanvasGroup"}, {"type": ")"
            << type << R"("}]}})";
    }

    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    std::filesystem::path _root;
    PopUpsGCSModule settings;
    Views::PopUpContainerUnderMenu* under = nullptr;
    Views::PopUpContainerOverMenu* over = nullptr;
    Views::PopUpContainerOverWindow* overWindow = nullptr;
    PopUpsController pool;
    std::vector<Log::Entry> constructLog;
};

TEST_F(PopUpPoolTest, ReusesByClassAndIdUnderTheRequestedContainer) {
    ASSERT_EQ(constructLog.size(), 1u);
    EXPECT_NE(constructLog[0].message.find("Plain.json"), std::string::npos);

    auto* first = pool.SpawnUnderMenu<Views::TextPopUpView>("Max");
    auto* second = pool.SpawnUnderMenu<Views::TextPopUpView>("Max");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->id, "Max");
    EXPECT_EQ(first->sceneObject()->parent(), under->sceneObject());
    // Nothing was idle at the second spawn, so the same id gave a second view and both count as
    // active.
    EXPECT_EQ(pool.activeCount(), 2);

    first->Complete();
    EXPECT_EQ(pool.idleCount(typeid(Views::TextPopUpView)), 1);
    // Neither another id nor no id takes the idle "Max".
    auto* plain = pool.SpawnOverMenu<Views::TextPopUpView>();
    auto* enough = pool.SpawnOverMenu<Views::TextPopUpView>("Enough");
    EXPECT_NE(plain, first);
    EXPECT_TRUE(plain->id.empty());
    EXPECT_NE(enough, first);
    // The idle "Max" view comes back although it was first spawned under another container: it is
    // moved to the requested one and activated again.
    auto* again = pool.SpawnOverWindow<Views::TextPopUpView>("Max");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->sceneObject()->parent(), overWindow->sceneObject());
    EXPECT_TRUE(again->sceneObject()->activeSelf());

    // A class without entries gives nothing; an id without an entry is a set-up error.
    EXPECT_EQ(pool.SpawnUnderMenu<Views::ZzzPopUpView>(), nullptr);
    EXPECT_THROW(pool.SpawnUnderMenu<Views::TextPopUpView>("Help"), std::logic_error);
    // The value 7 matches no container, so the spawn must throw and not pick a default.
    EXPECT_THROW(pool.Spawn<Views::TextPopUpView>(static_cast<PopUpContainerType>(7)), std::out_of_range);
}

TEST_F(PopUpPoolTest, ADoubleCompletionReturnsOnceAndLinksDespawnTheirOwner) {
    auto* view = pool.SpawnUnderMenu<Views::TextPopUpView>();
    view->Complete();
    view->Complete();
    // The view is already idle after the first Complete. If the repeated calls added it again, the
    // pool could later give one view to two callers.
    pool.Despawn(*view);
    EXPECT_EQ(pool.idleCount(typeid(Views::TextPopUpView)), 1);

    int owner = 0;
    auto* linked = pool.SpawnUnderMenu<Views::TextPopUpView>();
    EXPECT_EQ(linked, view);
    linked->SetLink(&owner);
    // The link finds the view among the active ones and returns it to the pool. Nothing active
    // carries that link afterwards, so the second call gives null.
    EXPECT_EQ(pool.Despawn(&owner), linked);
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(pool.Despawn(&owner), nullptr);
}

TEST_F(PopUpPoolTest, PopUpsDestroyedBehindThePoolsBackAreDropped) {
    auto* active = pool.SpawnUnderMenu<Views::TextPopUpView>();
    auto* idle = pool.SpawnUnderMenu<Views::TextPopUpView>();
    idle->Complete();
    // One view is destroyed while active and one while idle, both without telling the pool.
    // Neither may be counted or handed out again, so the next spawn has to make a new view.
    Engine::DestroyImmediate(active->sceneObject());
    Engine::DestroyImmediate(idle->sceneObject());
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(pool.idleCount(typeid(Views::TextPopUpView)), 0);
    auto* fresh = pool.SpawnUnderMenu<Views::TextPopUpView>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool.activeCount(), 1);
}

} // namespace
