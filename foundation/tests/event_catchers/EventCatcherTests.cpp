/*
 * Checks the catcher's list of held pointers, its down, drag and up signals, its blockers, its
 * trigger entries and its size. Input mostly goes through the event system and a stepped frame,
 * and the fixture's `heard` list shows what was announced, in order. The list of pointers and the
 * signals are checked side by side because they can differ: under a blocker a held finger's record
 * still moves while its drag goes unannounced.
 */
#include "CatcherFixture.h"

#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/ui/events/EventTrigger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CatcherTests::PointerAt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventCatcherTest : public CatcherTests::CatcherFixture {
protected:
    // A missing pointer gives -100, an id that no test here uses, so a wrong index fails the
    // comparison instead of dereferencing null.
    int PointerIdAt(int index) const {
        const UI::PointerEventData* pointer = catcher->GetPointer(index);
        return pointer != nullptr ? pointer->pointerId : -100;
    }
};

TEST_F(EventCatcherTest, ListsFingersInTheOrderTheyWentDown) {
    EXPECT_EQ(catcher->GetPointer(0), nullptr);
    Pointer(1, {100, 100}, true);
    EXPECT_EQ(catcher->pointerCount(), 1);
    Pointer(2, {300, 300}, true);
    EXPECT_EQ(catcher->pointerCount(), 2);
    EXPECT_EQ(PointerIdAt(1), 2);
    // The list closes up when a finger leaves: finger 2 moves from index 1 to index 0. Indices are
    // therefore not stable across a lift, but ids are.
    Lift(1, {100, 100});
    EXPECT_EQ(catcher->pointerCount(), 1);
    EXPECT_EQ(PointerIdAt(0), 2);
    EXPECT_EQ(catcher->GetPointer(1), nullptr);
    // An index out of range on either side gives null.
    EXPECT_EQ(catcher->GetPointer(-1), nullptr);
    EXPECT_THAT(heard, ElementsAre("down #1", "down #2", "up #1"));
}

TEST_F(EventCatcherTest, ListedPointersFollowTheFingerAndDragsAreAnnounced) {
    // The first call is the press; the two that follow, with the pointer still pressed, are drags.
    Pointer(3, {100, 100}, true);
    Pointer(3, {160, 100}, true);
    Pointer(3, {200, 100}, true);
    ASSERT_NE(catcher->GetPointer(0), nullptr);
    EXPECT_EQ(catcher->GetPointer(0)->position, Engine::Vector2(200, 100));
    EXPECT_EQ(catcher->FindPointer(3), catcher->GetPointer(0));
    EXPECT_EQ(catcher->FindPointer(4), nullptr);
    EXPECT_THAT(heard, ElementsAre("down #3", "drag #3", "drag #3"));
}

TEST_F(EventCatcherTest, ARepeatedDownKeepsOneEntryAndIsStillAnnounced) {
    UI::PointerEventData first = PointerAt(5, {10, 10});
    // Called directly, so the same id goes down twice with no up between. The second press updates
    // the existing entry's position and adds no new one.
    catcher->OnPointerDown(first);
    UI::PointerEventData again = PointerAt(5, {20, 20});
    catcher->OnPointerDown(again);
    EXPECT_EQ(catcher->pointerCount(), 1);
    EXPECT_EQ(catcher->GetPointer(0)->position, Engine::Vector2(20, 20));
    EXPECT_THAT(heard, ElementsAre("down #5", "down #5"));
}

TEST_F(EventCatcherTest, ABlockerSwallowsAPressMadeWhileItHolds) {
    int owner = 0;
    int other = 0;
    // A blocker is known by its address alone, so any distinct object can act as an owner.
    catcher->blockers.push_back(&owner);
    catcher->blockers.push_back(&other);
    Pointer(1, {100, 100}, true);
    Pointer(1, {200, 100}, true);
    // The press was swallowed, so its drag and lift are silent too and the pointer was never
    // listed.
    Lift(1, {200, 100});
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(catcher->pointerCount(), 0);

    // Each owner takes out its own entry, and the catcher hears presses again only when none is
    // left.
    std::erase(catcher->blockers, &owner);
    Pointer(2, {100, 100}, true);
    EXPECT_THAT(heard, IsEmpty()) << "one owner still holds it";
    Lift(2, {100, 100});
    std::erase(catcher->blockers, &other);
    Pointer(3, {100, 100}, true);
    Lift(3, {100, 100});
    EXPECT_THAT(heard, ElementsAre("down #3", "up #3"));
}

TEST_F(EventCatcherTest, AFingerDownBeforeTheBlockIsStillReleasedWhenLiftedUnderIt) {
    Pointer(1, {100, 100}, true);
    Pointer(2, {300, 100}, true);
    int dialog = 0;
    catcher->blockers.push_back(&dialog);
    Pointer(1, {200, 100}, true);
    EXPECT_EQ(catcher->GetPointer(0)->position, Engine::Vector2(200, 100)) << "the record is live";
    // The release has to get through the block, or the finger would stay listed after leaving the
    // screen.
    Lift(1, {200, 100});
    EXPECT_EQ(catcher->pointerCount(), 1);
    EXPECT_EQ(PointerIdAt(0), 2);
    EXPECT_THAT(heard, ElementsAre("down #1", "down #2", "up #1")) << "the drag stays swallowed";
    catcher->blockers.clear();
    Lift(2, {300, 100});
    EXPECT_EQ(catcher->pointerCount(), 0);
}

// The target of the catcher's authored entries: notes the pointers it is called with.
class EntryNotes : public Engine::Component {
public:
    // Belongs to the test, which must set it before a pointer event reaches the component.
    std::vector<std::string>* heard = nullptr;
};

TEST_F(EventCatcherTest, AuthoredEntriesOfTheTriggerStillRun) {
    std::vector<std::string> entries;
    // The entries below find this function by its name, so it is registered before they are added.
    Engine::AuthoredCalls::Register<EntryNotes, UI::PointerEventData>(
        "Note", [](EntryNotes& notes, UI::PointerEventData& pointer) {
            notes.heard->push_back("authored #" + std::to_string(pointer.pointerId));
        });
    auto* notes = catcher->sceneObject()->AddComponent<EntryNotes>();
    notes->heard = &entries;
    // One entry for the press and one for the release, both calling the same note; the click is
    // left without one.
    for (UI::EventTriggerType type : {UI::EventTriggerType::PointerDown, UI::EventTriggerType::PointerUp}) {
        UI::EventTrigger::Entry entry{type, {}};
        ASSERT_TRUE(entry.callback.Add(*notes, "Note"));
        catcher->triggers.push_back(entry);
    }
    catcher->AddListener(UI::EventTriggerType::PointerDown,
                         [&](UI::PointerEventData&) { entries.push_back("down"); });
    catcher->AddListener(UI::EventTriggerType::PointerUp,
                         [&](UI::PointerEventData&) { entries.push_back("up"); });
    catcher->AddListener(UI::EventTriggerType::PointerClick,
                         [&](UI::PointerEventData&) { entries.push_back("click"); });
    Pointer(1, {100, 100}, true);
    Lift(1, {100, 100});
    // For one event the authored entry runs before the listener added in code, and the click
    // follows the release.
    EXPECT_THAT(entries, ElementsAre("authored #1", "down", "authored #1", "up", "click"));
}

TEST_F(EventCatcherTest, SizeIsInCanvasUnitsAndRatioAgainstScreenPixels) {
    // At a factor of 2 the 800 x 600 screen is 400 x 300 canvas units, and the ratio is 400 / 800
    // = 0.5. The frame after it lets the layout take the new factor up.
    canvas->SetScaleFactor(2.0f);
    Frame();
    EXPECT_FLOAT_EQ(catcher->width(), 400.0f);
    EXPECT_FLOAT_EQ(catcher->height(), 300.0f);
    EXPECT_FLOAT_EQ(catcher->ratio(), 0.5f);
    EXPECT_EQ(catcher->canvas(), canvas);
}

} // namespace
