/*
 * Checks the geometry, colors, clipping and batching that canvases put into the draw list. Each
 * test builds a small scene through the fixture, runs a frame and reads the resulting commands,
 * indices and vertices back. The list belongs to the UI and is handed out by reference, so a later
 * frame changes what an earlier reference shows. Expected positions are pixels of an 800 by 600
 * screen whose centre is (400, 300), with y growing upwards.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using UI::CanvasScaler;
using UI::DrawList;
using UI::Image;

class UiCanvasDraw : public UiTests::UiFixture {
protected:
    // With the defaults the image is centred on its parent; directly under a canvas of scale 1 it
    // covers x 350 to 450 and y 250 to 350.
    Image& MakeImage(const char* name, SceneObject& parent, Vector2 size = {100, 100},
                     Vector2 position = {0, 0}) {
        return *MakeRect(name, parent, size, position).sceneObject()->AddComponent<Image>();
    }
    // Runs a frame first, so that whatever the test changed since the last one is in the list. The
    // reference stays valid over later calls but then shows their content, so values to compare
    // must be copied out before.
    const DrawList& Draw() {
        Frame();
        return ui().drawList();
    }
};

// The area the triangles of a draw list cover (they never overlap within one graphic).
float Area(const DrawList& list, std::size_t firstCommand = 0, std::size_t commandCount = SIZE_MAX) {
    // Sums over commands rather than over vertices, since triangles exist only through the
    // indices.
    float area = 0.0f;
    // The count is compared by subtraction because firstCommand + commandCount would wrap around
    // with the default SIZE_MAX; c starts at firstCommand, so the difference cannot go below zero.
    for (std::size_t c = firstCommand; c < list.commands.size() && c - firstCommand < commandCount; ++c) {
        const UI::DrawCommand& command = list.commands[c];
        // Three indices make a triangle. A command's index count has to be a multiple of three, or
        // the reads at i + 1 and i + 2 would run past its range.
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 3) {
            const auto& a = list.vertices[list.indices[i]].position;
            const auto& b = list.vertices[list.indices[i + 1]].position;
            const auto& d = list.vertices[list.indices[i + 2]].position;
            // Half the cross product of two edges, made positive so that the winding does not
            // matter. For (0, 0), (100, 0), (100, 50) it is |100 * 50 - 100 * 0| / 2 = 2500, and
            // the quad's two triangles give 5000.
            area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        }
    }
    return area;
}

TEST_F(UiCanvasDraw, ScalerFactorsFollowTheScreenAndReferenceResolution) {
    struct Case {
        const char* what;
        CanvasScaler::ScaleMode mode;
        float constant;
        Vector2 reference;
        float match;
        float expected;
    };
    // Against a 400 by 600 reference the screen's width ratio is 2 and its height ratio 1; match 0
    // takes the first, match 1 the second. Halfway the blend is a product of powers, 2^0.5 * 1^0.5
    // = 1.414, where a plain average would give 1.5.
    const std::vector<Case> cases{
        {"constant", CanvasScaler::ScaleMode::ConstantPixelSize, 2.0f, {1, 1}, 0, 2.0f},
        {"width match", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, {400, 600}, 0, 2.0f},
        {"height match", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, {400, 600}, 1, 1.0f},
        {"blended geometrically",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         1,
         {400, 600},
         0.5f,
         std::sqrt(2.0f)},
    };
    UI::Canvas& canvas = MakeCanvas("Hud");
    auto* scaler = canvas.sceneObject()->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One scaler serves all the cases, so each case writes all four fields; a skipped one
        // would keep the previous case's value.
        scaler->uiScaleMode = c.mode;
        scaler->scaleFactor = c.constant;
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        Frame();
        EXPECT_NEAR(c.expected, canvas.scaleFactor(), 1e-4f);
        // The canvas covers the screen whatever its scale.
        const auto corners = canvas.rectTransform().GetWorldCorners();
        EXPECT_NEAR(0.0f, corners[0].x, 1e-3f);
        EXPECT_NEAR(800.0f, corners[2].x, 1e-3f);
        EXPECT_NEAR(600.0f, corners[2].y, 1e-3f);
        // The rect's own width is in canvas units, so it shrinks as the factor grows: at factor 2
        // it is 400, which the scale brings back to the 800 pixels checked above.
        EXPECT_NEAR(800.0f / c.expected, canvas.rectTransform().width(), 1e-2f);
    }

    // Declared before the sink, so that it outlives the callback that holds a reference to it.
    std::vector<std::string> errors;
    Log::ScopedSink sink([&](const Log::Entry& entry) { errors.push_back(entry.message); });
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // A reference width of zero leaves no usable width ratio, and the match of 0.5 kept from the
    // last case makes the width count. The factor is expected to fall back to 1, with a message
    // that names the canvas's object.
    scaler->referenceResolution = {0, 600};
    Frame();
    EXPECT_FLOAT_EQ(1.0f, canvas.scaleFactor());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(std::string::npos, errors.front().find("Hud"));
}

TEST_F(UiCanvasDraw, AnImageDrawsItsRectInScreenPixelsWithItsGroupsAlpha) {
    UI::Canvas& canvas = MakeCanvas();
    auto* group = canvas.sceneObject()->AddComponent<UI::CanvasGroup>();
    group->alpha = 0.5f;
    // Centred at (410, 300), so its corners are (360, 275) and (460, 325), which vertices 0 and 2
    // must show.
    Image& image = MakeImage("Image", *canvas.sceneObject(), {100, 50}, {10, 0});
    auto* inner = image.sceneObject()->AddComponent<UI::CanvasGroup>();
    inner->alpha = 0.5f;
    image.SetColor({1, 0, 0, 0.8f});
    const DrawList& list = Draw();
    ASSERT_EQ(1u, list.commands.size());
    // An image without a sprite carries no texture when no text shares its command.
    EXPECT_EQ(nullptr, list.commands[0].texture);
    ASSERT_EQ(4u, list.vertices.size());
    EXPECT_FLOAT_EQ(360.0f, list.vertices[0].position.x);
    EXPECT_FLOAT_EQ(275.0f, list.vertices[0].position.y);
    EXPECT_FLOAT_EQ(460.0f, list.vertices[2].position.x);
    EXPECT_FLOAT_EQ(325.0f, list.vertices[2].position.y);
    // The color's alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(0.2f, list.vertices[0].color.a);
    EXPECT_FLOAT_EQ(5000.0f, Area(list));

    // A group that ignores its parents' alpha; a zero alpha draws nothing.
    inner->ignoreParentGroups = true;
    // The outer group drops out, the image's own group still counts: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(0.4f, Draw().vertices[0].color.a);
    group->alpha = 0.0f;
    // The inner group must heed its parents again, or the outer zero would not reach the image.
    inner->ignoreParentGroups = false;
    EXPECT_TRUE(Draw().commands.empty());
}

TEST_F(UiCanvasDraw, CanvasesDrawBySortingOrderAndNestedOverridesSortOnTheirOwn) {
    // Made before the canvas that sorts below it, so creation order alone cannot produce the
    // expected result.
    UI::Canvas& top = MakeCanvas("Top", 5);
    UI::Canvas& bottom = MakeCanvas("Bottom", 0);
    MakeImage("OnTop", *top.sceneObject());
    MakeImage("OnBottom", *bottom.sceneObject());
    // A nested canvas drawn with its root, and one above everything.
    auto& plain = MakeRect("Plain", *bottom.sceneObject());
    // Without overrideSorting a nested canvas draws as part of its root, which is why its image
    // can join the root's command and the command names the root.
    plain.sceneObject()->AddComponent<UI::Canvas>();
    MakeImage("InPlain", *plain.sceneObject());
    auto& raised = MakeRect("Raised", *bottom.sceneObject());
    auto* raisedCanvas = raised.sceneObject()->AddComponent<UI::Canvas>();
    // The nested canvas now sorts by its own 10 against Top's 5, although its parent sorts at 0,
    // and so gets a command of its own at the end.
    raisedCanvas->overrideSorting = true;
    raisedCanvas->sortingOrder = 10;
    MakeImage("InRaised", *raised.sceneObject());

    const DrawList& list = Draw();
    ASSERT_EQ(3u, list.commands.size());
    EXPECT_EQ(&bottom, list.commands[0].canvas);
    // Two quads of two triangles each: 2 * 6 = 12 indices.
    EXPECT_EQ(12u, list.commands[0].indexCount); // OnBottom and InPlain batched
    EXPECT_EQ(&top, list.commands[1].canvas);
    EXPECT_EQ(raisedCanvas, list.commands[2].canvas);

    // Removed at run time, added back.
    top.SetEnabled(false);
    EXPECT_EQ(2u, Draw().commands.size());
    top.SetEnabled(true);
    EXPECT_EQ(3u, Draw().commands.size());
}

TEST_F(UiCanvasDraw, MasksClipTheirChildrenAndInvertedOnesCutAHole) {
    UI::Canvas& canvas = MakeCanvas();
    auto& window = MakeRect("Window", *canvas.sceneObject(), {100, 100});
    auto* mask = window.sceneObject()->AddComponent<UI::RectMask2D>();
    // Twice as wide as the mask but lower than it, so 100 * 60 = 6000 square pixels remain.
    MakeImage("Big", *window.sceneObject(), {200, 60}, {0, 0});
    const DrawList& clipped = Draw();
    EXPECT_FLOAT_EQ(6000.0f, Area(clipped));
    ASSERT_EQ(1u, clipped.commands.size());
    EXPECT_TRUE(clipped.commands[0].clipped);
    EXPECT_EQ((UI::Rect{350, 250, 100, 100}), clipped.commands[0].clip);
    // The vertices themselves must be cut to the mask, beyond the clip rect that the command
    // records.
    for (const UI::UiVertex& vertex : clipped.vertices) {
        EXPECT_GE(vertex.position.x, 350.0f);
        EXPECT_LE(vertex.position.x, 450.0f);
    }

    // Big stays in the scene, so its full 200 * 60 = 12000 counts in the next area.
    mask->SetEnabled(false);
    auto& hole = MakeRect("Hole", *canvas.sceneObject(), {100, 100});
    hole.sceneObject()->AddComponent<UI::InvertedRectMask2D>();
    auto& dim = MakeImage("Dim", *hole.sceneObject(), {300, 300});
    (void)dim;
    const DrawList& cut = Draw();
    // Big is drawn whole (its mask is off); Dim everywhere but the hole.
    EXPECT_FLOAT_EQ(12000.0f + 90000.0f - 10000.0f, Area(cut));
    for (std::size_t c = 0; c < cut.commands.size(); ++c) {
        // The hole is made in the triangles, so no command may carry a clip rect for it.
        EXPECT_FALSE(cut.commands[c].clipped);
    }
}

TEST_F(UiCanvasDraw, FilledImagesCoverTheirAmount) {
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
    };
    const float full = 100.0f * 100.0f;
    // On a square, a radial fill's area matches its amount exactly at steps of 45 degrees, which
    // the radial cases keep to. Three eighths is 135 degrees: a quarter of 2500 plus half a
    // quarter of 1250 gives 3750. An amount such as 0.3 would in general not cover 0.3 of the
    // area.
    const std::vector<Case> cases{
        {"horizontal half", Image::FillMethod::Horizontal, 0, true, 0.5f, full / 2},
        {"vertical from the top", Image::FillMethod::Vertical, 1, true, 0.25f, full / 4},
        {"radial 360 quarter", Image::FillMethod::Radial360, 0, true, 0.25f, full / 4},
        {"radial 360 three eighths, counter-clockwise", Image::FillMethod::Radial360, 2, false, 0.375f,
         full * 0.375f},
        {"radial 180 half", Image::FillMethod::Radial180, 0, true, 0.5f, full / 2},
        {"radial 90 half", Image::FillMethod::Radial90, 0, true, 0.5f, full / 2},
        {"nothing", Image::FillMethod::Radial360, 0, true, 0.0f, 0.0f},
        {"clamped above one", Image::FillMethod::Radial90, 3, false, 1.5f, full},
    };
    UI::Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Fill", *canvas.sceneObject());
    image.SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        EXPECT_NEAR(c.area, Area(Draw()), 1.0f);
    }
    // Depends on the last case having set 1.5: the stored amount itself is clamped, not just the
    // drawn shape.
    EXPECT_FLOAT_EQ(1.0f, image.fillAmount());

    // Horizontal fill from the left keeps the left part: the uvs run 0 to the amount.
    auto sprite = Engine::Sprite::WholeTexture(std::make_shared<Engine::Texture2D>(8, 8));
    // The image is passed a raw pointer; the local keeps the sprite alive through the frame drawn
    // below.
    image.SetSprite(sprite.get());
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(0);
    image.SetFillAmount(0.5f);
    const DrawList& list = Draw();
    EXPECT_FLOAT_EQ(350.0f, list.vertices[0].position.x);
    // Half of the 100 pixels from 350 ends at 400, and the uv there is cut by the same half, so
    // the sprite is cropped rather than squeezed.
    EXPECT_FLOAT_EQ(400.0f, list.vertices[2].position.x);
    EXPECT_FLOAT_EQ(0.5f, list.vertices[2].uv.x);
}

TEST_F(UiCanvasDraw, ASpriteThatDidNotLoadIsReportedAndDrawsChecks) {
    UI::Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Icon", *canvas.sceneObject());
    std::vector<std::string> errors;
    {
        // The sink lives in its own block, so only messages from the report itself are counted,
        // not those of the later frame.
        Log::ScopedSink sink([&](const Log::Entry& entry) { errors.push_back(entry.message); });
        image.ReportUnloadedSprite("ui/icons/coin.txt");
    }
    ASSERT_EQ(1u, errors.size());
    // Whoever reads the message needs the object, the field and the file to find the broken
    // reference.
    for (const char* part : {"Icon", "sprite", "ui/icons/coin.txt"}) {
        EXPECT_NE(std::string::npos, errors[0].find(part)) << part;
    }
    const DrawList& list = Draw();
    ASSERT_EQ(1u, list.commands.size());
    EXPECT_EQ(&ui().missingTexture(), list.commands[0].texture);
    // Magenta at one pixel and white four pixels further along show both colors of the checks.
    EXPECT_EQ((Engine::Color{1, 0, 1, 1}), ui().missingTexture().GetPixel(0, 0));
    EXPECT_EQ(Engine::Color::white(), ui().missingTexture().GetPixel(4, 0));
}

TEST_F(UiCanvasDraw, AnUnchangedFrameKeepsItsDrawListAndEveryChangeShows) {
    UI::Canvas& canvas = MakeCanvas();
    SceneObject& panel = *MakeRect("Panel", *canvas.sceneObject(), {300, 300}).sceneObject();
    auto* group = panel.AddComponent<UI::CanvasGroup>();
    Image& image = MakeImage("Plain", panel, {100, 100});
    auto* label = MakeRect("Label", panel, {200, 40}, {0, 100}).sceneObject()->AddComponent<UI::Text>();
    label->SetText("Coins");
    const DrawList& list = Draw();
    // Plain white draws from the atlas page's white block, so the image and the text are one command.
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, &world.Service<UI::FontService>().defaultFont().page(0));
    EXPECT_EQ(list.vertices[0].uv, UI::Font::whiteUv());
    // The revision is copied, since the list behind the reference is the live one; an equal number
    // after another frame means it was not rebuilt.
    const std::uint64_t built = list.revision;
    Frame();
    EXPECT_EQ(list.revision, built);

    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<bool()> shows;
    };
    // Vertex 0 belongs to the image because it is drawn before its sibling, the label. The lambda
    // reads the live list on each call.
    auto imageMinX = [&] { return list.vertices[0].position.x; };
    // The changes pile up, so their order matters. The image's left edge goes from 350 to 250, and
    // the later panel move of 10 makes it 260. The mask marks the command as clipped although the
    // image lies within the panel. Once the image is off, vertex 0 is the label's, whose uv is not
    // the white block's.
    const Change changes[] = {
        {"the transform moved directly",
         [&] {
             image.transform()->SetLocalPosition({-100, 0, 0});
         },
         [&] { return imageMinX() == 250.0f; }},
        {"a group's alpha", [&] { group->alpha = 0.5f; }, [&] { return list.vertices[0].color.a == 0.5f; }},
        {"a tint", [&] { image.SetTint(Engine::Color(1, 0, 0, 1)); },
         [&] { return list.vertices[0].color.g == 0.0f; }},
        {"a parent moved",
         [&] {
             panel.transform()->SetLocalPosition({10, 0, 0});
         },
         [&] { return imageMinX() == 260.0f; }},
        {"a mask added above", [&] { panel.AddComponent<UI::RectMask2D>(); },
         [&] { return list.commands[0].clipped; }},
        {"the image switched off", [&] { image.sceneObject()->SetActive(false); },
         [&] { return list.vertices[0].uv != UI::Font::whiteUv(); }},
    };
    for (const Change& change : changes) {
        const std::uint64_t before = list.revision;
        change.make();
        Frame();
        // Checked apart from the visible effect, so a failure tells a list that was not rebuilt
        // from one rebuilt without the change.
        EXPECT_NE(list.revision, before) << change.what;
        EXPECT_TRUE(change.shows()) << change.what;
    }
}

} // namespace
