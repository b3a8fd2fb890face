/*
 * Drives the interaction controller through a small simulated scene: a test places items, moves
 * the character or tells its moving module to start or stop, and steps the world. Results are read
 * from the journal, the items' counters, the pop-up pool and the controller's own lists. Item work
 * begins in three ways: the scan made at a stop, a contact entering the sensor, and the stay
 * events of a standing character. A timed item fills first, for one second unless its options give
 * another timeout, so most run times are chosen to end just before or just after a fill.
 */
#include "idle_arcade/test_support/InteractionScene.h"

#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace IdleArcadeTesting;
using Engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;
using Strings = std::vector<std::string>;

// The journal's interact entries, in order.
Strings Interactions(const Strings& journal) {
    // An entry counts when the prefix is found at position 0. The nine characters of "interact "
    // are then cut off, so "interact Lever" gives "Lever", while enter and exit entries are
    // dropped.
    Strings result;
    for (const std::string& entry : journal) {
        if (entry.rfind("interact ", 0) == 0) {
            result.push_back(entry.substr(9));
        }
    }
    return result;
}

// Holds no scene itself. Tests build their own, and those with several cases build one per case,
// so journals, hubs and fills do not carry over.
class InteractionEngine : public testing::Test {
protected:
    // Walks, stops with the items already inside the sensor, and stands for the seconds.
    void StopAndStand(InteractionScene& scene, float seconds) {
        scene.moving->StartMoving();
        scene.Step(1);
        scene.moving->StopMoving();
        scene.RunFor(seconds);
    }
};

TEST_F(InteractionEngine, AStopWorksTheTopPriorityBatchAfterItsLongestFillOrAnInstantItemAtOnce) {
    struct ItemCase {
        const char* name;
        ItemOptions options;
    };
    // The selections count stays at 1 even for two items filling side by side: the haptic tick
    // belongs to the batch, not to the item.
    struct Case {
        const char* name;
        std::vector<ItemCase> items;
        Strings atOnce;    // right after the stop
        Strings afterFill; // once `fill` seconds have passed
        float fill;
        int popUps; // shown while filling
        int selections;
    };
    // In the second case timeouts of -1 and 0.5 share one fill of 0.5 s, the larger of the two. In
    // the third the timed item is left out for good, so the list after the fill equals the one at
    // the stop.
    const std::vector<Case> cases{
        {"priorities 2 and 1: only the first",
         {{"Low", {.priority = 1}}, {"High", {.priority = 2}}},
         {},
         {"High"},
         1.0f,
         1,
         1},
        {"two timed items of top priority fill side by side over the longer timeout",
         {{"A", {.interactTimeout = -1.0f}}, {"B", {.interactTimeout = 0.5f}}},
         {},
         {"A", "B"},
         0.5f,
         2,
         1},
        {"an instant item of top priority excludes a timed one and shows nothing",
         {{"Timed", {}}, {"Instant", {.instant = true, .continued = true}}},
         {"Instant"},
         {"Instant"},
         1.0f,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionScene scene;
        for (std::size_t index = 0; index < c.items.size(); ++index) {
            scene.Item(c.items[index].name, Vector3(0.3f * static_cast<float>(index), 0, 0),
                       c.items[index].options);
        }
        // One step lets the sensor register the items before the stop, whose scan then has
        // something to find.
        scene.Step(1);
        scene.moving->StopMoving();
        EXPECT_EQ(Interactions(scene.journal), c.atOnce);
        EXPECT_EQ(scene.pool.activeCount(), c.popUps);
        EXPECT_EQ(scene.haptics.selections, c.selections);
        // Together the two runs bracket the end of the fill: the first stops two steps short of it
        // and the second ends one step past it, which leaves room for rounding in the step count.
        scene.RunFor(c.fill - 2 * InteractionScene::kStep);
        EXPECT_EQ(Interactions(scene.journal), c.atOnce) << "not before the fill ends";
        scene.RunFor(3 * InteractionScene::kStep);
        EXPECT_EQ(Interactions(scene.journal), c.afterFill);
    }
}

TEST_F(InteractionEngine, ContactsWorkInstantItemsWhileWalkingAndTheOthersOnlyAfterStandingForTheTimeout) {
    struct Case {
        const char* name;
        ItemOptions options;
        float enterAfterStop; // < 0: entered while walking
        Strings onEntry;      // right after the entering step
        // The cases that enter while walking go on walking during this time, since nothing stops
        // the moving module. That is why the continued item still has no interaction after 0.5 s.
        float standFor;       // then stands this long
        Strings afterStanding;
    };
    // In the third case 0.4 s before entry and 1.7 s after it make 2.1 s of standing, enough for
    // the first second and then the one-second fill. In the fourth the character has already stood
    // for 1.2 s, so a 0.2 s fill begins on entry and is over within 0.3 s.
    const std::vector<Case> cases{
        {"instant on mere contact while walking", {.instant = true}, -1.0f, {"Item"}, 2.0f, {"Item"}},
        {"instant continued waits while walking", {.instant = true, .continued = true}, -1.0f, {}, 0.5f, {}},
        {"timed: entering 0.4 s after the stop waits for its stay events", {}, 0.4f, {}, 1.7f, {"Item"}},
        {"timed entering after a second's standing fills at once",
         {.interactTimeout = 0.2f},
         1.2f,
         {},
         0.3f,
         {"Item"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionScene scene;
        if (c.enterAfterStop < 0.0f) {
            scene.moving->StartMoving();
        } else {
            scene.moving->StopMoving();
            scene.RunFor(c.enterAfterStop);
        }
        // The item is placed out of reach and stepped once before the character jumps to it, so
        // the contact begins in exactly the step after MoveTo.
        scene.Item("Item", Vector3(5, 0, 0), c.options);
        scene.Step(1);
        scene.MoveTo(Vector3(5, 0, 0));
        scene.Step(1);
        EXPECT_EQ(Interactions(scene.journal), c.onEntry);
        scene.RunFor(c.standFor);
        EXPECT_EQ(Interactions(scene.journal), c.afterStanding);
    }
}

TEST_F(InteractionEngine, AnInstantContinuedItemMetWhileWalkingIsFoundByTheScanAtTheStopAndWorkedOnce) {
    // The scan hands it to a hub; its stay events later must not work it a second time.
    InteractionScene scene;
    scene.moving->StartMoving();
    scene.Item("Item", Vector3(0.3f, 0, 0), {.instant = true, .continued = true});
    scene.Step(2);
    EXPECT_THAT(Interactions(scene.journal), IsEmpty());
    scene.moving->StopMoving();
    // No world step lies between the stop and this line, so the scan works the item inside
    // StopMoving itself. It also takes the item off the current list, as the next check shows.
    EXPECT_THAT(Interactions(scene.journal), ElementsAre("Item"));
    EXPECT_THAT(scene.controller->currentInteractItems(), IsEmpty());
    // Two seconds reach well past the first second of standing, from which stay events could pick
    // the item up again.
    scene.RunFor(2.0f);
    EXPECT_THAT(Interactions(scene.journal), ElementsAre("Item"));
}

TEST_F(InteractionEngine, StartingToMoveStopsTheFillAndTellsEachEarlierInteractionToStop) {
    InteractionScene scene;
    RecordingItem* instant = scene.Item("Instant", Vector3(5, 0, 0), {.instant = true});
    RecordingItem* timed = scene.Item("Timed", Vector3(0.3f, 0, 0), {.priority = 2});
    scene.Step(1);
    scene.moving->StartMoving();
    // Both visits work the instant item on contact. Coming back to the origin also touches the
    // timed item, which is not worked because the character is still walking.
    for (int visit = 0; visit < 2; ++visit) { // touched twice while walking
        scene.MoveTo(Vector3(5, 0, 0));
        scene.Step(1);
        scene.MoveTo(Vector3(0, 0, 0));
        scene.Step(1);
    }
    scene.moving->StopMoving();
    // Half of the one-second fill, so the pop-up is up and the tween is running when movement
    // starts again.
    scene.RunFor(0.5f);
    EXPECT_EQ(scene.pool.activeCount(), 1);
    scene.moving->StartMoving();
    // Runs past the moment the fill would have ended, so a fill that was merely paused or
    // forgotten would show up as an interaction.
    scene.RunFor(1.5f);
    EXPECT_EQ(instant->interactions, 2);
    EXPECT_EQ(instant->stops, 2) << "one stop per interaction";
    EXPECT_EQ(timed->interactions, 0) << "the fill was stopped";
    EXPECT_EQ(timed->stops, 0);
    EXPECT_EQ(scene.pool.activeCount(), 0) << "its pop-up disappeared into the pool";
    // The controller's tweens are identified by its address, so this query covers its fill and
    // would also find a repeat left behind.
    EXPECT_FALSE(Tween::Runner::of(*scene.castaway).IsTweening(Tween::Id(scene.controller.get())));
}

TEST_F(InteractionEngine, ARepeatableItemRepeatsUntilItRefusesAndThenNoRepeatIsLeft) {
    InteractionScene scene;
    RecordingItem* item =
        scene.Item("Lever", Vector3(0.3f, 0, 0), {.instant = true, .continued = true, .repeatable = true});
    scene.Step(1);
    scene.moving->StopMoving();
    EXPECT_EQ(item->interactions, 1);
    // Every repeat timeout of real time, counted from the frame after the last one.
    scene.RunFor(1.05f);
    EXPECT_EQ(item->interactions, 4);
    item->accepts = false;
    // Long enough for a single repeat. That repeat still calls the item, finds it refusing and
    // removes it from the list.
    scene.RunFor(0.35f);
    EXPECT_EQ(item->interactions, 5) << "the repetition that finds it refusing still works it, then drops it";
    EXPECT_THAT(scene.controller->repeatableItems(), IsEmpty());
    EXPECT_FALSE(Tween::Runner::of(*scene.castaway).IsTweening(Tween::Id(scene.controller.get())));
    // Accepting again does not bring the repeat back: a second would hold three more repeats, yet
    // the count stays at 5.
    item->accepts = true;
    scene.RunFor(1.0f);
    EXPECT_EQ(item->interactions, 5);
}

TEST_F(InteractionEngine, EachHubRepeatsOnlyItsOwnRepeatableItems) {
    // One repeatable item from the stop's scan, a second entering a second later: two hubs.
    InteractionScene scene;
    const ItemOptions repeatable{.instant = true, .continued = true, .repeatable = true};
    RecordingItem* first = scene.Item("First", Vector3(0.3f, 0, 0), repeatable);
    scene.Step(1);
    scene.moving->StopMoving();
    // Past the first second of standing, so the second item is taken up on entry and gets a hub of
    // its own.
    scene.RunFor(1.1f);
    RecordingItem* second = scene.Item("Second", Vector3(-0.3f, 0, 0), repeatable);
    scene.Step(1);
    EXPECT_EQ(scene.controller->hubCount(), 2);
    // The first item has been repeating for over a second already, so both counts are measured as
    // differences from here.
    const int firstBefore = first->interactions;
    const int secondBefore = second->interactions;
    // Three repeats fit into 0.95 s. If both hubs repeated both items, the gain would be about six
    // each.
    scene.RunFor(0.95f);
    EXPECT_EQ(first->interactions - firstBefore, 3) << "once per repeat timeout";
    EXPECT_EQ(second->interactions - secondBefore, 3);
}

TEST_F(InteractionEngine, AWorkedHubWithNothingToRepeatIsFreedForTheNextBatch) {
    // Every item a standing character meets gets a hub; those worked must not pile up (each event
    // looks through all of them).
    InteractionScene scene;
    RecordingItem* first = scene.Item("First", Vector3(0.3f, 0, 0), {.interactTimeout = 0.2f});
    scene.Step(1);
    scene.moving->StopMoving();
    EXPECT_EQ(scene.controller->hubCount(), 1) << "filling";
    // Covers the 0.2 s fill and also the first second of standing, so the items that follow begin
    // to fill in the step they enter.
    scene.RunFor(1.1f);
    EXPECT_EQ(first->interactions, 1);
    // The worked item is still inside the sensor, and its stay events must not open a new hub for
    // it.
    EXPECT_EQ(scene.controller->hubCount(), 0);
    for (const char* name : {"Second", "Third"}) {
        SCOPED_TRACE(name);
        RecordingItem* next = scene.Item(name, Vector3(-0.3f, 0, 0), {.interactTimeout = 0.2f});
        scene.Step(1);
        EXPECT_EQ(scene.controller->hubCount(), 1) << "filling at once after standing a second";
        scene.RunFor(0.3f);
        EXPECT_EQ(next->interactions, 1);
        EXPECT_EQ(scene.controller->hubCount(), 0);
        // Switched off and stepped once so that it is out of the way before the next item appears
        // at the same place.
        next->sceneObject()->SetActive(false);
        scene.Step(1);
    }
}

TEST_F(InteractionEngine, BlockedInteractionsScanNothingAtTheStopButLetARunningFillEnd) {
    InteractionScene scene;
    RecordingItem* item = scene.Item("Item", Vector3(0.3f, 0, 0));
    scene.Step(1);
    const OrvelCore::Game::Misc::ActionPermissionAuditor::Blocker blocker = "Test";
    // Blocked before the stop, so the scan is skipped and no fill or pop-up starts, although the
    // item lies inside the sensor.
    scene.model.BlockInteractions(blocker);
    scene.moving->StopMoving();
    scene.RunFor(1.5f);
    EXPECT_EQ(item->interactions, 0);
    EXPECT_EQ(scene.pool.activeCount(), 0);
    scene.model.UnblockInteractions(blocker);
    // The runs of 0.9 s and 0.2 s bracket a full one-second fill counted from the unblocking. The
    // time spent standing while blocked does not shorten the fill.
    scene.RunFor(0.9f);
    EXPECT_EQ(item->interactions, 0) << "picked up by the stay events after unblocking, it fills first";
    scene.RunFor(0.2f);
    EXPECT_EQ(item->interactions, 1);

    RecordingItem* later = scene.Item("Later", Vector3(-0.3f, 0, 0));
    // The character has long been standing, so this step starts the fill, and the block that
    // follows meets a fill in progress.
    scene.Step(1);
    scene.model.BlockInteractions(blocker);
    scene.RunFor(1.1f);
    EXPECT_EQ(later->interactions, 1) << "the fill that ran when blocked still ends in Interact";
}

TEST_F(InteractionEngine, AnItemUsingSpotsAnswersOnlyTheCollidersOfItsSpots) {
    struct Case {
        const char* name;
        bool spotTouches; // the spot's collider is inside the sensor (else the item's own box)
        bool withSpot;
        int interactions;
    };
    const std::vector<Case> cases{
        {"its spot's collider touches", true, true, 1},
        {"only its other collider touches", false, true, 0},
        {"an empty spot list is never found", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionScene scene;
        // An instant item that is not continued is worked on contact while walking, so the
        // interaction count shows directly whether a collider was accepted.
        scene.moving->StartMoving();
        RecordingItem* item =
            scene.Item("Item", Vector3(c.spotTouches ? 5.0f : 0.3f, 0, 0), {.instant = true});
        // The spot settings are completed before the first step, so the first contact is already
        // judged by them. With the list left empty, the item's own box touches and still counts
        // for nothing.
        item->_useSpots = true;
        if (c.withSpot) {
            Engine::SceneObject* spotObject = Engine::SceneObject::Create("Spot", item->transform());
            spotObject->transform()->SetPosition(Vector3(c.spotTouches ? 0.3f : 5.0f, 0, 0));
            auto* box = spotObject->AddComponent<Physics::BoxCollider>();
            box->SetIsTrigger(true);
            auto* spot = spotObject->AddComponent<IA::Interaction::InteractSpot>();
            spot->_collider = box;
            item->_spots.push_back(spot);
        }
        scene.Step(2);
        EXPECT_EQ(item->interactions, c.interactions);
    }
}

TEST_F(InteractionEngine, IgnoredAndItemlessCollidersArePassedOverAndTheScanSeesOnlyFiftyColliders) {
    // In registration order: the sensor, an ignored item, a collider without item, the fillers (ignored
    // too), then the item.
    struct Case {
        int fillers;
        int interactions;
    };
    // The sensor, the ignored item and the plain collider take three places. With 46 fillers the
    // last item is the 50th collider and is found; with 47 it is the 51st and is passed over.
    for (const Case& c : {Case{46, 1}, Case{47, 0}}) {
        SCOPED_TRACE(c.fillers);
        InteractionScene scene;
        scene.Item("Ignored", Vector3(0.2f, 0, 0), {.instant = true, .continued = true})
            ->sceneObject()
            ->AddComponent<IA::Interaction::InteractionIgnore>();
        Engine::SceneObject* plain = Engine::SceneObject::Create("Plain");
        plain->AddComponent<Physics::BoxCollider>()->SetIsTrigger(true);
        for (int index = 0; index < c.fillers; ++index) {
            scene.Item("Filler", Vector3(0.5f, 0, 0))
                ->sceneObject()
                ->AddComponent<IA::Interaction::InteractionIgnore>();
        }
        RecordingItem* last = scene.Item("Last", Vector3(0.4f, 0, 0));
        scene.Step(1);
        scene.moving->StopMoving();
        // Long enough for a fill begun by the scan, but too short for an item picked up by stay
        // events, which needs a second of standing before its one-second fill. An interaction here
        // therefore comes from the scan.
        scene.RunFor(1.1f);
        EXPECT_EQ(last->interactions, c.interactions);
        // Also holds for an empty journal, as in the case with 47 fillers; the count above tells
        // the two cases apart.
        EXPECT_THAT(Interactions(scene.journal), testing::Each("Last"));
    }
}

TEST_F(InteractionEngine, AMissingFillPopUpIsNamedAndTheItemStillFillsAndInteracts) {
    // The second argument leaves the scene without the fill pop-up.
    InteractionScene scene(true, false);
    RecordingItem* item = scene.Item("Item", Vector3(0.3f, 0, 0));
    scene.Step(1);
    int shown = 0;
    item->onShowPopUp.On([&shown] { ++shown; });
    // Capturing begins before the stop because the error is logged inside StopMoving.
    Log::Capture log;
    scene.moving->StopMoving();
    EXPECT_TRUE(
        log.Contains(Log::Level::Error,
                     "InteractionController on 'Castaway' cannot show the InteractPopUp pop-up without id"));
    // The item's event is raised although no pop-up could be shown, so its listeners do not depend
    // on the pop-up.
    EXPECT_EQ(shown, 1);
    scene.RunFor(1.1f);
    EXPECT_EQ(item->interactions, 1);
}

TEST_F(InteractionEngine, TheFillEndsWithTheLevelOrWithTheCharacterWhereNoLevelHoldsIt) {
    struct Case {
        const char* name;
        bool withLevel;
        bool destroyLevel;
        int interactions;
    };
    const std::vector<Case> cases{
        {"no level: the fill runs", false, false, 1},
        {"under a level: the fill runs", true, false, 1},
        {"the level destroyed mid-fill", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionScene scene(c.withLevel);
        // The item hangs under an object of its own, so destroying the level does not take the
        // item along. Zero interactions then means that the fill itself ended.
        Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
        RecordingItem* item = scene.Item("Item", Vector3(0.3f, 0, 0), {}, holder->transform());
        scene.Step(1);
        scene.moving->StopMoving();
        // The level goes halfway through the fill, and 0.5 s plus 0.6 s reaches past its
        // one-second end in all three cases.
        scene.RunFor(0.5f);
        if (c.destroyLevel) {
            scene.world.Destroy(scene.levelObject);
        }
        scene.RunFor(0.6f);
        EXPECT_EQ(item->interactions, c.interactions);
    }
}

TEST_F(InteractionEngine, AnEndedControllerIsCalledByNeitherTheSensorNorItsFillsNorTheMovingModule) {
    InteractionScene scene;
    RecordingItem* item = scene.Item("Item", Vector3(0.3f, 0, 0), {.repeatable = true});
    scene.Step(1);
    scene.moving->StopMoving();
    scene.RunFor(0.5f);
    // Disposed in mid-fill and then freed, so a callback still registered anywhere would reach a
    // controller that no longer exists.
    scene.controller->Dispose();
    scene.controller.reset();
    EXPECT_EQ(scene.pool.activeCount(), 0) << "its pop-ups went back to the pool";
    scene.RunFor(1.0f);
    // After the fill time has passed, an instant item enters and the character starts and stops
    // once more. This sets off the sensor and both movement signals, the remaining ways into the
    // controller.
    scene.Item("Entering", Vector3(-0.3f, 0, 0), {.instant = true});
    scene.moving->StartMoving();
    scene.Step(2);
    scene.moving->StopMoving();
    scene.RunFor(1.5f);
    EXPECT_EQ(item->interactions, 0);
    EXPECT_THAT(Interactions(scene.journal), IsEmpty());
}

TEST_F(InteractionEngine, ExitsTakeOutOnlyValidItemsAndEntersListThemWithTheirHooks) {
    InteractionScene scene;
    scene.moving->StartMoving();
    RecordingItem* open = scene.Item("Open", Vector3(5, 0, 0));
    // Only 0.2 from the first item, so a single move to 5 brings both into the sensor in the same
    // step.
    RecordingItem* closed = scene.Item("Closed", Vector3(5.2f, 0, 0));
    scene.Step(1);
    scene.MoveTo(Vector3(5, 0, 0));
    scene.Step(1);
    EXPECT_EQ(scene.controller->currentInteractItems().size(), 2u);
    // Switched off while still inside, so the exit that follows finds an item that is no longer
    // valid: it gets no exit hook and stays listed.
    closed->SetEnabled(false);
    scene.MoveTo(Vector3(0, 0, 0));
    scene.Step(1);
    EXPECT_THAT(scene.journal, ElementsAre("enter Open", "enter Closed", "exit Open"));
    // Stops the test on a wrong size, because the next line reads element 0.
    ASSERT_EQ(scene.controller->currentInteractItems().size(), 1u) << "a switched-off item stays listed";
    EXPECT_EQ(scene.controller->currentInteractItems()[0].get(), closed);
    (void)open;
}

} // namespace
