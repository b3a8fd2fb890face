/*
 * Checks a currency counter: its label, its pulse, hiding at zero and the reaction to a lack of
 * funds. CoinDisplay fills in the base class's two hooks, reading its settings from the fixture's
 * module and sending a signal that the fixture counts. A test sets the module first, then builds a
 * display and drives it with SetAmount or PlayNotEnoughAnimation, letting time pass with Run where
 * an animation must play.
 */
#include "CurrencyFixture.h"

#include "foundation/animation/CooldownPulseAnimation.h"
#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/settings/modules/CurrencyGCSModules.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/currencies/GameCurrencyDisplay.h"
#include "framework/ui/popups/PopUpViews.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace Views = OrvelCore::Game::UI;
using NoEnoughSoft = OrvelCore::Game::Misc::OVSgnl::GameCurrencySignals::NoEnoughSoft;

// A coin counter reading the settings module the test gives it.
class CoinDisplay : public Views::GameCurrencyDisplay {
public:
    static void Describe(Engine::ClassInfo<CoinDisplay, Views::GameCurrencyDisplay>& c) {
        c.Name("CoinDisplay");
    }
    // Not owned: MakeDisplay points it at the fixture's module, which the displays of a test
    // share.
    const OrvelCore::Game::GameSettings::GameCurrencyGCSModule* module = nullptr;

protected:
    const OrvelCore::Game::GameSettings::GameCurrencyGCSModule* settings() const override { return module; }
    void DispatchNotEnough() override { hub->Get<NoEnoughSoft>().Dispatch(); }
};

class CurrencyDisplayTest : public CurrencyTesting::CurrencyFixture {
protected:
    CurrencyDisplayTest() {
        Engine::Register<CoinDisplay>();
        Engine::Register<OrvelCore::Game::Misc::CooldownPulseAnimation>();
        // The reference 3 in _text matches the id of the child object, which is how the view finds
        // its Text. The template must be filed before StartPool.
        AddPopUp(
            "NotEnoughCurrencyPopUpView", R"({"_text": {"ref": 3}})",
            R"([{"name": "Text", "id": 3, "components": [{"type": "RectTransform"}, {"type": "Text"}]}])");
        StartPool();
        hub.Get<NoEnoughSoft>().On([this] { ++notEnoughSignals; });
    }

    CoinDisplay& MakeDisplay() {
        Engine::SceneObject* object = MakeUiObject("Coins");
        // Kept inactive until the components and the module are in place; injection follows once
        // the object is active.
        object->SetActive(false);
        object->AddComponent<UI::CanvasGroup>();
        object->AddComponent<OrvelCore::Game::Misc::CooldownPulseAnimation>();
        Engine::SceneObject* visualObject = MakeUiObject("Visual", object);
        auto* visual = visualObject->AddComponent<Views::CurrencyVisualPanel>();
        visual->_icon = MakeUiObject("Icon", visualObject)->AddComponent<UI::Image>();
        visual->_txtAmount = MakeUiObject("Amount", visualObject)->AddComponent<UI::Text>();
        auto* display = object->AddComponent<CoinDisplay>();
        display->module = &module;
        object->SetActive(true);
        Inject(*object);
        return *display;
    }
    static std::string Label(CoinDisplay& display) { return display.visual()->txtAmount()->text(); }
    static float Pulse(CoinDisplay& display) { return display.cooldownPulseAnimation()->scale(); }

    OrvelCore::Game::GameSettings::SoftCurrencyGCSModule module;
    int notEnoughSignals = 0;
};

TEST_F(CurrencyDisplayTest, AnAmountWithinTheToleranceChangesNothingUnlessForced) {
    CoinDisplay& display = MakeDisplay();
    // The second argument asks for animation, the third forces the update.
    display.SetAmount(10.0, false, true);
    EXPECT_EQ(Label(display), "10");
    display.SetAmount(10.00005, true, false);
    // The change of 0.00005 is within the tolerance, so even the stored amount stays at 10 and
    // nothing pulses.
    EXPECT_EQ(display.currAmount(), 10.0);
    EXPECT_FLOAT_EQ(Pulse(display), 1.0f);
    // A wrong label makes the forced refresh visible: the same tiny change now rewrites the text
    // and stores the new amount.
    display.visual()->txtAmount()->SetText("stale");
    display.SetAmount(10.00005, false, true);
    EXPECT_EQ(Label(display), "10");
    EXPECT_EQ(display.currAmount(), 10.00005);
    // A real change pulses when animated.
    display.SetAmount(11.0, true, false);
    EXPECT_GT(Pulse(display), 1.0f);
}

TEST_F(CurrencyDisplayTest, AmountsShowInTheIdleFormatWhateverTheCulture) {
    CoinDisplay& display = MakeDisplay();
    // Below a thousand the number is shown plain; above it is scaled, with trailing zeros dropped,
    // so 1500 gives 1.5K and not 1.50K.
    const std::pair<double, const char*> cases[] = {
        {1500.0, "1.5K"}, {999.0, "999"}, {1230.0, "1.23K"}, {0.0, "0"}};
    for (const auto& [amount, text] : cases) {
        display.SetAmount(amount, false, true);
        EXPECT_EQ(Label(display), text) << amount;
    }
}

TEST_F(CurrencyDisplayTest, HidingAtZeroScalesOutAndBackInOnlyWithTheSetting) {
    for (const bool hideAtZero : {true, false}) {
        module.hideDisplayAtZeroAmount = hideAtZero;
        CoinDisplay& display = MakeDisplay();
        Engine::SceneObject& object = *display.sceneObject();
        display.SetAmount(5.0, false, true);
        display.SetAmount(0.0, true, false);
        Run(0.3f);
        // Hiding takes time: the object is still active after 0.3 s and inactive by 0.6 s, if the
        // setting is on.
        EXPECT_TRUE(object.activeSelf());
        Run(0.3f);
        EXPECT_EQ(object.activeSelf(), !hideAtZero) << hideAtZero;
        // A non-zero amount must activate the object early in the animation, or the way back in
        // would not be seen. By 0.6 s both scale and alpha are full again.
        display.SetAmount(1.0, true, false);
        Run(0.1f);
        EXPECT_TRUE(object.activeSelf());
        Run(0.5f);
        EXPECT_NEAR(object.transform()->localScale().x, 1.0f, 1e-3f);
        EXPECT_NEAR(display.canvasGroup()->alpha, 1.0f, 1e-3f);
    }
}

TEST_F(CurrencyDisplayTest, AFirstZeroHidesAtOnceWithoutAnimation) {
    module.hideDisplayAtZeroAmount = true;
    CoinDisplay& display = MakeDisplay();
    // No time is run before the checks, so the hiding has to happen within this call.
    display.SetAmount(0.0, false, true);
    EXPECT_FALSE(display.sceneObject()->activeSelf());
    EXPECT_FALSE(display.showed());
}

TEST_F(CurrencyDisplayTest, NotEnoughShakesRestartsAndReplaysTheSameMessage) {
    module.notEnoughPopUpText = "Not enough coins";
    CoinDisplay& display = MakeDisplay();
    display.PlayNotEnoughAnimation();
    ASSERT_EQ(pool.activeCount(), 1);
    Run(0.5f);
    display.PlayNotEnoughAnimation();
    // The message already on screen is used again, so the pool still has one active pop-up, while
    // the signal is sent on each call.
    EXPECT_EQ(pool.activeCount(), 1);
    // The second call comes in mid-animation and puts the scale back to 1 before starting over;
    // 0.25 s later it is above 1.1 again.
    EXPECT_FLOAT_EQ(display.transform()->localScale().x, 1.0f);
    Run(0.25f);
    EXPECT_GT(display.transform()->localScale().x, 1.1f);
    EXPECT_EQ(notEnoughSignals, 2);
    auto* message = Engine::FindObjectOfType<Views::NotEnoughCurrencyPopUpView>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text()->text(), "Not enough coins");
    Run(1.5f);
    EXPECT_NEAR(display.transform()->localScale().x, 1.0f, 1e-3f);

    // Without a text: the shake and the signal only.
    module.notEnoughPopUpText.clear();
    CoinDisplay& silent = MakeDisplay();
    silent.PlayNotEnoughAnimation();
    // The one active pop-up is still the first display's message; the silent display adds none but
    // does raise the signal count to 3.
    EXPECT_EQ(pool.activeCount(), 1);
    EXPECT_EQ(notEnoughSignals, 3);
}

} // namespace
