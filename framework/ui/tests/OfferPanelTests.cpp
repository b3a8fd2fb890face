/*
 * Drives an offer panel and its multiplier bar through simulated frames and checks what the player
 * would see. The fixture wires real scene objects by hand, and the tests then call the panel's
 * animations, step the world and read back labels, scales and the arrow position. The bar's
 * current multiplier feeds the panel, which multiplies the collected currency by it. Time scale
 * and the level manager are process-wide, so the tests that change them put them back at the end.
 */
#include "WindowFixture.h"

#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "framework/ui/offers/RVOfferMultiplierBar.h"
#include "framework/ui/offers/RVOfferWithMultiplierPanel.h"
#include "platform/log/Log.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

namespace {

namespace Views = OrvelCore::Game::UI;

// A bar over the sectors x2, x3 and x5 (100 wide, centred at -100, 0 and 100), its arrow swinging
// between -150 and 150; and an offer panel with the three buttons holding it.
class OfferPanelTest : public WindowsTest::WindowFixture {
protected:
    OfferPanelTest() {
        Engine::SceneObject* panelObject = MakeUiObject("Offer");
        // The panel stays inactive while its children and fields are wired, so it first becomes
        // active, in the last line here, with no pointer still null.
        panelObject->SetActive(false);
        Engine::SceneObject* barObject = MakeUiObject("Bar", panelObject);
        bar = barObject->AddComponent<Views::RVOfferMultiplierBar>();
        bar->_rtArrow = MakeUiObject("Arrow", barObject)->GetComponent<UI::RectTransform>();
        bar->_arrowRange = {-150.0f, 150.0f};
        bar->_speed = 2.0f;
        const float xs[] = {2.0f, 3.0f, 5.0f};
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* sectorObject = MakeUiObject("Sector", barObject);
            auto* rect = sectorObject->GetComponent<UI::RectTransform>();
            rect->SetSizeDelta({100.0f, 40.0f});
            // Each sector is 100 wide, so the centres -100, 0 and 100 tile the range from -150 to
            // 150 without gaps. That is the same span as the arrow's swing, so the arrow is over a
            // sector wherever it stands.
            rect->SetAnchoredPosition({-100.0f + 100.0f * static_cast<float>(i), 0.0f});
            Views::RVOfferMultiplierBar::Sector sector;
            sector.x = xs[i];
            sector.rectTransform = rect;
            sector.text = MakeUiObject("Label", sectorObject)->AddComponent<UI::Text>();
            bar->_sectors.push_back(sector);
        }
        panel = panelObject->AddComponent<Views::RVOfferWithMultiplierPanel>();
        panel->_multiplierBar = bar;
        panel->_txtRVTop = MakeUiObject("Top", panelObject)->AddComponent<UI::Text>();
        panel->_txtRVBottom = MakeUiObject("Bottom", panelObject)->AddComponent<UI::Text>();
        panel->_btnRV = MakeUiObject("RV", panelObject)->AddComponent<UI::Button>();
        panel->_btnContinue = MakeUiObject("Continue", panelObject)->AddComponent<UI::Button>();
        panel->_btnNoThanks = MakeUiObject("NoThanks", panelObject)->AddComponent<UI::Button>();
        panelObject->SetActive(true);
    }
    std::string Label(int sector) const {
        return bar->_sectors[static_cast<std::size_t>(sector)].text->text();
    }
    float ArrowX() const { return bar->_rtArrow->anchoredPosition().x; }

    Views::RVOfferMultiplierBar* bar = nullptr;
    Views::RVOfferWithMultiplierPanel* panel = nullptr;
};

TEST_F(OfferPanelTest, TheArrowPicksTheSectorUnderItAndTheVideoButtonShowsTheMultipliedAmount) {
    panel->Init(false);
    // The arrow has not been played yet and rests at 0, inside the x3 sector that spans -50 to 50.
    // The amount on the button is therefore 40 * 3 = 120.
    panel->SetCollectedSoftCurrency(40);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Label(0), "x2");
    EXPECT_EQ(Label(2), "x5");
    bar->Validate();
    EXPECT_FLOAT_EQ(bar->x(), 3.0f);
    EXPECT_EQ(panel->_txtRVTop->text(), "x3");
    EXPECT_EQ(panel->_txtRVBottom->text(), "120");
    // The sector in effect has a white label, and one that is not has a black label.
    EXPECT_EQ(bar->_sectors[1].text->color(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(bar->_sectors[0].text->color(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));

    // A quarter swing (pi/2 at 2 rad/s) takes the arrow to the right end, over x5.
    bar->Play();
    Run(0.785f);
    // sin(2 * 0.785) is almost 1, so the arrow is near 150 and over the sector from 50 to 150. The
    // amount follows without another call to the panel: 40 * 5 = 200.
    EXPECT_NEAR(ArrowX(), 150.0f, 1.0f);
    EXPECT_FLOAT_EQ(bar->x(), 5.0f);
    EXPECT_EQ(panel->_txtRVBottom->text(), "200");

    // The video's click freezes the bar on the sector in effect; the button takes no second click.
    panel->_btnRV->onClick.Invoke();
    const float frozen = ArrowX();
    Run(0.5f);
    EXPECT_FLOAT_EQ(ArrowX(), frozen);
    EXPECT_FLOAT_EQ(bar->x(), 5.0f);
    EXPECT_FALSE(panel->_btnRV->interactable());
}

TEST_F(OfferPanelTest, HiddenControlsScaleInOnUnscaledTimeAndPulseOnScaledTime) {
    panel->Init(true);
    // Init(true) hides the controls in two ways: the video button is inactive, while the bar is
    // scaled to zero.
    EXPECT_FALSE(panel->_btnRV->sceneObject()->activeSelf());
    EXPECT_EQ(bar->transform()->localScale().x, 0.0f);
    // With the time scale at 0, only tweens on unscaled time advance. The scale-in therefore
    // finishes within 0.35 s, but the pulse that follows holds the button at 1 until the time
    // scale is restored.
    Engine::Time::SetTimeScale(0.0f);
    panel->AppearContinueAnimation();
    Run(0.35f);
    EXPECT_TRUE(panel->_btnContinue->sceneObject()->activeSelf());
    EXPECT_NEAR(panel->_btnContinue->transform()->localScale().x, 1.0f, 1e-3f);
    // Only the continue button was asked to appear, so the bar must not come up with it.
    EXPECT_FALSE(bar->sceneObject()->activeSelf());
    Run(0.3f);
    EXPECT_NEAR(panel->_btnContinue->transform()->localScale().x, 1.0f, 1e-3f);
    Engine::Time::SetTimeScale(1.0f);
    Run(0.25f);
    EXPECT_GT(panel->_btnContinue->transform()->localScale().x, 1.02f);
}

TEST_F(OfferPanelTest, TheNoThanksButtonWaitsItsDelayUpToTheLastLevelThatAsksForIt) {
    struct Case {
        // With a limit of 5, stored 4 is level 5 and still waits, while stored 5 is level 6 and
        // does not. A limit of 0 or -1 sets no last level, so even stored 9 waits.
        int disableAfterLevel;
        int storedLevel;
        bool delayed;
    };
    // Levels are counted from 1: stored 4 is the fifth.
    const Case cases[] = {{5, 0, true},  {5, 4, true},  {5, 5, false},
                          {5, 9, false}, {-1, 9, true}, {0, 9, true}};
    // The level manager of a run without levels (it says so), holding the stored level number.
    Log::Capture noLevels;
    OrvelCore::Game::Levels::LevelManager& levels = OrvelCore::Game::Levels::LevelManager::instance();
    levels.levelNumSaveProperty = std::make_shared<OrvelCore::Game::SaveProperties::LevelNumSaveProperty>();
    levels.levelNumSaveProperty->SetAllowWriting(false);
    panel->levelManager = &levels;
    panel->Init(true);
    panel->SetDelayForNoThanksButtonAppear(1.0f);
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.disableAfterLevel << ", level " << test.storedLevel);
        panel->_disableNoThanksDelayAfterLevel = test.disableAfterLevel;
        levels.levelNumSaveProperty->SetValue(test.storedLevel);
        // One panel serves every case, so the scale left at 1 by the previous case is reset before
        // the next sequence starts.
        panel->_btnNoThanks->transform()->SetLocalScale(Engine::Vector3(0.0f));
        Tween::Sequence shown = panel->AppearAllAnimation();
        // Continue and the video take 0.3 s each; the no-thanks button then scales in over 0.3 s.
        Run(0.95f);
        // Without the delay the button scales in from 0.6 s to 0.9 s and is full size at 0.95 s.
        // With the 1 s delay it starts at 1.6 s and ends at 1.9 s, before the second check at 1.95
        // s.
        EXPECT_EQ(panel->_btnNoThanks->transform()->localScale().x < 0.01f, test.delayed);
        Run(1.0f);
        EXPECT_NEAR(panel->_btnNoThanks->transform()->localScale().x, 1.0f, 1e-3f);
        // Ending the sequence here keeps it from touching the buttons during the next case.
        shown.Kill();
    }
    // The panel lets go of the manager before the shared instance is reset, so it never holds a
    // pointer to a destroyed one.
    panel->levelManager = nullptr;
    OrvelCore::Game::Levels::LevelManager::ResetInstance();
}

} // namespace
