/*
 * Drives the joystick through real touch events and checks what its presenter passes on to world
 * agents and to on-screen sticks. A test binds its agents, calls MakePresenter, then uses Down,
 * Drag and Up, which feed the touch catcher and run a frame with the controller's tick. Recording
 * agents share one journal, so the order of calls between agents can be compared, while the real
 * views are judged by their active state and knob position. Agents have to be bound before
 * MakePresenter, since starting the container builds the presenter from them.
 */
#include "foundation/test_support/CatcherCanvas.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/levels_economy/joystick/IJoystickAgent.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/levels_economy/joystick/JoystickSettings.h"
#include "framework/test_support/SaveFolderTest.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/joystick/FixedJoystickView.h"
#include "framework/ui/joystick/JoystickPresenter.h"
#include "framework/ui/joystick/JoystickView.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using OrvelCore::Game::GameSettings::JoystickSettings;
using OrvelCore::Game::Joystick::IFixedJoystickScreenAgent;
using OrvelCore::Game::Joystick::IFixedJoystickWorldAgent;
using OrvelCore::Game::Joystick::IJoystickAgent;
using OrvelCore::Game::Joystick::IJoystickScreenAgent;
using OrvelCore::Game::Joystick::IJoystickWorldAgent;
using OrvelCore::Game::Joystick::JoystickController;
using OrvelCore::Game::UI::FixedJoystickView;
using OrvelCore::Game::UI::JoystickPresenter;
using OrvelCore::Game::UI::JoystickView;
using ::testing::ElementsAre;

// Without the environment variable the path falls back to the working directory, so the settings
// are then found only when the tests start from the source folder.
std::filesystem::path SourceFolder() {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".");
}

// Agents that write what they are told into one journal, with their name.
struct Journal {
    // One list for several agents keeps the order in which they were called, which separate lists
    // would lose.
    std::vector<std::string> entries;
    void Add(const std::string& entry) { entries.push_back(entry); }
};

// Besides its journal entries it keeps the last direction and a count, for tests that check the
// value or the number of updates. The journal is held by reference and must outlive the agent.
class WorldAgent : public IJoystickWorldAgent {
public:
    WorldAgent(Journal& journal, std::string name)
        : _journal(journal)
        , _name(std::move(name)) {}
    void JoystickStartUsing() override { _journal.Add(_name + " start"); }
    void JoystickStopUsing() override { _journal.Add(_name + " stop"); }
    void UpdateJoystickDirection(Vector3 direction) override {
        last = direction;
        ++directions;
        _journal.Add(_name + " direction");
    }
    Vector3 last{0.0f};
    int directions = 0;

private:
    Journal& _journal;
    std::string _name;
};

// Position and direction get different entries, so a test can tell the placing of a stick from the
// moving of its knob.
class ScreenAgent : public IJoystickScreenAgent {
public:
    ScreenAgent(Journal& journal, std::string name)
        : _journal(journal)
        , _name(std::move(name)) {}
    void JoystickStartUsing() override { _journal.Add(_name + " start"); }
    void JoystickStopUsing() override { _journal.Add(_name + " stop"); }
    void UpdateJoystickPosition(Vector2) override { _journal.Add(_name + " position"); }
    void UpdateJoystickDirection(Vector2) override { _journal.Add(_name + " direction"); }

private:
    Journal& _journal;
    std::string _name;
};

// Counts directions and ignores start and stop, so the count shows whether the directions for its
// id reached it.
class FixedWorldAgent : public IFixedJoystickWorldAgent {
public:
    explicit FixedWorldAgent(std::string id)
        : _id(std::move(id)) {}
    std::string id() const override { return _id; }
    void JoystickStartUsing() override {}
    void JoystickStopUsing() override {}
    void UpdateJoystickDirection(Vector3) override { ++directions; }
    int directions = 0;

private:
    std::string _id;
};

// An 800 x 600 screen with the full-screen touch catcher, the shipped joystick settings, a HUD overlay
// canvas with a full-screen "Menus" rectangle for the views, and a joystick made as its context
// makes it. The presenter is made by a container from the agents bound so far, as installers bind
// them.
class JoystickPresenterTest : public FrameworkTesting::SaveFolderTest {
protected:
    JoystickPresenterTest()
        : SaveFolderTest("joystick-presenter") {
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        // The resource root is set before the settings are asked for, because the shipped settings
        // lie under it.
        Engine::Resources::SetRoot(SourceFolder() / "GameCore/Resources");
        const FoundationTesting::CatcherCanvas made = FoundationTesting::MakeCatcherCanvas();
        catcher = made.catcher;
        settings = JoystickSettings::def();
        // These values are written into the object that def() returned, and the tests change the
        // same object later through `settings`.
        settings->visibility = JoystickSettings::Visibility::Full;
        settings->offsetToEnable = 0.0f;
        Engine::SceneObject* hud = Engine::SceneObject::Create("Hud");
        hud->AddComponent<UI::RectTransform>();
        hudCanvas = hud->AddComponent<UI::Canvas>();
        hudCanvas->sortingOrder = 1;
        menus = FullScreen("Menus", hud);
        world.Step(0.1f);
    }
    // The screen and the resource root are static state that outlives the fixture, so they are put
    // back for the tests that follow.
    ~JoystickPresenterTest() override {
        Engine::Screen::Reset();
        Engine::Resources::SetRoot({});
    }

    Engine::SceneObject* FullScreen(const std::string& name, Engine::SceneObject* parent) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent->transform());
        UI::RectTransform& rect = UI::RectOf(*object);
        // Anchors at the parent's corners with no extra size make the rectangle exactly as large
        // as its parent, so points under it can be reckoned from the 800 x 600 screen.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    }
    // A rectangle of the size at the anchored position under the parent.
    UI::RectTransform* Rect(const std::string& name, Engine::SceneObject* parent, Vector2 size,
                            Vector2 at = Vector2(0.0f)) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent->transform());
        UI::RectTransform& rect = UI::RectOf(*object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        return &rect;
    }
    // The stick is left active, as an authored one could be; hiding it before the first touch is
    // the presenter's job.
    JoystickView* FloatingView() {
        UI::RectTransform* stick = Rect("Joystick", menus, {120, 120});
        UI::RectTransform* knob = Rect("Knob", stick->sceneObject(), {40, 40});
        auto* view = stick->sceneObject()->AddComponent<JoystickView>();
        view->_pointer = knob;
        return view;
    }
    // A fixed stick of 200 x 200 whose centre is at the screen point (150, 150).
    FixedJoystickView* FixedView(const std::string& id) {
        // The offset is taken from the centre of the menus, (400, 300): 400 - 250 = 150 and 300 -
        // 150 = 150. With a size of 200 the stick covers 50 to 250 on both axes.
        UI::RectTransform* stick = Rect("FixedJoystick", menus, {200, 200}, {-250, -150});
        auto* view = stick->sceneObject()->AddComponent<FixedJoystickView>();
        // The stick's own rectangle serves as the touch bounds, so a press at x = 600 is outside
        // them.
        view->_bounds = stick;
        view->_pointer = Rect("Knob", stick->sceneObject(), {40, 40});
        view->_id = id;
        return view;
    }
    // The contracts are named by the caller and T is deduced. The same instance is bound under
    // IJoystickAgent and the given contracts, and the order of the calls becomes the order of the
    // agents in the list.
    template <typename... Contracts, typename T>
    void BindAgent(T* agent) {
        container.Bind<IJoystickAgent, Contracts...>().FromInstance(agent);
    }
    // The controller gets its catcher before Construct, and is bound before Start because the
    // non-lazy presenter is built there. The fixture owns the controller and the container is
    // given a plain pointer, so a test calls this once, after its BindAgent calls.
    JoystickPresenter& MakePresenter() {
        joystick = std::make_unique<JoystickController>();
        joystick->eventCatcher = catcher;
        joystick->Construct();
        container.Bind<JoystickController>().FromInstance(joystick.get());
        container.Bind<JoystickPresenter>().AsSingle().NonLazy();
        container.Start();
        return container.Resolve<JoystickPresenter>();
    }
    // Down, Drag and Up each end with a frame, so by the time they return the controller has
    // ticked once on the new pointer state.
    void Down(Vector2 at) {
        UI::PointerEventData pointer = FoundationTesting::PointerAt(1, at);
        catcher->OnPointerDown(pointer);
        Frame();
    }
    void Drag(Vector2 to) {
        UI::PointerEventData pointer = FoundationTesting::PointerAt(1, to);
        catcher->OnDrag(pointer);
        Frame();
    }
    void Up(Vector2 at) {
        UI::PointerEventData pointer = FoundationTesting::PointerAt(1, at);
        catcher->OnPointerUp(pointer);
        Frame();
    }
    // A frame with the joystick's tick after it, as its container ticks it.
    void Frame() {
        world.Step(1.0f / 60.0f);
        joystick->Tick();
    }

    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after the other members declared here.
    Engine::World world;
    Di::Container container{"Scene"};
    FoundationTesting::EventCatcher* catcher = nullptr;
    JoystickSettings* settings = nullptr;
    UI::Canvas* hudCanvas = nullptr;
    Engine::SceneObject* menus = nullptr;
    std::unique_ptr<JoystickController> joystick;
    Journal journal;
};

TEST_F(JoystickPresenterTest, AtConstructionEveryAgentIsStoppedAndAnAuthoredActiveStickHidden) {
    WorldAgent walker(journal, "walker");
    JoystickView* floating = FloatingView();
    FixedJoystickView* fixed = FixedView("A");
    // The knob starts off centre, so finding it at the centre later shows that the stop at
    // construction moved it there.
    fixed->_pointer->SetAnchoredPosition({40, 0});
    BindAgent<IJoystickWorldAgent>(&walker);
    BindAgent<IJoystickScreenAgent>(floating);
    BindAgent<IFixedJoystickScreenAgent>(fixed);
    ASSERT_TRUE(floating->sceneObject()->activeSelf());

    MakePresenter();
    // The single entry also shows that no start and no direction are sent before a touch.
    EXPECT_THAT(journal.entries, ElementsAre("walker stop"));
    EXPECT_FALSE(floating->sceneObject()->activeSelf()) << "hidden before the first touch";
    // The knob glides home rather than jumping, so the check waits longer than the 0.3 s of its
    // return.
    world.RunFor(0.4f);
    EXPECT_EQ(fixed->_pointer->anchoredPosition(), Vector2(0.0f)) << "the fixed knob rests at the centre";
}

TEST_F(JoystickPresenterTest, ADownPlacesEachScreenAgentBeforeStartingItThenHandsOutDirectionsInListOrder) {
    ScreenAgent stick(journal, "stick");
    WorldAgent walker(journal, "walker");
    BindAgent<IJoystickScreenAgent>(&stick);
    BindAgent<IJoystickWorldAgent>(&walker);
    MakePresenter();
    // Drops the stop that each agent receives at construction, so the entries below come from the
    // touch alone.
    journal.entries.clear();

    Down({400, 300});
    Drag({420, 300});
    // The frames of Down and Drag may hand out more directions than the first pair, so only the
    // first five entries are compared, and the size is checked first to keep the range valid.
    ASSERT_GE(journal.entries.size(), 5u);
    const std::vector<std::string> first(journal.entries.begin(), journal.entries.begin() + 5);
    EXPECT_THAT(first, ElementsAre("stick position", "stick start", "walker start", "stick direction",
                                   "walker direction"));
    // A drag of 20 pixels gives half deflection; the test after this one drags 40 pixels and
    // expects 1.
    EXPECT_NEAR(walker.last.x, 0.5f, 1e-4f);
    journal.entries.clear();
    // No pointer event comes before this frame, so a finger held still must keep producing
    // directions.
    Frame();
    EXPECT_THAT(journal.entries, ElementsAre("stick direction", "walker direction")) << "every frame of use";
    journal.entries.clear();
    Up({420, 300});
    // Up runs a frame as well, so this also shows that no direction follows the stop.
    EXPECT_THAT(journal.entries, ElementsAre("stick stop", "walker stop"));
}

TEST_F(JoystickPresenterTest,
       WithUserVisibilityAndThePlayersSettingOffTheCharacterWalksButTheStickNeverShows) {
    settings->visibility = JoystickSettings::Visibility::User;
    OrvelCore::Game::SaveProperties::JoystickVisibilityByUserSaveProperty visibility;
    visibility.SetValue(false);
    WorldAgent walker(journal, "walker");
    JoystickView* floating = FloatingView();
    // The view reads the player's setting through this pointer, so changing the local property
    // later changes what the next press sees.
    floating->joystickVisibilityByUserSaveProperty = &visibility;
    BindAgent<IJoystickScreenAgent>(floating);
    BindAgent<IJoystickWorldAgent>(&walker);
    MakePresenter();

    Down({400, 300});
    for (int frame = 1; frame <= 5; ++frame) {
        // The drags go from 8 to 40 pixels in five steps. The stick is checked after each one, so
        // a single frame of showing would fail, and the last drag gives the full deflection
        // expected below.
        Drag({400.0f + 8.0f * static_cast<float>(frame), 300});
        EXPECT_FALSE(floating->sceneObject()->activeSelf());
    }
    EXPECT_GE(walker.directions, 5) << "the walker gets every direction";
    EXPECT_NEAR(walker.last.x, 1.0f, 1e-4f);
    Up({440, 300});

    // The setting is read at each start: switched back on, the next press shows the stick.
    visibility.SetValue(true);
    Down({400, 300});
    Drag({410, 300});
    EXPECT_TRUE(floating->sceneObject()->activeSelf());
    // The player's setting is still on here, so a hidden stick shows that None overrules it.
    settings->visibility = JoystickSettings::Visibility::None;
    Up({410, 300});
    Down({400, 300});
    Drag({410, 300});
    EXPECT_FALSE(floating->sceneObject()->activeSelf()) << "None never shows it";
}

TEST_F(JoystickPresenterTest, APressOutsideAFixedViewsBoundsMovesNeitherItsKnobNorTheWorldAgentsOfItsId) {
    FixedJoystickView* fixed = FixedView("boat");
    FixedWorldAgent boat("boat");
    FixedWorldAgent other("other");
    WorldAgent walker(journal, "walker");
    BindAgent<IFixedJoystickScreenAgent>(fixed);
    BindAgent<IFixedJoystickWorldAgent>(&boat);
    BindAgent<IFixedJoystickWorldAgent>(&other);
    BindAgent<IJoystickWorldAgent>(&walker);
    MakePresenter();

    // x = 600 lies outside the stick's range of 50 to 250, so the whole gesture belongs to no
    // fixed stick, though the walker still follows it.
    Down({600, 300});
    Drag({620, 300});
    EXPECT_EQ(fixed->_pointer->anchoredPosition(), Vector2(0.0f));
    EXPECT_EQ(boat.directions, 0);
    EXPECT_GT(walker.directions, 0) << "world agents without an id keep getting the direction";
    Up({620, 300});

    // This press is at the stick's centre, and the 20 pixel drag moves the knob by half the
    // radius.
    Down({150, 150});
    Drag({170, 150});
    const Vector2 knob = fixed->_pointer->anchoredPosition();
    EXPECT_NEAR(knob.x, 0.5f * settings->radius, 1e-3f);
    EXPECT_GT(boat.directions, 0) << "inside, the world agents of its id follow";
    EXPECT_EQ(other.directions, 0) << "a fixed world agent of another id gets nothing";
}

TEST_F(JoystickPresenterTest, AReleaseAtFullDeflectionBringsTheFixedKnobHomeInThreeTenthsOfASecond) {
    FixedJoystickView* fixed = FixedView("A");
    BindAgent<IFixedJoystickScreenAgent>(fixed);
    MakePresenter();
    // Lets the return started at construction run out, so that it cannot mix with the one measured
    // below.
    world.RunFor(0.4f);
    Down({150, 150});
    // The drag is 100 pixels long but the knob stops at the radius, which makes the return start
    // from the greatest distance.
    Drag({150, 250});
    EXPECT_NEAR(fixed->_pointer->anchoredPosition().y, settings->radius, 1e-3f);

    Up({150, 250});
    // Up has already run one frame, so this is about 0.17 s into the return and the knob must be
    // strictly between its two ends.
    world.RunFor(0.15f);
    const float halfway = fixed->_pointer->anchoredPosition().y;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, settings->radius);
    // The total is now 1/60 + 0.15 + 0.17, about 0.34 s, just past the 0.3 s return, so the knob
    // must rest exactly at zero.
    world.RunFor(0.17f);
    EXPECT_EQ(fixed->_pointer->anchoredPosition(), Vector2(0.0f));
}

TEST_F(JoystickPresenterTest, TheFloatingStickGoesToTheDownPointThroughItsCanvasCameraNotTheMainCamera) {
    // A main camera looking elsewhere must not matter to the overlay canvas.
    Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    eye->transform()->SetPosition({0, 9, -7});
    JoystickView* floating = FloatingView();
    BindAgent<IJoystickScreenAgent>(floating);
    MakePresenter();

    Down({200, 150});
    Drag({200, 190});
    EXPECT_TRUE(floating->sceneObject()->activeSelf());
    // On an overlay canvas world positions are screen pixels, so the position can be compared with
    // the touch point directly. The 40 pixel drag then puts the knob at the full radius.
    EXPECT_NEAR(floating->transform()->position().x, 200.0f, 1e-3f);
    EXPECT_NEAR(floating->transform()->position().y, 150.0f, 1e-3f);
    EXPECT_NEAR(floating->_pointer->anchoredPosition().y, settings->radius, 1e-3f);
    Up({200, 190});
    EXPECT_FALSE(floating->sceneObject()->activeSelf());

    // On a canvas drawn by a camera the point is found on that canvas's plane.
    Engine::SceneObject* uiEye = Engine::SceneObject::Create("UI Camera");
    Engine::Camera* uiCamera = uiEye->AddComponent<Engine::Camera>();
    hudCanvas->renderMode = UI::RenderMode::ScreenSpaceCamera;
    hudCanvas->worldCamera = uiCamera;
    hudCanvas->planeDistance = 10.0f;
    // The canvas gets a frame to take up its new render mode and camera before the press is
    // converted.
    world.Step(1.0f / 60.0f);
    Down({600, 450});
    Drag({600, 470});
    // World units no longer equal pixels here, so the stick's position is projected back through
    // the canvas camera and compared on the screen, with a wider tolerance for the round trip.
    const Vector3 seen = uiCamera->WorldToScreenPoint(floating->transform()->position());
    EXPECT_NEAR(seen.x, 600.0f, 0.05f);
    EXPECT_NEAR(seen.y, 450.0f, 0.05f);
}

TEST_F(JoystickPresenterTest, ADownPointOffItsParentsPlaneIsLoggedAndTheStickStaysPut) {
    Engine::SceneObject* uiEye = Engine::SceneObject::Create("UI Camera");
    Engine::Camera* uiCamera = uiEye->AddComponent<Engine::Camera>();
    hudCanvas->renderMode = UI::RenderMode::ScreenSpaceCamera;
    hudCanvas->worldCamera = uiCamera;
    world.Step(1.0f / 60.0f);
    JoystickView* floating = FloatingView();
    // A position other than the origin, so that a failed conversion that reset the stick to zero
    // would be noticed.
    floating->transform()->SetLocalPosition({5, 6, 0});
    // Turned edge-on to the camera, the parent's plane meets no ray.
    menus->transform()->SetLocalRotation(Engine::Quaternion::Euler({0, 90, 0}));
    Log::Capture capture;
    // The view is called directly, without a presenter, so the one error counted below comes from
    // this conversion.
    floating->UpdateJoystickPosition({100, 100});
    EXPECT_EQ(capture.Count(Log::Level::Error), 1u);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Can't transform to local point."));
    EXPECT_EQ(floating->transform()->localPosition(), Vector3(5, 6, 0));
}

} // namespace
