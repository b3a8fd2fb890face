#include "platform/render/tests/RenderFixture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/text/Text.h"

namespace RenderTests {
namespace {

// Chinese text drawn off screen: the default font's glyphs reach the screen through the glyph atlas,
// each ideograph where the label puts it.
class UiTextScreenshot : public RenderFixture {};

TEST_F(UiTextScreenshot, ChineseTextDrawsItsGlyphsInsideItsLabel) {
    auto* canvasObject = Engine::SceneObject::Create("Canvas");
    canvasObject->AddComponent<UI::Canvas>();
    auto* labelObject = Engine::SceneObject::Create("Title", canvasObject->transform());
    UI::RectOf(*labelObject).SetSizeDelta({60, 30});
    auto* label = labelObject->AddComponent<UI::Text>();
    label->SetFontSize(24);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetText("深海");
    Frame();
    const auto screen = renderer->ReadScreenPixels();

    // The label spans x 2..62, y 17..47 of the 64 px screen; each half holds one ideograph.
    auto lit = [&](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += screen->GetPixel(x, y).r > 0.5f ? 1 : 0;
            }
        }
        return count;
    };
    const int left = lit(2, 32, 17, 47);
    const int right = lit(32, 62, 17, 47);
    EXPECT_GT(left, 40) << "深";
    EXPECT_GT(right, 40) << "海";
    // Strokes, not filled boxes: much of each glyph's cell stays dark.
    EXPECT_LT(left, 24 * 24 * 3 / 4);
    EXPECT_LT(right, 24 * 24 * 3 / 4);
    // Nothing above or below the label.
    EXPECT_EQ(lit(0, 64, 0, 14), 0);
    EXPECT_EQ(lit(0, 64, 50, 64), 0);
    // White text on the black clear colour.
    int brightest = 0;
    for (int y = 17; y < 47; ++y) {
        for (int x = 2; x < 62; ++x) {
            const Engine::Color c = screen->GetPixel(x, y);
            brightest = std::max(brightest, Byte(std::min({c.r, c.g, c.b})));
        }
    }
    EXPECT_GT(brightest, 200);
}

} // namespace
} // namespace RenderTests
