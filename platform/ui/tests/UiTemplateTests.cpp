/*
 * Builds scene objects from JSON templates and checks that their UI components come out with the
 * authored values. In each test JSON text goes through Json::Parse and Template to Instantiate;
 * the tests that check copying then pass the built object to Instantiate again. The fixture
 * registers the UI types beforehand and collects error messages in a list, so a test can look at
 * both the objects and what was reported about them. A missing sprite, an unknown event or an
 * unknown call is expected to leave an error while the rest is still built.
 */
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/effects/UiGradient.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ProceduralImage.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/tests/UiFixture.h"
#include "platform/ui/text/Text.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using testing::AllOf;
using testing::HasSubstr;
using namespace UiTests;

// A window as the windows' templates author it.
constexpr const char* kWindow = R"({
  "name": "Window",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [400, 300]}},
    {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 5}},
    {"type": "CanvasGroup", "fields": {"alpha": 0.5, "blocksRaycasts": false}}
  ],
  "children": [
    {"name": "Panel", "components": [
      {"type": "RectTransform",
       "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20], "anchoredPosition": [5, 0]}},
      {"type": "Image", "fields": {"color": [1, 0, 0, 1], "type": "Filled", "fillMethod": "Horizontal",
                                   "fillAmount": 0.25, "fillOrigin": 9, "sprite": "Icons/Missing.png"}},
      {"type": "UiGradient", "fields": {"direction": "Vertical",
         "gradient": {"keys": [{"color": [1, 1, 1], "time": 0}, {"color": [0, 0, 0], "time": 1}]}}}
    ]},
    {"name": "Title", "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [0, 120], "sizeDelta": [300, 40]}},
      {"type": "Text", "fields": {"text": "深海", "fontSize": 30, "alignment": "MiddleCenter", "wrapping": false}}
    ]},
    {"name": "Ok", "id": 7, "components": [
      {"type": "RectTransform", "fields": {"anchoredPosition": [0, -100], "sizeDelta": [60, 60]}},
      {"type": "ProceduralImage", "fields": {"shape": "Circle", "radius": 20, "strokeWidth": 4, "falloff": 1}},
      {"type": "Button", "fields": {"interactable": false, "colors": {"disabledColor": [0, 0, 0, 0.5]}}},
      {"type": "EventTrigger", "fields": {"triggers": [
        {"eventID": "PointerClick", "callback": [{"target": {"ref": 7}, "call": "NoSuchCall"}]}]}}
    ]},
    {"name": "Row", "components": [
      {"type": "RectTransform"},
      {"type": "HorizontalLayoutGroup", "fields": {"spacing": 4, "padding": {"left": 2}, "childAlignment": "MiddleCenter"}},
      {"type": "LayoutElement", "fields": {"preferredWidth": 120}}
    ]}
  ]
})";

// Shared set-up for the template tests. Members are initialised before the constructor body runs,
// so the old assets root is saved before SetRoot replaces it, and the sink already listens while
// the types are registered.
class UiTemplates : public UiFixture {
protected:
    // Runs once per test, so the type registration is repeated within one process and has to
    // tolerate that.
    UiTemplates() {
        UI::RegisterUiTypes();
        // Relative asset paths such as Icons/Missing.png are looked up under this root. Nothing
        // here creates or fills the directory.
        Engine::Assets::SetRoot(std::filesystem::temp_directory_path() / "ui-template-tests");
    }
    // The body runs before the members are destroyed, so the saved path is still alive when it is
    // handed back. Without this the next test in the process would start with the temporary root.
    ~UiTemplates() override { Engine::Assets::SetRoot(_previousAssetsRoot); }

    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();

    // Error messages in the order they were logged. It is declared before the sink, so it is
    // destroyed after it and the sink's callback never writes into a dead vector.
    std::vector<std::string> errors;
    // Keeps only entries of level Error; warnings or notes logged while building do not affect the
    // tests that count errors.
    Log::ScopedSink sink{[this](const Log::Entry& entry) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }};
};

// Builds the whole window once and checks each child in turn. The template also holds values that
// cannot be taken as written: a sprite file that does not load, a fill origin of 9 and the call
// NoSuchCall. None of them may stop Instantiate from returning the object.
TEST_F(UiTemplates, AWindowTemplateBuildsItsComponentsWithTheirFields) {
    const Engine::Template window(Engine::Json::Parse(kWindow), "UI/Window.json");
    SceneObject* built = Engine::Instantiate(window);
    ASSERT_NE(built, nullptr);
    // The checks below need a frame to have run: the fill origin is limited at drawing, and the
    // panel's size follows from the canvas having taken the screen's size instead of its authored
    // 400 x 300.
    Frame();

    auto* canvas = built->GetComponent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 5);
    EXPECT_FALSE(built->GetComponent<UI::CanvasGroup>()->blocksRaycasts);

    SceneObject& panel = *built->transform()->Find("Panel")->sceneObject();
    // The root canvas fills the 800 x 600 screen; the panel stretches inside it less 20, moved by 5.
    EXPECT_EQ(UI::RectOf(panel).rect().size(), Vector2(780, 580));
    // The offset is measured from the anchors' centre, which for a full stretch is the parent's
    // centre. With the parent's pivot there too, the local x equals the anchored x of 5.
    EXPECT_EQ(UI::RectOf(panel).anchoredPosition(), Vector2(5, 0));
    EXPECT_EQ(panel.transform()->localPosition().x, 5.0f);
    auto* image = panel.GetComponent<UI::Image>();
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(image->type(), UI::Image::Type::Filled);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(image->fillOrigin(), 3); // out of range, brought to the last origin when drawn
    // The sprite does not load: an error naming the file, the object and the field; checks drawn.
    EXPECT_TRUE(image->showsMissingSprite());
    EXPECT_EQ(image->mainTexture(), &ui().missingTexture());
    // Searches the list instead of counting it, so further errors, such as the one about the
    // unknown call, do not disturb this check. One single message has to contain all four parts.
    EXPECT_THAT(errors, testing::Contains(AllOf(HasSubstr("UI/Window.json"), HasSubstr("Window/Panel"),
                                                HasSubstr("sprite"), HasSubstr("Icons/Missing.png"))));
    EXPECT_EQ(panel.GetComponent<UI::UiGradient>()->gradient().keys.size(), 2u);
    EXPECT_EQ(panel.GetComponent<UI::UiGradient>()->direction(), UI::UiGradient::Direction::Vertical);

    SceneObject& title = *built->transform()->Find("Title")->sceneObject();
    auto* text = title.GetComponent<UI::Text>();
    EXPECT_EQ(text->text(), "深海");
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->alignment(), UI::TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->wrapping());
    // A label with visible characters has to produce geometry, whether its glyphs come from the
    // font or are drawn as boxes.
    EXPECT_GT(text->mesh().indices.size(), 0u);
    EXPECT_EQ(UI::RectOf(title).anchoredPosition(), Vector2(0, 120));

    SceneObject& ok = *built->transform()->Find("Ok")->sceneObject();
    auto* ring = ok.GetComponent<UI::ProceduralImage>();
    EXPECT_EQ(ring->shape(), UI::Shape::Kind::Circle);
    EXPECT_EQ(ring->strokeWidth(), 4.0f);
    auto* button = ok.GetComponent<UI::Button>();
    EXPECT_FALSE(button->interactable());
    // The template names no target graphic for the button; it has to find the ProceduralImage on
    // its own object.
    EXPECT_EQ(button->targetGraphic.get(), ring);
    // Since the button is authored as not interactable, its disabled colour must already have
    // reached the graphic, with no pointer event needed.
    EXPECT_EQ(ring->tint(), Color(0, 0, 0, 0.5f));
    EXPECT_THAT(errors, testing::Contains(
                            AllOf(HasSubstr("UI/Window.json"), HasSubstr("Ok"), HasSubstr("NoSuchCall"))));

    auto* row = built->transform()->Find("Row")->sceneObject()->GetComponent<UI::HorizontalLayoutGroup>();
    EXPECT_EQ(row->spacing, 4.0f);
    // Only the left side is authored, which shows that a nested object may give some of its
    // fields.
    EXPECT_EQ(row->padding.left, 2.0f);
    EXPECT_EQ(row->childAlignment, UI::TextAnchor::MiddleCenter);
    EXPECT_EQ(row->sceneObject()->GetComponent<UI::LayoutElement>()->preferredWidthValue, 120.0f);
}

// Checks where a child lands for several pivots of its parent. The anchored position is measured
// from the anchors, the local position from the parent's pivot, so the first may stay zero while
// the second changes with each pivot.
TEST_F(UiTemplates, ARectWithoutAnAuthoredPositionSitsAtAnchoredZeroWhateverItsParentsPivot) {
    // A 400 x 200 root with the given pivot, and one child whose rect is authored as given.
    struct Case {
        // Names the case in failure output through SCOPED_TRACE.
        const char* what;
        // JSON text, spliced unchanged into the root's fields, so it must be a complete array.
        const char* parentPivot;
        // JSON text of one whole component, spliced into the child's component list.
        const char* childRect;
        // The expected value, which is zero unless the case authors a position.
        Vector2 anchoredPosition;
        // The child's pivot in its parent's space and its size.
        Vector2 localPosition, size;
    };
    // The anchors' centre is the middle of the 400 x 200 root. Seen from a pivot at the lower left
    // that is (200, 100), from the centre (0, 0) and from the upper right (-200, -100). Stretching
    // gives 400 - 20 = 380 by 200 - 20 = 180. A rect with no fields gets 100 x 100. The written
    // position adds to the anchor point: -200 + 5 = -195 and -100 - 7 = -107.
    const Case cases[] = {
        {"pivot lower left",
         "[0, 0]",
         R"({"type": "RectTransform", "fields": {"sizeDelta": [50, 20]}})",
         {0, 0},
         {200, 100},
         {50, 20}},
        {"pivot centred",
         "[0.5, 0.5]",
         R"({"type": "RectTransform", "fields": {"sizeDelta": [50, 20]}})",
         {0, 0},
         {0, 0},
         {50, 20}},
        {"pivot upper right",
         "[1, 1]",
         R"({"type": "RectTransform", "fields": {"sizeDelta": [50, 20]}})",
         {0, 0},
         {-200, -100},
         {50, 20}},
        {"stretched",
         "[0, 0]",
         R"({"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}})",
         {0, 0},
         {200, 100},
         {380, 180}},
        {"no fields at all", "[1, 1]", R"({"type": "RectTransform"})", {0, 0}, {-200, -100}, {100, 100}},
        {"position written",
         "[1, 1]",
         R"({"type": "RectTransform", "fields": {"sizeDelta": [50, 20], "anchoredPosition": [5, -7]}})",
         {5, -7},
         {-195, -107},
         {50, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first literal stops right after the pivot key. The text that follows the pivot
        // closes the fields, the component and the component list before the children begin, so
        // the brackets balance only across all the pieces.
        const std::string description =
            std::string(
                R"({"name": "Root", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 200], "pivot": )") +
            c.parentPivot + R"(}}], "children": [{"name": "Child", "components": [)" + c.childRect + "]}]}";
        const Engine::Template authored(Engine::Json::Parse(description), "UI/Placed.json");
        SceneObject* built = Engine::Instantiate(authored);
        ASSERT_NE(built, nullptr);
        UI::RectTransform& child = UI::RectOf(*built->GetChildObject(0));
        EXPECT_EQ(child.anchoredPosition(), c.anchoredPosition);
        // The conversion to Vector2 drops z, so only x and y are compared.
        EXPECT_EQ(Vector2(child.transform()->localPosition()), c.localPosition);
        EXPECT_EQ(child.rect().size(), c.size);

        // A copy keeps the position the rect has, here moved through its Transform after reading.
        child.transform()->SetLocalPosition(child.transform()->localPosition() + Engine::Vector3(3, 4, 0));
        SceneObject* copy = Engine::Instantiate(*built);
        ASSERT_NE(copy, nullptr);
        UI::RectTransform& copied = UI::RectOf(*copy->GetChildObject(0));
        // Anchors and pivot are the same in the copy, so both positions shift by the same (3, 4).
        // In the last case the anchored position goes from (5, -7) to (8, -3) and the local one
        // from (-195, -107) to (-192, -103).
        EXPECT_EQ(copied.anchoredPosition(), c.anchoredPosition + Vector2(3, 4));
        EXPECT_EQ(Vector2(copied.transform()->localPosition()), c.localPosition + Vector2(3, 4));
    }
    // Covers all the cases and their copies, as the list is not cleared between them.
    EXPECT_TRUE(errors.empty());

    // A rect made in code keeps where its Transform already is.
    SceneObject* parent = SceneObject::Create("Parent");
    UI::RectOf(*parent).SetSizeDelta({400, 200});
    UI::RectOf(*parent).SetPivot({0, 0});
    SceneObject* made = SceneObject::Create("Made", parent->transform());
    // The Transform is placed before RectOf is first called on this object; the order matters,
    // because the rect has to take its anchored position from the Transform.
    made->transform()->SetLocalPosition({30, 40, 0});
    // The parent's centre lies at (200, 100) from its lower left pivot, so (30, 40) becomes 30 -
    // 200 = -170 and 40 - 100 = -60.
    EXPECT_EQ(UI::RectOf(*made).anchoredPosition(), Vector2(-170, -60));
    EXPECT_EQ(Vector2(made->transform()->localPosition()), Vector2(30, 40));
}

// The target of a menu's trigger entries.
class MenuNotes : public Engine::Component {
public:
    // One line per call that arrived, in order, so a test can see which calls ran and on which
    // object.
    std::vector<std::string> heard;
};

// Mixes usable and unusable trigger entries in one template. An unknown event drops its whole
// entry, while an unknown call drops only that call and leaves the others of the same entry in
// place.
TEST_F(UiTemplates, TriggerEntriesAreReadWithTheirTargetsAndUnknownEventsOrCallsAreLeftOut) {
    // The type and the calls are registered before the template is built, because the JSON refers
    // to them by these strings.
    Engine::ComponentRegistry::Register<MenuNotes>("UiTestMenuNotes");
    Engine::AuthoredCalls::Register<MenuNotes>("Tap", [](MenuNotes& notes) { notes.heard.push_back("tap"); });
    // This form also receives the event, and writes the pointer's id into the note to prove that
    // the event was passed through.
    Engine::AuthoredCalls::Register<MenuNotes, UI::PointerEventData>(
        "Note", [](MenuNotes& notes, UI::PointerEventData& event) {
            notes.heard.push_back("note #" + std::to_string(event.pointerId));
        });
    const Engine::Template menu(Engine::Json::Parse(R"({"name": "Menu", "id": 1, "components": [
      {"type": "UiTestMenuNotes", "id": 2},
      {"type": "EventTrigger", "fields": {"triggers": [
        {"eventID": "PointerDown", "callback": [{"target": {"ref": 2}, "call": "Tap"}]},
        {"eventID": 9, "callback": [{"target": {"ref": 2}, "call": "Tap"}]},
        {"eventID": "Hover", "callback": []},
        {"eventID": "PointerClick", "callback": [
          {"target": {"ref": 2}, "call": "Vanish"}, {"target": {"ref": 2}, "call": "Note"}]}]}}]})"),
                                "UI/Menu.json");
    SceneObject* built = Engine::Instantiate(menu);
    ASSERT_NE(built, nullptr);
    // Stops the test on a mismatch, since the next loop indexes the first three errors. They come
    // in authored order: event 9, event Hover, call Vanish.
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& [error, value] :
         {std::pair{errors[0], "9"}, {errors[1], "Hover"}, {errors[2], "Vanish"}}) {
        EXPECT_THAT(error, AllOf(HasSubstr("UI/Menu.json"), HasSubstr("Menu"), HasSubstr(value)));
    }

    // A copy's entries aim at the copy's notes.
    SceneObject* copy = Engine::Instantiate(*built);
    ASSERT_NE(copy, nullptr);
    const auto& triggers = copy->GetComponent<UI::EventTrigger>()->triggers;
    // Four entries were authored and two had unknown events, so two remain, still in their
    // authored order.
    ASSERT_EQ(triggers.size(), 2u);
    EXPECT_EQ(triggers[0].eventID, UI::EventTriggerType::PointerDown);
    EXPECT_EQ(triggers[1].eventID, UI::EventTriggerType::PointerClick);
    auto* notes = copy->GetComponent<MenuNotes>();
    for (const UI::EventTrigger::Entry& entry : triggers) {
        ASSERT_EQ(entry.callback.calls().size(), 1u);
        // Compares with the copy's own component; a reference still aimed at the original would
        // fail here.
        EXPECT_EQ(entry.callback.calls()[0].target.get(), notes);
    }
    UI::PointerEventData event;
    event.pointerId = 2;
    copy->GetComponent<UI::EventTrigger>()->OnPointerDown(event);
    copy->GetComponent<UI::EventTrigger>()->OnPointerClick(event);
    EXPECT_EQ(notes->heard, (std::vector<std::string>{"tap", "note #2"}));
    // The original has heard nothing, so the calls reached the copy alone.
    EXPECT_TRUE(built->GetComponent<MenuNotes>()->heard.empty());
}

// Changes the built window before copying it, so the copy must take the current values and not
// those of the template: the position goes from (5, 0) to (-7, 3) and the fill from 0.25 to 0.75.
TEST_F(UiTemplates, ACopyKeepsPlacementsFieldsAndAMissingSprite) {
    const Engine::Template window(Engine::Json::Parse(kWindow), "UI/Window.json");
    SceneObject* built = Engine::Instantiate(window);
    SceneObject& panel = *built->transform()->Find("Panel")->sceneObject();
    UI::RectOf(panel).SetAnchoredPosition({-7, 3});
    panel.GetComponent<UI::Image>()->SetFillAmount(0.75f);

    SceneObject* copy = Engine::Instantiate(*built);
    ASSERT_NE(copy, nullptr);
    Frame();
    SceneObject& copiedPanel = *copy->transform()->Find("Panel")->sceneObject();
    EXPECT_EQ(UI::RectOf(copiedPanel).anchoredPosition(), Vector2(-7, 3));
    // The size still follows from the stretch, 800 - 20 by 600 - 20, as the copy is a root canvas
    // of its own.
    EXPECT_EQ(UI::RectOf(copiedPanel).rect().size(), Vector2(780, 580));
    auto* image = copiedPanel.GetComponent<UI::Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    // The failed sprite leaves no asset to copy, so the fact that one was missing has to be
    // carried over by itself.
    EXPECT_TRUE(image->showsMissingSprite());
    EXPECT_EQ(copy->transform()->Find("Title")->sceneObject()->GetComponent<UI::Text>()->text(), "深海");
}

} // namespace
