/*
 * Checks how upgrades are shared, judged available, announced and bought. The first tests work on
 * the upgrades controller and the availability watch without any UI, with a real coin model and a
 * hub whose two signals are written into a list; the later ones add a dialog with a row and click
 * its buy button. The fixtures share one coin model, so the balance a test sets is the one the
 * watch and the button see. The watch hears balance changes only after StartWatch, and the burst
 * test moves time on with world.Step.
 */
#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/tests/support/SettingsFixture.h"
#include "framework/levels_economy/upgrades/UpgradesAvailabilityWatchController.h"
#include "framework/levels_economy/upgrades/UpgradesController.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/upgrades/UpgradePropertyView.h"
#include "framework/ui/upgrades/UpgradePropertyViewElements.h"
#include "framework/ui/upgrades/UpgradesUIDialog.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Views = OrvelCore::Game::UI;
using OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;
using OrvelCore::Game::Currencies::PlayerSoftCurrencyCollectModel;
using OrvelCore::Game::Models::UpgradePropertyModel;
using OrvelCore::Game::Upgrades::UpgradesAvailabilityWatchController;
using OrvelCore::Game::Upgrades::UpgradesController;
using Reveal = UpgradePropertyModel::Reveal;
namespace Signals = OrvelCore::Game::Misc::OVSgnl::UpgradesSignals;

// An upgrade priced `price` at level 1 (50 more per level), values 1.5 apart from 2.
std::unique_ptr<UpgradePropertyDataConfig> Config(const std::string& id, double price = 100.0,
                                                  int maxLevel = -1) {
    // With the default price the first three levels cost 100, 150 and 200, and their values are 2,
    // 3.5 and 5. A maximum of -1 does not count as reached: the first availability case can be
    // bought with it.
    auto config = std::make_unique<UpgradePropertyDataConfig>();
    config->id = id;
    config->maxLevel = maxLevel;
    // std::to_string writes a double with six decimals, so 120.7 enters the JSON as 120.700000.
    config->priceConfig = {
        Engine::Json::Parse(R"({"formula": "Plus", "start": )" + std::to_string(price) + R"(, "step": 50})"),
        "Upgrade.json"};
    config->valueConfig = {Engine::Json::Parse(R"({"formula": "Plus", "start": 2, "step": 1.5})"),
                           "Upgrade.json"};
    return config;
}

// The player's coins and the upgrades of a run, with the scene's level and hub.
class UpgradesTest : public EconomyTests::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Views::RegisterUiFrameworkTypes();
        WriteModules({{"_softCurrency", "SoftCurrencyGCSModule", R"({"currencyName": "Coins"})"}});
        coins.Construct();
        level = Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
        level->hub = &hub;
        hub.Get<Signals::UpgradeIsAvailable>().On([this] { heard.push_back("available"); });
        hub.Get<Signals::UpgradeIsNotAvailable>().On([this] { heard.push_back("not available"); });
    }
    void TearDown() override {
        upgrades.Dispose();
        SettingsFixture::TearDown();
    }
    // Construct remembers the balance of that moment and subscribes to later changes, so the four
    // fields are set first and a test sets its starting coins before calling this.
    UpgradesAvailabilityWatchController& StartWatch() {
        watch.upgradesController = &upgrades;
        watch.playerSoftCurrency = &coins;
        watch.level = level;
        watch.hub = &hub;
        watch.Construct();
        return watch;
    }

    OrvelSignals::SignalHub hub{"Scene"};
    PlayerSoftCurrencyCollectModel coins;
    OrvelCore::Game::Levels::Level* level = nullptr;
    UpgradesController upgrades;
    UpgradesAvailabilityWatchController watch;
    std::vector<std::string> heard;
};

TEST_F(UpgradesTest, EachUpgradeIdHasOneModelForTheRun) {
    const auto speed = Config("Speed");
    // Same id but another price: the first config makes the model and this one is only matched by
    // its id, so its price of 300 plays no part.
    const auto speedAgain = Config("Speed", 300.0);
    const auto capacity = Config("Capacity");
    UpgradePropertyModel* first = upgrades.GetModel(*speed);
    EXPECT_EQ(upgrades.GetModel(*speedAgain), first);
    EXPECT_NE(upgrades.GetModel(*capacity), first);
    EXPECT_EQ(upgrades.models().size(), 2u);
}

TEST_F(UpgradesTest, OnlyAShownAffordableUpgradeBelowItsMaximumIsAvailable) {
    struct Case {
        const char* what;
        Reveal reveal;
        int maxLevel;
        double coins;
        bool available;
    };
    // The price is 100 in each case: exactly 100 coins are enough and 99 are not. The cases with
    // 1000 coins take the price out of play, so only the reveal state or the maximum can refuse;
    // level 1 of 1 is already the top.
    const Case cases[] = {
        {"affordable", Reveal::Showed, -1, 100.0, true},
        {"short of coins", Reveal::Showed, -1, 99.0, false},
        {"hidden", Reveal::Hidden, -1, 1000.0, false},
        {"locked", Reveal::Locked, -1, 1000.0, false},
        {"at its maximum", Reveal::Showed, 1, 1000.0, false},
    };
    for (const Case& test : cases) {
        const auto config = Config(test.what, 100.0, test.maxLevel);
        // A controller per case holds one model, so the check over all models must agree with the
        // check of that model. The shared controller would keep the models of earlier cases.
        UpgradesController own;
        UpgradePropertyModel* model = own.GetModel(*config);
        model->reveal = test.reveal;
        coins.SetEarned(test.coins);
        watch.playerSoftCurrency = &coins;
        watch.upgradesController = &own;
        EXPECT_EQ(watch.IsCanBeUpdated(*model), test.available) << test.what;
        EXPECT_EQ(watch.IsAnyItemCanBeUpdated(), test.available) << test.what;
        own.Dispose();
    }
}

TEST_F(UpgradesTest, ASpendingBurstIsEvaluatedOnceWhenItIsOverAndEarningsAtOnce) {
    const auto config = Config("Speed", 100.0);
    upgrades.GetModel(*config);
    coins.SetEarned(150.0);
    StartWatch();
    // 150 falls to 130. No evaluation has been made yet, so even a fall is looked at immediately,
    // and 130 covers the price of 100.
    coins.Use(20.0, "Shop", "A");
    EXPECT_EQ(heard, std::vector<std::string>{"available"});
    // A second spending within 0.1 s waits for the burst to end; that evaluation sees 80.
    world.Step(0.02f);
    // 130 falls to 80 only 0.02 s after the evaluation, so a check is set for 0.08 s later and
    // nothing is announced yet.
    coins.Use(50.0, "Shop", "B");
    EXPECT_EQ(heard.size(), 1u);
    // With the first step 0.12 s will have passed, which is beyond the 0.1 s limit; 80 is below
    // the price of 100.
    world.Step(0.05f);
    world.Step(0.05f);
    EXPECT_EQ(heard, (std::vector<std::string>{"available", "not available"}));
    // An earning right after a spending is evaluated at once.
    coins.Use(10.0, "Shop", "C");
    // The balance went from 80 to 70 and now rises to 170. The rise is not held back, although the
    // fall just before it has started a wait.
    coins.Earn(100.0, "Gift", "A");
    EXPECT_EQ(heard.back(), "available");
    // Nothing left: not available, whatever the time.
    coins.Use(coins.earned(), "Shop", "D");
    EXPECT_EQ(heard.back(), "not available");
}

// A row with a price button and a level label, in a dialog that knows the coins.
class UpgradeRowTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        Engine::SceneObject* dialogObject = Engine::SceneObject::Create("Dialog");
        // The dialog stays inactive until its row, elements and fields are wired, and is switched
        // on last.
        dialogObject->SetActive(false);
        dialog = dialogObject->AddComponent<Views::UpgradesUIDialog>();
        dialog->upgradesController = &upgrades;
        dialog->playerSoftCurrencyCollectModel = &coins;
        Engine::SceneObject* rowObject = Engine::SceneObject::Create("Row", dialogObject->transform());
        row = rowObject->AddComponent<Views::UpgradePropertyView>();
        Engine::SceneObject* buyObject = Engine::SceneObject::Create("Buy", rowObject->transform());
        buyObject->AddComponent<UI::RectTransform>();
        buy = buyObject->AddComponent<Views::BuyButtonElementUpv>();
        buy->_button = buyObject->AddComponent<UI::Button>();
        buy->_txtPrice =
            Engine::SceneObject::Create("Price", buyObject->transform())->AddComponent<UI::Text>();
        Engine::SceneObject* levelObject = Engine::SceneObject::Create("Level", rowObject->transform());
        levelLabel = levelObject->AddComponent<Views::LevelElementUpv>();
        levelLabel->_prefix = "Lv ";
        levelLabel->_text = levelObject->AddComponent<UI::Text>();
        levelLabel->_dontShowWhenOnlyOneLevel = true;
        levelLabel->_applyLabelWhenMax = true;
        Engine::SceneObject* valueObject = Engine::SceneObject::Create("Value", rowObject->transform());
        value = valueObject->AddComponent<Views::ValueElementUpv>();
        value->_text = valueObject->AddComponent<UI::Text>();
        dialogObject->SetActive(true);
    }
    void Click() { buy->_button->onClick.Invoke(); }

    Views::UpgradesUIDialog* dialog = nullptr;
    Views::UpgradePropertyView* row = nullptr;
    Views::BuyButtonElementUpv* buy = nullptr;
    Views::LevelElementUpv* levelLabel = nullptr;
    Views::ValueElementUpv* value = nullptr;
};

TEST_F(UpgradeRowTest, BuyingSpendsThePriceCutToAWholeNumberAndStaleClicksSpendNothing) {
    const auto config = Config("Speed", 120.7, 3);
    UpgradePropertyModel* model = upgrades.GetModel(*config);
    coins.SetEarned(500.0);
    row->Init(dialog, model);
    EXPECT_EQ(buy->_txtPrice->text(), "120");
    EXPECT_EQ(levelLabel->_text->text(), "Lv 1");
    EXPECT_EQ(value->_text->text(), "2");
    EXPECT_TRUE(buy->_button->interactable());
    Click();
    // 500 minus 120, not 120.7: the amount taken is the one on the label.
    EXPECT_DOUBLE_EQ(coins.earned(), 380.0);
    EXPECT_EQ(model->level(), 2);
    EXPECT_EQ(value->_text->text(), "3.5");

    struct Case {
        const char* what;
        Reveal reveal;
        double earned;
    };
    // The button may still read interactable from a validation before the change.
    const Case stale[] = {{"short of coins", Reveal::Showed, 100.0}, {"locked", Reveal::Locked, 1000.0}};
    // At level 2 the price is 120.7 + 50 = 170.7, so 100 coins are too few. In the locked case
    // 1000 coins would be enough, and only the reveal state can refuse.
    for (const Case& test : stale) {
        model->reveal = test.reveal;
        coins.SetEarned(test.earned);
        // Forced on, so that the refusal has to come from the purchase itself and not from a
        // disabled button.
        buy->_button->SetInteractable(true);
        Click();
        EXPECT_DOUBLE_EQ(coins.earned(), test.earned) << test.what;
        EXPECT_EQ(model->level(), 2) << test.what;
    }
    model->reveal = Reveal::Showed;
    // 1000 coins cover the level 2 price, and this purchase reaches the maximum of 3.
    coins.SetEarned(1000.0);
    Click();
    EXPECT_EQ(model->level(), 3);
    EXPECT_EQ(levelLabel->_text->text(), "MAX");
    EXPECT_EQ(buy->_txtPrice->text(), "-");
    buy->_button->SetInteractable(true);
    const double before = coins.earned();
    Click();
    EXPECT_DOUBLE_EQ(coins.earned(), before);
}

TEST_F(UpgradeRowTest, EarningEnoughEnablesTheButtonAndTwoLevelUpgradesHideTheirLevel) {
    ::UI::RegisterUiTypes();
    // The ids let fields point to other objects of the template: 1 is the button, 2 the price text
    // and 3 the level text.
    Write(
        "Rows/Row",
        R"({"object": {"name": "Row", "components": [{"type": "RectTransform"}, {"type": "UpgradePropertyView"}],
        "children": [
          {"name": "Buy", "id": 1, "components": [{"type": "RectTransform"}, {"type": "Button"},
             {"type": "BuyButtonElementUpv", "fields": {"_button": {"ref": 1}, "_txtPrice": {"ref": 2}}}],
           "children": [{"name": "Price", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
          {"name": "Level", "id": 3, "components": [{"type": "RectTransform"}, {"type": "Text"},
             {"type": "LevelElementUpv", "fields": {"_text": {"ref": 3}, "_dontShowWhenOnlyOneLevel": true}}]}]}})");
    dialog->_viewTemplate = OrvelCore::Game::Configs::TemplateRef<Views::UpgradePropertyView>(
        Engine::Assets::Load<Engine::Template>("Rows/Row").get());
    dialog->_upgradesContainer = dialog->transform();
    // A maximum of 2 leaves one purchase, the case in which _dontShowWhenOnlyOneLevel is expected
    // to hide the level label.
    const auto capacity = Config("Capacity", 100.0, 2);
    const auto hidden = Config("Hidden");
    upgrades.GetModel(*hidden)->reveal = Reveal::Hidden;
    OrvelCore::Game::Configs::DataConfigs::Groups::UpgradesGroupDataConfig group;
    group.items.emplace_back(hidden.get());
    // Every upgrade of the group hidden: no row.
    dialog->CreateUpgradeViews(group);
    EXPECT_TRUE(dialog->propertyViews().empty());

    // The group now holds the hidden upgrade and a visible one, so one row is expected, not two.
    group.items.emplace_back(capacity.get());
    // 50 coins are below the price of 100, so the new row starts with its button off. Earning 60
    // later makes 110 and must switch it on without another call to CreateUpgradeViews.
    coins.SetEarned(50.0);
    dialog->CreateUpgradeViews(group);
    ASSERT_EQ(dialog->propertyViews().size(), 1u);
    Views::UpgradePropertyView& made = *dialog->propertyViews()[0];
    auto* button = made.GetComponentInChildren<Views::BuyButtonElementUpv>()->_button.get();
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(made.GetComponentInChildren<Views::LevelElementUpv>(true)->sceneObject()->activeSelf());
    coins.Earn(60.0, "Gift", "A");
    EXPECT_TRUE(button->interactable());
}

} // namespace
