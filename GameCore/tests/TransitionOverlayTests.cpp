/*
 * Drives the two shipped screen overlays and their manager, and checks the order of their signals,
 * their timing and what ends up on screen. In TransitionOverlayTest, Make copies a template,
 * initialises it and journals its signals, Run lets time pass, and Covers and Uncovered read the
 * state of either look. Timings come from the global config in the settings asset, so several
 * waits are computed from it. TransitionOverlayPicture puts one look under the manager's canvas
 * and reads the pixels of a drawn frame.
 */
#include "GameCore/startup/GameStartUp.h"
#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/config/TransitionOverlayDataConfig.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/ui/transition/CutoutMaskTO.h"
#include "framework/ui/transition/SimpleBlackoutTO.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/render/test_support/OffscreenView.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/rect/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game;
using OrvelCore::Game::UI::CutoutMaskTO;
using OrvelCore::Game::UI::SimpleBlackoutTO;
using OrvelCore::Game::UI::TransitionOverlay;
using OrvelCore::Game::UI::TransitionOverlayManager;
using ::testing::ElementsAre;
namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;

constexpr const char* BlackoutTemplate = "UI/Transition/SimpleBlackoutTO";
constexpr const char* CutoutTemplate = "UI/Transition/CutoutMaskTO";

// The shipped overlay looks and their manager, over the game's authored data and settings, with a
// journal of each overlay's four signals.
class TransitionOverlayTest : public ::testing::Test {
protected:
    TransitionOverlayTest() {
        // The types are registered without a full start-up; they have to be known before a
        // template or the settings are loaded.
        GameCore::RegisterTypes();
        Engine::Assets::SetRoot(GameCore::AuthoredDataFolder());
        Engine::Resources::SetRoot({});
    }
    ~TransitionOverlayTest() override {
        // The time scale is process-wide, and a test that stops at a failed assertion while paused
        // would leave it at 0 for the next one.
        Engine::Time::SetTimeScale(1.0f);
        world.Shutdown();
        // Tweens live in a shared runner outside the world, so shutting the world down is not
        // relied on to end them.
        Tween::Runner::shared().KillAll();
        Levels::LevelManager::ResetInstance();
        // Loaded assets are shared, and one test changes the global config in place. Unloading
        // makes the next test read the authored values again.
        Engine::Assets::UnloadAll();
        Engine::Assets::SetRoot({});
    }

    // A copy of the look's template, initialised as its manager does, with its signals journaled under
    // the name.
    TransitionOverlay* Make(const std::string& path, const std::string& name) {
        Engine::Template* source = Engine::Assets::Load<Engine::Template>(path).get();
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded here and null is returned; the tests assert on the result.
        EXPECT_NE(source, nullptr) << path;
        if (source == nullptr) {
            return nullptr;
        }
        Engine::SceneObject* copy = Engine::Instantiate(*source);
        auto* overlay = copy->GetComponent<TransitionOverlay>();
        EXPECT_NE(overlay, nullptr) << path;
        if (overlay != nullptr) {
            // Initialising comes before watching, so signals raised while it sets itself up would
            // not reach the journal.
            overlay->Initialize();
            Watch(*overlay, name);
        }
        return overlay;
    }

    // The lambdas outlive this call, so each keeps its own copy of the name.
    void Watch(TransitionOverlay& overlay, const std::string& name) {
        overlay.onShowStart().On([this, name] { journal.push_back(name + " show start"); });
        overlay.onShowComplete().On([this, name] { journal.push_back(name + " show complete"); });
        overlay.onHideStart().On([this, name] { journal.push_back(name + " hide start"); });
        overlay.onHideComplete().On([this, name] { journal.push_back(name + " hide complete"); });
    }

    // Counts exact matches, which suits tests with several overlays whose relative order doesn't
    // matter.
    int Count(const std::string& entry) const {
        int count = 0;
        for (const std::string& item : journal) {
            count += item == entry ? 1 : 0;
        }
        return count;
    }

    // Whether the look covers the whole screen: the black cover at alpha 1, or the hole closed.
    static bool Covers(TransitionOverlay& overlay) {
        // The pointer cast gives null for the other look and falls through. The reference cast
        // below throws std::bad_cast for a third kind, so a new look has to be added here and in
        // Uncovered.
        if (auto* blackout = dynamic_cast<SimpleBlackoutTO*>(&overlay)) {
            return blackout->_overlay->alpha == 1.0f;
        }
        auto& cutout = dynamic_cast<CutoutMaskTO&>(overlay);
        return cutout.size() == 0.0f && cutout._mask->sizeDelta() == Engine::Vector2(0, 0) &&
               cutout._canvasGroup->alpha == 1.0f;
    }
    // Not the opposite of Covers: halfway through a fade or with a half-open hole both return
    // false. For the cut-out the hole must have reached its full hide size.
    static bool Uncovered(TransitionOverlay& overlay) {
        if (auto* blackout = dynamic_cast<SimpleBlackoutTO*>(&overlay)) {
            return blackout->_overlay->alpha == 0.0f;
        }
        auto& cutout = dynamic_cast<CutoutMaskTO&>(overlay);
        return cutout.size() == cutout._hideSize &&
               cutout._mask->sizeDelta() == Engine::Vector2(cutout._hideSize, cutout._hideSize);
    }

    // Frames of 1/60 s until `seconds` more have passed.
    void Run(float seconds) { world.RunFor(seconds); }

    // Returns the config inside the shared settings asset, not a copy, so a change made to it is
    // seen by everything that reads it.
    const Configs::DataConfigs::TransitionOverlayDataConfig& globalConfig() {
        return *GameSettings::GameCoreSettings::def()->transitionOverlay.overlayConfig.get();
    }

    Engine::World world;
    std::vector<std::string> journal;
};

TEST_F(TransitionOverlayTest, TheShippedSettingsNameTheBlackFadeAndTheirTiming) {
    const GameSettings::GameCoreSettings* settings = GameSettings::GameCoreSettings::def();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->transitionOverlay.overlayConfig.get(), nullptr);
    Engine::Template* overlay = settings->transitionOverlay.overlayTemplate.get();
    ASSERT_NE(overlay, nullptr);
    // Loading a path again gives the same asset object, so comparing pointers shows that the
    // settings name this very template.
    EXPECT_EQ(overlay, Engine::Assets::Load<Engine::Template>(BlackoutTemplate).get());
}

// Both looks: covered from the start, uncovered by a hide and covered again by a show, on real time
// while the game is paused, each signal once and in order.
TEST_F(TransitionOverlayTest, BothLooksStartCoveredAndRunOnUnscaledTimeWhilePaused) {
    for (const char* path : {BlackoutTemplate, CutoutTemplate}) {
        SCOPED_TRACE(path);
        // Both looks run in one test and share the fixture's journal, so the first one's entries
        // are dropped.
        journal.clear();
        TransitionOverlay* overlay = Make(path, "o");
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->sceneObject()->activeSelf());
        EXPECT_TRUE(Covers(*overlay));
        EXPECT_FALSE(overlay->IsUseOwnConfig());
        // At time scale 0 scaled time stands still, so an overlay that ran on it would make no
        // progress in the waits below.
        Engine::Time::SetTimeScale(0.0f);

        const auto& timing = globalConfig();
        overlay->Hide();
        // Stops 0.05 s before the hide is due to end, and the next wait of 0.1 s carries it 0.05 s
        // past. So completion is caught neither early nor late, give or take that margin.
        Run(timing.hideDelay + timing.hideDuration - 0.05f);
        EXPECT_THAT(journal, ElementsAre("o hide start"));
        EXPECT_FALSE(Covers(*overlay));
        Run(0.1f);
        EXPECT_THAT(journal, ElementsAre("o hide start", "o hide complete"));
        EXPECT_TRUE(Uncovered(*overlay));
        // A finished hide switches the object off, which also stops it from being drawn; Show has
        // to switch it on again.
        EXPECT_FALSE(overlay->active());
        EXPECT_FALSE(overlay->sceneObject()->activeSelf());

        overlay->Show();
        EXPECT_TRUE(overlay->active());
        EXPECT_TRUE(overlay->sceneObject()->activeSelf());
        Run(timing.showDelay + timing.showDuration + 0.05f);
        EXPECT_THAT(journal,
                    ElementsAre("o hide start", "o hide complete", "o show start", "o show complete"));
        EXPECT_TRUE(Covers(*overlay));
        EXPECT_TRUE(overlay->active());
        // Back to normal before the second look is made, so that both start under the same
        // conditions.
        Engine::Time::SetTimeScale(1.0f);
    }
}

// Without their own config the looks read the global one at each show or hide, so changing it
// retimes all of them; one with its own config keeps it.
TEST_F(TransitionOverlayTest, TheGlobalConfigTimesEveryOverlayWithoutItsOwn) {
    // The accessor is const, and this test changes the shared asset on purpose. The shipped values
    // are saved first and written back at the end.
    auto& global = const_cast<Configs::DataConfigs::TransitionOverlayDataConfig&>(globalConfig());
    const float shippedDelay = global.hideDelay;
    const float shippedDuration = global.hideDuration;
    // A 2 s hide against the global 0.1 s, far enough apart for one wait to separate the two
    // groups.
    Configs::DataConfigs::TransitionOverlayDataConfig own;
    own.hideDelay = 0.0f;
    own.hideDuration = 2.0f;

    TransitionOverlay* blackout = Make(BlackoutTemplate, "blackout");
    TransitionOverlay* cutout = Make(CutoutTemplate, "cutout");
    TransitionOverlay* ownBlackout = Make(BlackoutTemplate, "own blackout");
    TransitionOverlay* ownCutout = Make(CutoutTemplate, "own cutout");
    ASSERT_TRUE(blackout && cutout && ownBlackout && ownCutout);
    for (TransitionOverlay* overlay : {ownBlackout, ownCutout}) {
        // The flag and the reference are set after initialisation, and config() already answers
        // with the new one, so the choice is made on asking.
        overlay->_useOwnConfig = true;
        overlay->_config = Configs::AssetRef<Configs::DataConfigs::TransitionOverlayDataConfig>(&own);
        EXPECT_EQ(overlay->config(), &own);
    }
    EXPECT_EQ(blackout->config(), &global);

    // Changed after all four overlays were made: a look that had copied its timing while
    // initialising would still use the shipped one and fail the counts.
    global.hideDelay = 0.0f;
    global.hideDuration = 0.1f;
    for (TransitionOverlay* overlay : {blackout, cutout, ownBlackout, ownCutout}) {
        overlay->Hide();
    }
    // After 0.2 s the 0.1 s hides are done and the 2 s ones are not; at 2.2 s in total those are
    // done as well. A count of 1 also shows that completion isn't reported twice.
    Run(0.2f);
    EXPECT_EQ(Count("blackout hide complete"), 1);
    EXPECT_EQ(Count("cutout hide complete"), 1);
    EXPECT_EQ(Count("own blackout hide complete"), 0);
    EXPECT_EQ(Count("own cutout hide complete"), 0);
    Run(2.0f);
    EXPECT_EQ(Count("own blackout hide complete"), 1);
    EXPECT_EQ(Count("own cutout hide complete"), 1);
    global.hideDelay = shippedDelay;
    global.hideDuration = shippedDuration;
}

// A show while a hide is under way (a reload asked for as the overlay uncovers) ends covered: the
// hide is killed, so it neither uncovers the screen later nor reports itself complete.
TEST_F(TransitionOverlayTest, AShowDuringAHideEndsCovered) {
    for (const char* path : {BlackoutTemplate, CutoutTemplate}) {
        SCOPED_TRACE(path);
        journal.clear();
        TransitionOverlay* overlay = Make(path, "o");
        ASSERT_NE(overlay, nullptr);
        const auto& timing = globalConfig();
        overlay->Hide();
        // Halfway through the hide proper, past its delay, so the screen is already partly
        // uncovered when Show comes.
        Run(timing.hideDelay + timing.hideDuration / 2.0f);
        EXPECT_FALSE(Covers(*overlay));
        overlay->Show();
        // Half of the hide's duration was left, and this waits longer than that. A hide that had
        // survived would have completed by now and put its entry in the journal.
        Run(timing.hideDelay + timing.hideDuration + timing.showDuration);
        EXPECT_THAT(journal, ElementsAre("o hide start", "o show start", "o show complete"));
        EXPECT_TRUE(Covers(*overlay));
        EXPECT_TRUE(overlay->active());
        EXPECT_TRUE(overlay->sceneObject()->activeSelf());
    }
}

TEST_F(TransitionOverlayTest, TheCutOutGrowsItsHoleAroundItsPivotToTheHideSize) {
    // The cast of a null result from Make is null too, so the assertion below covers both a failed
    // load and a wrong class.
    auto* cutout = dynamic_cast<CutoutMaskTO*>(Make(CutoutTemplate, "cutout"));
    ASSERT_NE(cutout, nullptr);
    // Taken before the hide, to show that the hole grows around a fixed point and doesn't drift.
    const Engine::Vector3 centre = cutout->_mask->sceneObject()->transform()->position();
    const auto& timing = globalConfig();
    cutout->Hide();
    Run(timing.hideDelay + timing.hideDuration / 2.0f);
    EXPECT_GT(cutout->size(), 0.0f);
    EXPECT_LT(cutout->size(), cutout->_hideSize);
    // Width and height follow one number, so the mask stays square as it opens.
    EXPECT_FLOAT_EQ(cutout->_mask->width(), cutout->size());
    EXPECT_FLOAT_EQ(cutout->_mask->height(), cutout->size());
    EXPECT_EQ(cutout->_mask->sceneObject()->transform()->position(), centre);
    // Half the duration would be enough; the full one makes sure that the last step has been
    // taken.
    Run(timing.hideDuration);
    // The diagonal of a 1080 x 1920 canvas is about 2203 units, so a hole 2400 across clears the
    // corners even if it is round.
    EXPECT_EQ(cutout->size(), 2400.0f);
}

// The manager's template: its own canvas above every other, the shipped look made under its middle
// container and covering until the level run last becomes ready; only that level's hub hears the
// overlay.
TEST_F(TransitionOverlayTest, TheManagerCoversUntilTheLastRunLevelIsReady) {
    Engine::Template* source =
        Engine::Assets::Load<Engine::Template>("UI/Transition/TransitionOverlayManager").get();
    ASSERT_NE(source, nullptr);
    auto* manager = Engine::TemplateOf<TransitionOverlayManager>(source).Instantiate(nullptr);
    ASSERT_NE(manager, nullptr);
    manager->Construct();
    // The leading colons are needed: the using directive above also brings in OrvelCore::Game::UI,
    // which makes a plain UI ambiguous.
    const auto* canvas = manager->sceneObject()->GetComponent<::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 3000);
    ASSERT_NE(manager->belowContainer(), nullptr);
    ASSERT_NE(manager->aboveContainer(), nullptr);
    auto* overlay = dynamic_cast<SimpleBlackoutTO*>(manager->overlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->sceneObject()->transform()->parent(), manager->_container.get());
    EXPECT_TRUE(Covers(*overlay));

    OrvelSignals::SignalHub firstHub{"First"};
    OrvelSignals::SignalHub secondHub{"Second"};
    auto makeLevel = [](const char* name, OrvelSignals::SignalHub& hub) {
        auto* level = Engine::SceneObject::Create(name)->AddComponent<Levels::Level>();
        // The hub is set by hand, as these levels are bare objects with nothing around them to
        // supply one.
        level->hub = &hub;
        return level;
    };
    Levels::Level* first = makeLevel("First", firstHub);
    Levels::Level* second = makeLevel("Second", secondHub);
    for (auto [hub, name] : {std::pair{&firstHub, "first"}, std::pair{&secondHub, "second"}}) {
        // Both hubs are journaled under different names, so a signal sent to the wrong level would
        // show. The init capture makes an owned string, since the lambda outlives this loop.
        hub->Get<OVSgnl::ITransitionOverlaySignals::HideStart>().On(
            [this, name = std::string(name)] { journal.push_back(name + " hide start"); });
        hub->Get<OVSgnl::ITransitionOverlaySignals::HideComplete>().On(
            [this, name = std::string(name)] { journal.push_back(name + " hide complete"); });
    }
    Levels::LevelManager::onLevelRun().Dispatch(first);
    Levels::LevelManager::onLevelRun().Dispatch(second); // before the first became ready
    // Neither level is ready yet, so the overlay must still cover after a full second.
    Run(1.0f);
    EXPECT_TRUE(Covers(*overlay));
    // Just the second level reports ready, and that alone uncovers the screen: the first was
    // replaced when the second ran.
    second->OnReady();
    Run(1.0f);
    EXPECT_THAT(journal, ElementsAre("second hide start", "second hide complete"));
    EXPECT_FALSE(overlay->sceneObject()->activeSelf());
    // The hubs are locals of this test and the world outlives them, so the manager is destroyed
    // here while they still exist.
    Engine::DestroyImmediate(manager->sceneObject());
}

// The looks drawn off screen at 540 x 960 over a sea-blue clear colour, under the manager's canvas.
class TransitionOverlayPicture : public TransitionOverlayTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    inline static const Engine::Color kSea{0.1f, 0.45f, 0.6f, 1.0f};

    // Builds the manager for its canvas and container, then swaps its overlay for the requested
    // look. Use the returned pointer from then on, as the overlay the manager made is destroyed
    // here.
    TransitionOverlay* Place(const char* path) {
        Engine::Template* source =
            Engine::Assets::Load<Engine::Template>("UI/Transition/TransitionOverlayManager").get();
        EXPECT_NE(source, nullptr);
        if (source == nullptr) {
            return nullptr;
        }
        manager = Engine::TemplateOf<TransitionOverlayManager>(source).Instantiate(nullptr);
        // The manager's own overlay covers the screen in black from the start, so left in place it
        // would hide the look under test.
        Engine::DestroyImmediate(manager->overlay()->sceneObject());
        Engine::Template* look = Engine::Assets::Load<Engine::Template>(path).get();
        auto* overlay = Engine::TemplateOf<TransitionOverlay>(look).Instantiate(manager->_container.get());
        overlay->Initialize();
        return overlay;
    }
    // Keeps the frame for At, so it has to be called before pixels are read and again after the
    // scene has changed.
    void Draw(const std::string& name) { picture = offscreen.Draw(name); }
    // The pixel at the screen point (pixels from the bottom left).
    Engine::Color At(int x, int y) const { return picture->GetPixel(x, y); }
    // Looks at colour alone, with a little room per channel for rounding. The sea colour's green
    // of 0.45 is far outside it, so the two checks can't both hold.
    static bool IsBlack(const Engine::Color& c) { return c.r < 0.02f && c.g < 0.02f && c.b < 0.02f; }
    static bool IsSea(const Engine::Color& c) {
        return std::abs(c.r - kSea.r) + std::abs(c.g - kSea.g) + std::abs(c.b - kSea.b) < 0.05f;
    }

    // Needs the base class's world, which is constructed before this member.
    RenderTesting::OffscreenView offscreen{world, kWidth, kHeight, kSea};
    TransitionOverlayManager* manager = nullptr;
    std::unique_ptr<Engine::Texture2D> picture;
};

TEST_F(TransitionOverlayPicture, TheOverlayIsBlackAtFirst) {
    TransitionOverlay* overlay = Place(BlackoutTemplate);
    ASSERT_NE(overlay, nullptr);
    Draw("TransitionBlackAtFirst");
    // The centre, two exact corners, and points 10 pixels in from the other two, so a cover that
    // falls short on one side is noticed.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {kWidth / 2, kHeight / 2},
                               {kWidth - 1, kHeight - 1},
                               {10, kHeight - 10},
                               {kWidth - 10, 10}}) {
        EXPECT_TRUE(IsBlack(At(x, y))) << x << ", " << y;
    }
}

TEST_F(TransitionOverlayPicture, TheCutOutMidHideShowsTheSceneInTheMiddleAndBlackCorners) {
    auto* cutout = dynamic_cast<CutoutMaskTO*>(Place(CutoutTemplate));
    ASSERT_NE(cutout, nullptr);
    cutout->Hide();
    // Waits for a size and not for a time, so the picture doesn't depend on the configured timing.
    // The bound of 600 frames, 10 s at 1/60 s each, turns a hole that stays shut into a failure
    // instead of an endless loop.
    for (int frame = 0; cutout->size() < 600.0f; ++frame) {
        ASSERT_LT(frame, 600) << "the hole never opened";
        world.Step(1.0f / 60.0f);
    }
    Draw("TransitionCutOutMidHide");
    // Canvas units are two pixels: the hole is size / 2 pixels wide around the centre.
    const float half = cutout->size() / 4.0f;
    // Shows that the hide is still under way, so the picture is of a partly open hole.
    EXPECT_LT(cutout->size(), cutout->_hideSize);
    EXPECT_TRUE(IsSea(At(kWidth / 2, kHeight / 2)));
    // A size of 600 units is 300 pixels, so half is 150 and the edge lies at x = 270 + 150 = 420.
    // The samples at 416 and 424 fall just inside and just outside it, with 4 pixels of room for
    // smoothing.
    EXPECT_TRUE(IsSea(At(kWidth / 2 + static_cast<int>(half) - 4, kHeight / 2)));
    EXPECT_TRUE(IsBlack(At(kWidth / 2 + static_cast<int>(half) + 4, kHeight / 2)));
    // Two pixels in from each corner, the points farthest from the hole, where the cover must
    // still be whole.
    for (const auto& [x, y] :
         {std::pair{2, 2}, {kWidth - 3, 2}, {2, kHeight - 3}, {kWidth - 3, kHeight - 3}}) {
        EXPECT_TRUE(IsBlack(At(x, y))) << x << ", " << y;
    }
}

} // namespace
