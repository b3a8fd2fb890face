/*
 * Checks menus, a level timer, a hint and a generated sight mesh. The menus and the hint are
 * driven by state switches sent over the scene hub, which they join when injected, so their fields
 * are set before Inject. Fades need world time, so a test sends a signal, runs for part or all of
 * a fade and then reads the alpha, the active flag or the shared journal.
 */
#include "WindowFixture.h"

#include "foundation/declarations/OVSgnl.h"
#include "foundation/ui/UiSfxPlayers.h"
#include "framework/kernel/states/State.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/views/LevelTimer.h"
#include "framework/ui/views/SightGenerator.h"
#include "framework/ui/views/SmallViews.h"
#include "framework/ui/windows/MenuWindows.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/log/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"

#include <gmock/gmock.h>

namespace {

namespace Views = OrvelCore::Game::UI;
using Switch = OrvelCore::Game::Misc::OVSgnl::StateMachineSignals::Switch;

// Carries just an id, which is what the views compare with their configured state names.
class NamedState : public OrvelCore::Game::States::State {
public:
    explicit NamedState(std::string name)
        : _name(std::move(name)) {}
    std::string id() const override { return _name; }

private:
    std::string _name;
};

// The running level, bound as its installer binds it, talking on the scene hub.
class MenuTest : public WindowsTest::WindowFixture {
protected:
    MenuTest() {
        level = Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
        // The level shares the fixture's hub, so its restart signal arrives where the test
        // listens.
        level->hub = &hub;
        container.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
    }

    Views::GameplayUIMenuWindow& MakeGameplayMenu(const std::string& show = "Play",
                                                  const std::string& hide = "End",
                                                  UI::Button* restart = nullptr) {
        Engine::SceneObject* object = MakeUiObject("GameplayMenu");
        auto* menu = object->AddComponent<Views::GameplayUIMenuWindow>();
        menu->_showAtState = show;
        menu->_hideAtState = hide;
        menu->_btnRestart = restart;
        // The menu is inactive before it is injected, so a later show has to activate the object
        // itself, and the menu must hear state switches while inactive.
        object->SetActive(false);
        Inject(*object);
        return *menu;
    }
    void SwitchTo(const std::string& name) {
        // The state lives only for this dispatch, so a listener must not keep the pointer.
        NamedState state(name);
        hub.Get<Switch>().Dispatch(&state);
    }
    float Alpha(Engine::SceneObject& object) { return object.GetComponent<UI::CanvasGroup>()->alpha; }

    OrvelCore::Game::Levels::Level* level = nullptr;
};

TEST_F(MenuTest, TheGameplayMenuFollowsTheStatesAndIsActiveFromItsFadesFirstFrame) {
    Log::Capture log;
    Views::GameplayUIMenuWindow& menu = MakeGameplayMenu();
    Engine::SceneObject& object = *menu.sceneObject();
    EXPECT_TRUE(log.Contains(Log::Level::Info, "GameplayMenuWindow Start"));
    EXPECT_EQ(Alpha(object), 0.0f);

    SwitchTo("Play");
    EXPECT_TRUE(log.Contains(Log::Level::Info, "GameplayMenuWindow Show"));
    world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(object.activeSelf());
    // Two frames into the fade the object is already active while its alpha is still low, so it
    // was not activated at the fade's end.
    EXPECT_LT(Alpha(object), 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Alpha(object), 1.0f);

    // A state that matches neither name comes first, and then the hide state must still work.
    SwitchTo("Other");
    SwitchTo("End");
    EXPECT_TRUE(log.Contains(Log::Level::Info, "GameplayMenuWindow Hide"));
    Run(0.55f);
    EXPECT_FALSE(object.activeSelf());
    // The in-play menu dispatches no window signals.
    EXPECT_EQ(Count("hub show start"), 0);
    EXPECT_EQ(Count("hub hide start"), 0);
}

TEST_F(MenuTest, AHideThenAShowWithinTheFadeLeavesTheMenuShown) {
    Views::GameplayUIMenuWindow& menu = MakeGameplayMenu();
    SwitchTo("Play");
    Run(0.6f);
    SwitchTo("End");
    Run(0.2f);
    SwitchTo("Play");
    // Long enough for the interrupted hide to have ended too; if its completion were still
    // pending, it would switch the menu off after the show.
    Run(1.0f);
    EXPECT_TRUE(menu.sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*menu.sceneObject()), 1.0f);
}

// When one state is configured for both, showing wins over hiding.
TEST_F(MenuTest, EqualStatesShow) {
    Views::GameplayUIMenuWindow& menu = MakeGameplayMenu("Play", "Play");
    SwitchTo("Play");
    Run(0.6f);
    EXPECT_TRUE(menu.sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*menu.sceneObject()), 1.0f);
}

// Writes to the same journal as the level's restart signal, so the order of restart and sound can
// be checked.
class ClickSound : public OrvelCore::Game::UI::IButtonUiClickSfxPlayer {
public:
    explicit ClickSound(std::vector<std::string>& journal)
        : _journal(journal) {}
    void Play() override { _journal.push_back("click sound"); }

private:
    std::vector<std::string>& _journal;
};

TEST_F(MenuTest, TheRestartButtonRestartsTheRunningLevelThenPlaysTheClickSound) {
    using Restart = OrvelCore::Game::Misc::OVSgnl::LevelSignals::Restart;
    hub.Get<Restart>().On([this](OrvelCore::Game::Levels::Level* restarted) {
        journal.push_back(restarted == level ? "level restart" : "other restart");
    });
    ClickSound sound(journal);
    container.Bind<OrvelCore::Game::UI::IButtonUiClickSfxPlayer>().FromInstance(&sound);
    auto* button = MakeUiObject("Restart")->AddComponent<UI::Button>();
    MakeGameplayMenu("Play", "End", button);
    journal.clear();

    button->onClick.Invoke();
    // A second press must do the same again, so the button's listener is not used up by the first.
    button->onClick.Invoke();
    EXPECT_THAT(journal,
                testing::ElementsAre("level restart", "click sound", "level restart", "click sound"));

    // Without a level left (its scene gone) the button only sounds.
    journal.clear();
    Engine::DestroyImmediate(level->sceneObject());
    button->onClick.Invoke();
    EXPECT_THAT(journal, testing::ElementsAre("click sound"));
}

TEST_F(MenuTest, TheLevelStartMenuHidesOnceDispatchingAtOnceAndIsGoneASecondAfterItsFade) {
    Engine::SceneObject* object = MakeUiObject("LevelStart");
    auto* menu = object->AddComponent<Views::LevelStartUIMenuWindow>();
    menu->_activeAtStart = true;
    Watch(*menu);
    Inject(*object);
    // The reference reads as null once the object is destroyed, so it can be tested later where a
    // plain pointer could not.
    const Engine::Ref<Engine::SceneObject> held(object);
    EXPECT_TRUE(menu->shown());
    EXPECT_THROW(menu->Show(0.0f), std::logic_error);

    journal.clear();
    menu->Hide(0.0f);
    // The second call must add nothing: the journal holds one pair of start entries, written
    // before any frame has run.
    menu->Hide(0.0f);
    EXPECT_THAT(journal, testing::ElementsAre("hide start", "hub hide start"));
    EXPECT_FALSE(object->GetComponent<UI::CanvasGroup>()->blocksRaycasts);
    // The fade has ended and reported once, but the object lives on until about a second later.
    Run(0.8f);
    EXPECT_EQ(Count("hide complete"), 1);
    EXPECT_NE(held, nullptr);
    Run(1.05f);
    EXPECT_EQ(held, nullptr);
}

TEST_F(MenuTest, TheLevelTimerShowsMinutesAndSecondsAndWarnsOnOddSecondsFromFive) {
    // Minutes wrap at the hour: 3665 s is 61 min 5 s and shows as 01:05, the same as 65 s.
    const std::pair<int, const char*> texts[] = {{65, "01:05"}, {3665, "01:05"}, {0, "00:00"}, {59, "00:59"}};
    for (const auto& [seconds, text] : texts) {
        EXPECT_EQ(Views::LevelTimer::Text(seconds), text);
    }
    Engine::SceneObject* object = MakeUiObject("Timer");
    auto* timer = object->AddComponent<Views::LevelTimer>();
    timer->_txtTimer = MakeUiObject("Text", object)->AddComponent<UI::Text>();
    const Engine::Color normal = timer->_normalColor;
    const Engine::Color warning = timer->_warningColor;
    int completions = 0;
    timer->onComplete().On([&completions] { ++completions; });
    // Negative time is stored as 0, and running from 0 does not report a completion.
    timer->SetSec(-4);
    EXPECT_EQ(timer->sec(), 0);
    timer->Run();
    Run(1.5f);
    EXPECT_EQ(completions, 0);

    timer->SetSec(6);
    EXPECT_EQ(timer->_txtTimer->text(), "00:06");
    timer->Run();
    // Indexed by 5 - second, so the colours run from second 5 down to 0: odd seconds warn, and
    // even ones, 0 included, are normal.
    const Engine::Color expected[] = {warning, normal, warning, normal, warning, normal};
    for (int second = 5; second >= 0; --second) {
        Run(1.0f);
        EXPECT_EQ(timer->sec(), second);
        EXPECT_EQ(timer->_txtTimer->color(), expected[5 - second]) << second;
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(MenuTest, HintViewsGoOnTheirStateAndDropTheirSubscriptionWhenDestroyed) {
    Engine::SceneObject* object = MakeUiObject("Hint");
    auto* hint = object->AddComponent<Views::DeactivateHintViewOnState>();
    hint->_state = "Play";
    Inject(*object);
    const Engine::Ref<Engine::SceneObject> held(object);
    hint->canvasGroup()->alpha = 0.2f;
    // A state other than the hint's own must leave it alone, even after the length of a fade.
    SwitchTo("End");
    Run(0.6f);
    EXPECT_NE(held, nullptr);
    SwitchTo("Play");
    Run(0.6f);
    EXPECT_EQ(held, nullptr);
    // No listener is left on the signal, so a later switch cannot reach the destroyed hint.
    EXPECT_EQ(hub.Get<Switch>().count(), 0);
}

TEST_F(MenuTest, TheSightMeshIsAFanOfItsIterations) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Eye");
    auto* sight = object->AddComponent<Views::SightGenerator>();
    sight->Generate();
    ASSERT_NE(sight->mesh(), nullptr);
    // The 14 vertices are the centre and 13 rim points. These enclose 12 triangles of 3 indices
    // each, 36 in total, and vertex 7 is the middle of rim vertices 1 to 13.
    EXPECT_EQ(sight->mesh()->vertexCount(), 14);
    EXPECT_EQ(sight->mesh()->triangles().size(), 36u);
    EXPECT_EQ(sight->mesh()->vertices()[0], Engine::Vector3(0.0f));
    // The middle ray points straight ahead at the full radius.
    EXPECT_NEAR(sight->mesh()->vertices()[7].z, 5.0f, 1e-4f);
    EXPECT_NE(Engine::FindObjectsOfType<Engine::MeshFilter>().size(), 0u);
}

} // namespace
