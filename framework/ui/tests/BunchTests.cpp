/*
 * Runs bunches through the presenter, the pop-up pool and the tweens, in world steps of a sixtieth
 * of a second. Advance moves the world and the test clock together, and Listen stamps each
 * notification with that clock, so both order and timing can be checked. A listener added right
 * after Spawn misses nothing, since the notifications come from later steps.
 */
#include "CurrencyFixture.h"

#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimation.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimationPresenter.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace Views = OrvelCore::Game::UI;
using Model = OrvelCore::Game::Models::BunchPopUpsAnimationModel;

// A "Coins" area of image pop-ups with a circle animation (bursts of 20 to 40, flights of 0.4 to
// 0.6 s) and the presenter, as the scene binds them.
class BunchTest : public CurrencyTesting::CurrencyFixture {
protected:
    BunchTest() {
        AddPopUp("ImagePopUpView");
        StartPool();
        // A fixed seed makes the random radii, angles and durations the same on every run.
        Engine::Random::InitState(3);
        presenter.popUpsController = &pool;
        area = &MakeArea("Coins");
    }
    // The areas leave before their presenter.
    ~BunchTest() override {
        // An area's OnDestroy calls RemoveArea on the presenter, which is a member and so still
        // exists while this body runs.
        for (Engine::SceneObject* object : areas) {
            world.DestroyImmediate(object);
        }
    }
    Views::BunchPopUpsAnimationArea& MakeArea(const std::string& id) {
        Engine::SceneObject* object = MakeUiObject("Area " + id);
        // The object stays inactive until its fields are set. Construct is then called by hand,
        // and it needs the id and presenter in place because it registers the area.
        object->SetActive(false);
        auto* animation = object->AddComponent<Views::CircleBunchPopUpsMoveAnimation>();
        animation->_radiusMinMax = {20.0f, 40.0f};
        animation->_durationMinMax = {0.4f, 0.6f};
        auto* made = object->AddComponent<Views::BunchPopUpsAnimationArea>();
        made->_id = id;
        made->_animation = animation;
        made->_popUpTypeRef = OrvelCore::Game::Configs::ComponentTypeRef("ImagePopUpView");
        made->presenter = &presenter;
        object->SetActive(true);
        made->Construct();
        areas.push_back(object);
        return *made;
    }
    // The notifications of a bunch, with the time each came.
    struct Heard {
        std::vector<unsigned int> codes;
        std::vector<float> times;
    };
    std::shared_ptr<Heard> Listen(Model& model) {
        auto heard = std::make_shared<Heard>();
        // The handler shares ownership of the lists, so they stay valid for as long as the model
        // keeps it.
        model.onChange().On([this, heard](unsigned int code) {
            heard->codes.push_back(code);
            heard->times.push_back(clock);
        });
        return heard;
    }
    void Advance(float seconds) {
        const float step = 1.0f / 60.0f;
        // The margin absorbs rounding in the summed steps: for a request of one step, t reaches
        // 0.01667, which is not below 0.01657, so the loop runs once and not twice.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            world.Step(step);
            clock += step;
        }
    }

    Views::BunchPopUpsMoveAnimationPresenter presenter;
    Views::BunchPopUpsAnimationArea* area = nullptr;
    std::vector<Engine::SceneObject*> areas;
    float clock = 0.0f;
};

TEST_F(BunchTest, EveryItemArrivesThenTheBunchCompletesAfterBurstWaitAndLongestFlight) {
    // With one item, item 0 alone must report both its arrival and the bunch's end; with 30 the
    // random durations come into play.
    for (const int amount : {1, 30}) {
        clock = 0.0f;
        std::shared_ptr<Model> model =
            presenter.Spawn("Coins", amount, {100.0f, 100.0f, 0.0f}, {400.0f, 700.0f, 0.0f});
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->items.size(), static_cast<std::size_t>(amount));
        auto heard = Listen(*model);
        // The shortest flight ends 0.5 + 0.25 + 0.4 s in.
        Advance(1.1f);
        EXPECT_TRUE(heard->codes.empty()) << amount;
        // This brings the clock to 1.4 s, just past the end due at 1.35 s.
        Advance(0.3f);
        ASSERT_EQ(heard->codes.size(), static_cast<std::size_t>(amount) + 1) << amount;
        for (int i = 0; i < amount; ++i) {
            EXPECT_EQ(heard->codes[static_cast<std::size_t>(i)], Model::ItemComplete);
        }
        EXPECT_EQ(heard->codes.back(), Model::Complete);
        // 0.5 s burst, 0.25 s wait, the longest flight 0.6 s.
        EXPECT_NEAR(heard->times.back(), 1.35f, 0.02f);
        for (const auto& item : model->items) {
            // Arrival has completed each item, which leaves its object inactive. The world x of
            // 400 also shows that the end point survived the conversion to the area's space.
            EXPECT_FALSE(item->sceneObject()->activeSelf());
            EXPECT_NEAR(item->transform()->position().x, 400.0f, 1e-2f);
        }
    }
}

// Shows how a payer can split a sum over a bunch. 95 coins over 30 items pay 3 on each arrival, 90
// in all, and the remaining 5 on Complete; 7 coins over 7 items pay 1 each and nothing at the end.
TEST_F(BunchTest, PayingInStepsAddsPerItemOnArrivalAndTheRemainderAtTheEnd) {
    struct Case {
        int coins;
        int items;
        int perItem;
        int remainder;
    };
    for (const Case& test : {Case{95, 30, 3, 5}, Case{7, 7, 1, 0}}) {
        // Capping the items by the coins means each item carries at least one coin.
        const int items = std::min(test.coins, 30);
        EXPECT_EQ(items, test.items);
        int paid = 0;
        std::shared_ptr<Model> model =
            presenter.Spawn("Coins", items, {0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f});
        ASSERT_NE(model, nullptr);
        model->onChange().On([&paid, &test, items](unsigned int code) {
            paid += code == Model::ItemComplete ? test.coins / items : test.coins % items;
        });
        // Longer than the 1.35 s a bunch takes, so the locals captured by reference are still
        // alive when the last notification comes.
        Advance(1.5f);
        EXPECT_EQ(paid, test.coins);
        EXPECT_EQ(test.coins / items, test.perItem);
        EXPECT_EQ(test.coins % items, test.remainder);
    }
}

TEST_F(BunchTest, UnknownAreasAndSecondAreasUnderATakenIdAreRefused) {
    Log::Capture log;
    EXPECT_EQ(presenter.Spawn("Gems", 3, {}, {}), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Can't find Area with id Gems."));
    // The area is looked up before anything is taken from the pool.
    EXPECT_EQ(pool.activeCount(), 0);

    // A second payment into the same tag while the first flies: the same area again is no change.
    presenter.AddArea(*area);
    // The one error is still that of the "Gems" spawn.
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    // Another area under the taken id is refused, and removing it keeps the registered one.
    Views::BunchPopUpsAnimationArea& other = MakeArea("Coins");
    EXPECT_EQ(presenter.GetArea("Coins"), area);
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
    presenter.RemoveArea(other);
    EXPECT_EQ(presenter.GetArea("Coins"), area);
    presenter.RemoveArea(*area);
    EXPECT_EQ(presenter.GetArea("Coins"), nullptr);
    // Removing an area that is no longer registered does nothing.
    presenter.RemoveArea(*area);
}

TEST_F(BunchTest, ABunchOfNothingCompletesOnceOnTheNextFrameWithAWarning) {
    Log::Capture log;
    std::shared_ptr<Model> model = presenter.Spawn("Coins", 0, {}, {});
    ASSERT_NE(model, nullptr);
    auto heard = Listen(*model);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Coins"));
    // One step is enough for the zero-delay call; the further second shows that it does not
    // repeat.
    Advance(1.0f / 60.0f);
    Advance(1.0f);
    EXPECT_EQ(heard->codes, std::vector<unsigned int>{Model::Complete});
    EXPECT_EQ(pool.activeCount(), 0);
}

} // namespace
