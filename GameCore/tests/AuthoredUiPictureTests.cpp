#include "GameCore/startup/GameStartUp.h"
#include "foundation/animation/AnimationTypes.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/currencies/GameCurrencyDisplays.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "framework/ui/popups/PopUpViews.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"
#include "platform/render/test_support/OffscreenView.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"

#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/mini_games/OrderPopUp.h"
#include "idle_arcade/popups/InteractPopUp.h"
#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game;
namespace Views = OrvelCore::Game::UI;
using Engine::Color;
using Engine::Vector2;

// The game's authored UI drawn off screen on a 540 x 960 portrait screen (half the reference
// resolution, so one pixel is two canvas units) over a sea-blue clear colour. With OV_UI_PICTURES set
// to a folder, each picture is also written there as a PNG.
class AuthoredUiPicture : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    AuthoredUiPicture() {
        ::UI::RegisterUiTypes();
        OrvelCore::Game::Misc::RegisterAnimationTypes();
        Views::RegisterUiFrameworkTypes();
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        GameSettings::EnsureSettingsTypesRegistered();
        Engine::Assets::SetRoot(GameCore::AuthoredDataFolder());
        Engine::Assets::SetContentRoot(GameCore::ContentFolder());
        Engine::Resources::SetRoot({});
        offscreen.cameraObject->SetName("Main Camera");
        offscreen.cameraObject->SetTag("MainCamera");
        Engine::SceneObject* root = Engine::SceneObject::Create("SceneUI");
        root->AddComponent<::UI::Canvas>();
        auto* scaler = root->AddComponent<::UI::CanvasScaler>();
        scaler->uiScaleMode = ::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0.5f;
        canvas = root;
        central = GameSettings::GameCoreNewSettings::def();
    }
    ~AuthoredUiPicture() override {
        world.Shutdown();
        offscreen.renderer.reset();
        Tween::Runner::shared().KillAll();
        Engine::Assets::UnloadAll();
        Engine::Assets::SetRoot({});
        Engine::Assets::SetContentRoot({});
    }

    // A copy of the template under the canvas, anchored to the canvas point (canvas units from the
    // bottom left) unless it keeps its own anchors.
    template <typename T>
    T* Place(Engine::Template* source, std::optional<Vector2> at = std::nullopt) {
        Engine::SceneObject* copy = Engine::Instantiate(*source, canvas->transform());
        if (at) {
            ::UI::RectTransform& rect = ::UI::RectOf(*copy);
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({0, 0});
            rect.SetAnchoredPosition(*at);
        }
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }

    // Draws a frame and keeps the screen's pixels; written as a PNG when asked.
    void Draw(const std::string& name) { picture = offscreen.Draw(name); }
    // The pixel at a canvas point (canvas units from the bottom left).
    Color At(Vector2 canvasPoint) const {
        return picture->GetPixel(static_cast<int>(canvasPoint.x / 2.0f),
                                 static_cast<int>(canvasPoint.y / 2.0f));
    }
    static float Distance(const Color& a, const Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    inline static const Color kSea{0.1f, 0.45f, 0.6f, 1.0f};

    Engine::World world;
    RenderTesting::OffscreenView offscreen{world, kWidth, kHeight, kSea};
    Engine::SceneObject* canvas = nullptr;
    GameSettings::GameCoreNewSettings* central = nullptr;
    std::unique_ptr<Engine::Texture2D> picture;
};

TEST_F(AuthoredUiPicture, TheProgressScreenDrawsARingFilledToTheProgressAroundItsPercentage) {
    ASSERT_NE(central, nullptr);
    Engine::Template* source = central->uiWindows()->loadingWindowAssetOverlayScreenTemplate.get();
    ASSERT_NE(source, nullptr);
    const Vector2 centre(540, 960);
    auto* screen = Place<Views::DiscTextTimerOverlayScreen>(source);
    ASSERT_NE(screen, nullptr);
    screen->group()->alpha = 1.0f;
    screen->SetProgress(0.375f);
    Draw("ProgressOverlayScreen");

    // Clockwise from the top, 37.5 % of the ring is filled: the band (radius 88 to 120) is lit at
    // 12 and 3 o'clock (at 0 % and 25 %) and dark at 6 and 9 o'clock.
    auto ring = [&](float degreesClockwiseFromTop) {
        const float angle = degreesClockwiseFromTop * 3.14159265f / 180.0f;
        return At(centre + Vector2(std::sin(angle), std::cos(angle)) * 104.0f);
    };
    const Color fill = ring(45.0f);
    const Color track = ring(270.0f);
    EXPECT_GT(fill.b, 0.8f);
    EXPECT_GT(fill.g, 0.6f);
    EXPECT_LT(Distance(ring(95.0f), fill), 0.05f);
    EXPECT_GT(Distance(fill, track), 0.5f);
    EXPECT_LT(Distance(ring(180.0f), track), 0.05f);
    // The square fill is trimmed to the ring: its corners and the hole show the card.
    const Color card = At(centre + Vector2(0, -160));
    EXPECT_LT(Distance(At(centre + Vector2(112, 112)), card), 0.05f);
    EXPECT_LT(Distance(At(centre + Vector2(-112, 112)), card), 0.05f);
    EXPECT_LT(Distance(At(centre + Vector2(60, 0)), card), 0.05f);
    // The percentage is written in white in the middle.
    float brightest = 0.0f;
    for (float x = -60; x <= 60; x += 2) {
        for (float y = -20; y <= 20; y += 2) {
            const Color c = At(centre + Vector2(x, y));
            brightest = std::max(brightest, std::min({c.r, c.g, c.b}));
        }
    }
    EXPECT_GT(brightest, 0.8f);
    // Outside the card the game shows through the dim.
    const Color dimmed = At({40, 40});
    EXPECT_LT(dimmed.b, kSea.b);
    EXPECT_GT(dimmed.b, 0.1f);
}

TEST_F(AuthoredUiPicture, TheAdBreakScreenDimsTheGameAndShowsItsContentOnlyWhenAsked) {
    ASSERT_NE(central, nullptr);
    Engine::Template* source = central->isAd()->breakOverlayScreen.get();
    ASSERT_NE(source, nullptr);
    const Vector2 centre(540, 960);
    auto* screen = Place<Views::InterstitialOverlayScreen>(source);
    ASSERT_NE(screen, nullptr);
    screen->group()->alpha = 1.0f;
    Draw("InterstitialOverlayScreenWithoutContent");
    const Color dimmed = At(centre);
    EXPECT_LT(dimmed.b, kSea.b * 0.5f);
    EXPECT_LT(Distance(At({40, 40}), dimmed), 0.02f);

    screen->ShowContent(true);
    Draw("InterstitialOverlayScreen");
    // The card with its ring (radius 92 to 120) and the dot in the middle.
    EXPECT_GT(Distance(At(centre + Vector2(0, 106)), dimmed), 0.5f);
    EXPECT_GT(std::min({At(centre).r, At(centre).g, At(centre).b}), 0.9f);
    EXPECT_LT(Distance(At({40, 40}), dimmed), 0.02f);
}

TEST_F(AuthoredUiPicture, EveryPopUpDrawsInsideItsRect) {
    ASSERT_NE(central, nullptr);
    struct Shown {
        Views::PopUpView* view;
    };
    std::vector<Shown> shown;
    const std::vector<GameSettings::PopUpsGCSModule::PopUpData>& entries = central->popUps()->popUps;
    ASSERT_FALSE(entries.empty());
    const char* texts[] = {"+25", "Not enough coins", "Hello!", "Level 3 complete"};
    int text = 0;
    // Each template once: entries with ids share the template of their class.
    std::vector<Engine::Template*> templates;
    for (const GameSettings::PopUpsGCSModule::PopUpData& entry : entries) {
        if (std::find(templates.begin(), templates.end(), entry.popUpTemplate.get()) == templates.end()) {
            templates.push_back(entry.popUpTemplate.get());
        }
    }
    // One a row down the middle for the first seven (the wide banners are among them), then the
    // narrower rest two a row, so that no two rects overlap on the 1080 x 1920 screen.
    const auto placeOf = [](std::size_t index) {
        constexpr std::size_t middle = 7;
        if (index < middle) {
            return Vector2(540, 1840 - 145 * static_cast<float>(index));
        }
        const std::size_t row = middle + (index - middle) / 2;
        return Vector2((index - middle) % 2 == 0 ? 270 : 810, 1840 - 145 * static_cast<float>(row));
    };
    ASSERT_LE(templates.size(), 17u) << "more pop-ups than the screen holds: lay them out anew";
    for (std::size_t index = 0; index < templates.size(); ++index) {
        const Vector2 at = placeOf(index);
        auto* view = Place<Views::PopUpView>(templates[index], at);
        ASSERT_NE(view, nullptr);
        view->group()->alpha = 1.0f;
        if (auto* label = dynamic_cast<Views::TextPopUpView*>(view);
            label != nullptr && label->text()->text().empty()) {
            label->SetText(texts[text++ % 4]);
        }
        // The fill pop-up waits at scale zero for its appear animation: shown here half filled.
        if (auto* fill = dynamic_cast<OrvelSDK::Modules::IdleArcade::PopUps::InteractPopUp*>(view)) {
            fill->transform()->SetLocalScale(Engine::Vector3(1.0f));
            fill->SetFillAmount(0.5f);
        }
        // So does the order bubble.
        if (auto* order = dynamic_cast<OrvelSDK::Modules::IdleArcade::MiniGames::OrderPopUp*>(view)) {
            order->transform()->SetLocalScale(Engine::Vector3(1.0f));
        }
        shown.push_back({view});
    }
    // The z's are drawn as the sleep animation shows them once all three are in.
    world.Step(1.0f / 60.0f);
    for (const Shown& item : shown) {
        if (auto* zzz = dynamic_cast<Views::ZzzPopUpView*>(item.view)) {
            zzz->Play();
        }
    }
    world.RunFor(1.5f);
    Draw("PopUps");
    for (const Shown& item : shown) {
        SCOPED_TRACE(item.view->sceneObject()->name());
        // Its rect on the screen, in pixels.
        const auto corners = item.view->rectTransform()->GetWorldCorners();
        int drawn = 0;
        int samples = 0;
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); x += 2) {
            for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); y += 2) {
                drawn += Distance(picture->GetPixel(x, y), kSea) > 0.2f ? 1 : 0;
                ++samples;
            }
        }
        EXPECT_GT(samples, 0);
        EXPECT_GT(drawn, samples / 50);
    }
}

TEST_F(AuthoredUiPicture, TheCoinCounterShowsItsBalanceAndACoinFliesTowardsIt) {
    Log::Capture log;
    auto* counter = Place<Views::SoftCurrencyDisplay>(
        Engine::Assets::Load<Engine::Template>("UI/SoftCurrencyDisplay").get());
    ASSERT_NE(counter, nullptr);
    counter->SetAmount(1230, false, true);
    EXPECT_EQ(counter->visual()->txtAmount()->text(), "1.23K");
    // A coin on its way from the middle of the screen to the counter.
    auto* flying = Place<Views::SoftCurrencyFlyingPopUpView>(
        Engine::Assets::Load<Engine::Template>("UI/PopUps/SoftCurrencyFlyingPopUpView").get(),
        Vector2(660, 1400));
    ASSERT_NE(flying, nullptr);
    flying->group()->alpha = 1.0f;
    world.Step(1.0f / 60.0f);
    Draw("CoinCounter");
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);

    const Color coin(1.0f, 200.0f / 255.0f, 61.0f / 255.0f, 1.0f);
    // The face of the coin, beside its middle stroke: the counter's icon (its centre at 802, 1795)
    // and the flying coin.
    EXPECT_LT(Distance(At({814, 1795}), coin), 0.12f);
    EXPECT_LT(Distance(At({672, 1400}), coin), 0.12f);
    // The label is written in white right of the icon.
    float brightest = 0.0f;
    for (float x = 860; x <= 1000; x += 2) {
        for (float y = 1775; y <= 1815; y += 2) {
            const Color c = At({x, y});
            brightest = std::max(brightest, std::min({c.r, c.g, c.b}));
        }
    }
    EXPECT_GT(brightest, 0.8f);
    // Nothing shows the missing-texture magenta.
    for (int x = 0; x < kWidth; x += 3) {
        for (int y = 0; y < kHeight; y += 3) {
            const Color c = picture->GetPixel(x, y);
            EXPECT_FALSE(c.r > 0.9f && c.b > 0.9f && c.g < 0.2f) << x << ", " << y;
        }
    }
}

} // namespace
