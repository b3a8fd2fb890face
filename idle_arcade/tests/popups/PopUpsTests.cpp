/*
 * Checks the interaction pop-ups from request to return: the fill image, the short texts and the
 * timed processing pop-up. PopUpsStage wires the spawner and the run controller to one scene pool,
 * and tests judge the outcome mainly by how many pop-ups that pool has active. Requests reach the
 * spawner by direct calls or through the Max signal on the hub, and game time is moved on by
 * running the scene. The stage must construct the spawner after wiring it and dispose of it before
 * the hub goes.
 */
#include "idle_arcade/test_support/InteractionScene.h"

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/ui/popups/PopUpViews.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/popups/IAPopUpRunController.h"
#include "idle_arcade/popups/PopUpSpawnerController.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace IdleArcadeTesting;
using Engine::Vector3;
namespace PopUps = OrvelSDK::Modules::IdleArcade::PopUps;

TEST(InteractPopUpFill, TheFillIsKeptWithinZeroAndOneOnEveryFillImage) {
    InteractionScene scene;
    auto* popUp = scene.pool.SpawnUnderMenu<PopUps::InteractPopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->transform()->localScale(), Vector3(0.0f)) << "hidden until it appears";
    struct Case {
        float set;
        float kept;
    };
    // Too much is cut to 1 and a negative amount to 0, while 0.4 passes unchanged, both in the
    // value read back and on the image.
    for (const Case& c : {Case{1.7f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.4f, 0.4f}}) {
        SCOPED_TRACE(c.set);
        popUp->SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(popUp->fillAmount(), c.kept);
        EXPECT_FLOAT_EQ(popUp->_fillImages[0]->fillAmount(), c.kept);
    }
    popUp->_icon = nullptr;
    popUp->SetIcon(nullptr); // no icon image: shows none
}

// The spawner and the run controller on the scene's pool, with the text pop-ups by id.
struct PopUpsStage {
    // The spawner's fields are set before Construct, after which it answers the hub's Max signal.
    // The runner is used as soon as its fields are set.
    PopUpsStage() {
        spawner.popUpsController = &scene.pool;
        spawner.hub = &hub;
        spawner.level = scene.level;
        spawner.Construct();
        runner.popUpsController = &scene.pool;
        runner.level = scene.level;
    }
    // Runs before the members are destroyed, so the spawner is disposed of while its hub and pool
    // still exist.
    ~PopUpsStage() { spawner.Dispose(); }
    // The spawner and the runner point into this very object, so a copy would go on using the
    // first stage's scene and hub.
    PopUpsStage(const PopUpsStage&) = delete;
    PopUpsStage& operator=(const PopUpsStage&) = delete;

    // Counts whatever is active in the pool, not texts alone, so tests compare it before and after
    // a request or start from an empty pool.
    int Texts() const { return scene.pool.activeCount(); }

    InteractionScene scene{true, true, {"Max", "Enough", "NoMoney", "EarnAmount", "WaitToPay"}};
    OrvelSignals::SignalHub hub{"Scene"};
    PopUps::PopUpSpawnerController spawner;
    PopUps::IAPopUpRunController runner;
};

TEST(InteractionPopUps, MaxAndEnoughShareOneRateLimitOnGameTimeCountedFromZero) {
    struct Request {
        // A game time counted from the start of the scene, not a gap; requests must be listed in
        // rising order.
        float at;
        bool enough; // else Max through the scene's signal
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
        int shown;
    };
    // One second must pass since the last one shown, with the count starting at zero. So 0.5 is
    // too early and 1.2 is shown; after that 1.6 and 1.7 are dropped, only 0.4 and 0.5 s later,
    // while 2.4 comes 1.2 s later and is shown.
    const std::vector<Case> cases{
        {"a Max in the first second is dropped", {{0.5f, false}}, 0},
        {"two Max 0.5 s apart: one", {{1.2f, false}, {1.7f, false}}, 1},
        {"two Max 1.2 s apart: two", {{1.2f, false}, {2.4f, false}}, 2},
        {"an Enough shortly after a Max is dropped", {{1.2f, false}, {1.6f, true}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stage for each case, since the clock and the time of the last pop-up would
        // otherwise carry over.
        PopUpsStage fresh;
        int shown = 0;
        for (const Request& request : c.requests) {
            fresh.scene.RunFor(request.at - fresh.scene.now());
            // Counted right around the request, so a pop-up that goes back to the pool while time
            // runs on does not disturb the sum.
            const int before = fresh.Texts();
            if (request.enough) {
                fresh.spawner.SpawnEnough(Vector3(0.0f));
            } else {
                fresh.hub.Get<OrvelSDK::Modules::IdleArcade::IASgnl::Misc::Max>().Dispatch(Vector3(0.0f));
            }
            shown += fresh.Texts() - before;
        }
        EXPECT_EQ(shown, c.shown);
    }
}

class InteractionPopUpsFixture : public testing::Test, public PopUpsStage {};

TEST_F(InteractionPopUpsFixture, NoMoneyIsNotLimitedAndWaitToPayIsHandedToItsCaller) {
    scene.RunFor(1.5f);
    spawner.SpawnNoMoney(Vector3(0.0f));
    // Asked for at the same moment as the first, where a rate limit would have dropped it.
    spawner.SpawnNoMoney(Vector3(0.0f));
    EXPECT_EQ(Texts(), 2);
    scene.RunFor(1.2f);
    EXPECT_EQ(Texts(), 0) << "each flies up and goes back to the pool";
    OrvelCore::Game::UI::TextPopUpView* wait = spawner.SpawnWaitToPay();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->id, "WaitToPay");
}

TEST_F(InteractionPopUpsFixture, AnEarnedAmountReadsTheSoftCurrencysIconCodeThenPlusTheAmount) {
    // The process id keeps test processes running side by side out of each other's files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("ov-earn-amount-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Resources/Settings/Modules");
    std::ofstream(root / "Resources/Settings/GameCoreNewSettings.json")
        << R"({"type": "GameCoreNewSettings", "fields": {)"
        << R"("_softCurrency": "Resources/Settings/Modules/SoftCurrencyGCSModule"}})";
    std::ofstream(root / "Resources/Settings/Modules/SoftCurrencyGCSModule.json")
        << R"({"type": "SoftCurrencyGCSModule", "fields": {"iconTextCode": "<coin>"}})";
    // The roots are shared by the whole process, so they are saved here and put back at the end.
    // Only EXPECT is used in between, so a failed check still reaches the clean-up.
    const std::filesystem::path assets = Engine::Assets::root();
    const std::filesystem::path resources = Engine::Resources::root();
    Engine::Assets::SetRoot(root);
    Engine::Resources::SetRoot({});
    // Reset after the switch so that the settings are taken from the temporary files, and once
    // more at the end so that later tests do not meet this currency.
    OrvelCore::Game::GameSettings::GameCoreNewSettings::ResetDef();

    scene.RunFor(1.5f);
    spawner.SpawnEarnAmount(Vector3(0.0f), 25);
    Engine::Transform* under = scene.pool.containerUnderMenu->transform();
    std::string shown;
    // Finds the text by its id among the container's children. If there is none, shown stays empty
    // and the comparison below fails.
    for (std::size_t index = 0; index < under->childCount(); ++index) {
        auto* text =
            under->GetChild(index)->sceneObject()->GetComponent<OrvelCore::Game::UI::TextPopUpView>();
        if (text != nullptr && text->id == "EarnAmount") {
            shown = text->text()->text();
        }
    }
    EXPECT_EQ(shown, "<coin>+25");

    OrvelCore::Game::GameSettings::GameCoreNewSettings::ResetDef();
    Engine::Assets::SetRoot(assets);
    Engine::Resources::SetRoot(resources);
    std::filesystem::remove_all(root);
}

TEST_F(InteractionPopUpsFixture, APopUpThePoolCannotGiveIsNamedWithItsIdAndShowsNothing) {
    InteractionScene bare(true, false);
    PopUps::PopUpSpawnerController lonely;
    OrvelSignals::SignalHub otherHub{"Scene"};
    lonely.popUpsController = &bare.pool;
    lonely.hub = &otherHub;
    lonely.level = bare.level;
    lonely.Construct();
    bare.RunFor(1.5f);
    Log::Capture log;
    lonely.SpawnNoMoney(Vector3(0.0f));
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             "PopUpSpawnerController cannot show the TextPopUpView pop-up \"NoMoney\""));
    EXPECT_EQ(bare.pool.activeCount(), 0);
    // Done by hand, as no stage owns this spawner. The hub was declared after it and is therefore
    // destroyed first, so leaving this to the end of the scope would be too late.
    lonely.Dispose();
}

TEST(InteractionPopUps, ProcessingFillsThenCompletesAtOnceAndHandsItsPopUpBackAfterDisappearing) {
    struct Case {
        const char* name;
        bool withCallback;
        bool killed;
        int completions;
    };
    const std::vector<Case> cases{
        {"with a callback", true, false, 1},
        {"without a callback", false, false, 0},
        {"killed by its caller", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopUpsStage fresh;
        int completions = 0;
        // Stays empty in the case without a callback, which Processing has to accept.
        std::function<void()> done;
        if (c.withCallback) {
            done = [&completions] { ++completions; };
        }
        Tween::Tweener fill = fresh.runner.Processing(0.5f, fresh.scene.castaway->transform(), done);
        EXPECT_EQ(fresh.Texts(), 1);
        fresh.scene.RunFor(0.3f);
        if (c.killed) {
            fill.Kill();
        }
        // Brings the total to 0.52 s, just past the fill of 0.5 s, so the callback must have run
        // by now. The next 0.5 s leave time to disappear.
        fresh.scene.RunFor(0.22f);
        EXPECT_EQ(completions, c.completions);
        fresh.scene.RunFor(0.5f);
        // A killed fill does not complete, so its callback is not called and its pop-up stays out
        // of the pool.
        EXPECT_EQ(fresh.Texts(), c.killed ? 1 : 0) << "back in the pool once it has disappeared";
    }
}

} // namespace
