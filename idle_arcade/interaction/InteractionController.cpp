/*
 * Turns what touches a character's sensor into worked items. Contacts, and a scan made when the
 * character stops, yield candidates that pass IsValidItem and FilterItems and then mostly become a
 * hub, whose items fill their pop-ups together, are worked and may repeat. Starting to move ends
 * this, stops the worked items and puts the hubs on a spare list. The paths share
 * _interactItemsResult, which IsValidItem also reads, so when it is cleared matters. Construct
 * must run before the handlers, as it caches the timeouts, runner and modules they use.
 */
#include "idle_arcade/interaction/InteractionController.h"

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/popups/InteractPopUp.h"
#include "idle_arcade/popups/PopUpSpawning.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Runner.h"

#include <algorithm>
#include <span>

namespace OrvelSDK::Modules::IdleArcade::Interaction {

namespace {

using ItemList = std::vector<Engine::Ref<InteractItem>>;

const ModuleSettings::InteractSettings& Settings() {
    // The static keeps the fallback alive after the return, so callers get a usable reference even
    // without a settings asset.
    static const ModuleSettings::InteractSettings defaults;
    const ModuleSettings::InteractSettings* settings = ModuleSettings::InteractSettings::def();
    return settings != nullptr ? *settings : defaults;
}

// Compares by address. An entry whose item is gone reads as null, so asking for null would match
// it.
bool Contains(const ItemList& list, const InteractItem* item) {
    for (const Engine::Ref<InteractItem>& entry : list) {
        if (entry.get() == item) {
            return true;
        }
    }
    return false;
}

// Takes out one entry, not all equal ones: an item that entered through two colliders can be
// listed twice.
void RemoveFirst(ItemList& list, const InteractItem* item) {
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if (entry->get() == item) {
            list.erase(entry);
            return;
        }
    }
}

} // namespace

void InteractionController::Describe(
    Engine::ClassInfo<InteractionController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("InteractionController")
        .InjectOptional("popUpsController", &InteractionController::popUpsController)
        .Inject("interactor", &InteractionController::interactor)
        .Inject("validators", &InteractionController::validators)
        .InjectOptional("hapticService", &InteractionController::hapticService);
}

// ---- the hub ----

bool InteractionController::InteractionHub::Holds(const InteractItem* item) const {
    return Contains(_interactionItems, item);
}

void InteractionController::InteractionHub::Clear() {
    // Each pop-up plays its disappear animation on its own after the hub has let go of it.
    for (const PopUpItemPair& pair : _interactPairs) {
        PopUps::InteractPopUp* popUp = pair.popUp.get();
        if (popUp == nullptr) {
            continue;
        }
        if (OrvelCore::Game::UI::WorldSpaceToCanvasSpaceConverter* follow = popUp->worldSpace()) {
            if (Engine::Transform* target = follow->followWorldObject()) {
                // The pop-up is pinned where its target stands now and then stops following, so it
                // can finish disappearing even if the item moves or goes.
                follow->SetWorldPosition(target->position());
                follow->SetFollowWorldObject(nullptr);
            }
        }
        // Copied for the callback, because the pairs are cleared below, before the animation ends.
        // The Ref also shows whether the item is still there by then.
        Engine::Ref<InteractItem> item = pair.interactItem;
        popUp->DisappearAnimation().OnComplete([popUp, item] {
            if (InteractItem* hidden = item.get()) {
                hidden->onHidePopUp.Dispatch();
            }
            popUp->Complete();
        });
    }
    // Emptied at once, without waiting for the animations: from here on Holds no longer claims
    // these items, and the hub can be filled again.
    _interactPairs.clear();
    _interactionItems.clear();
}

// ---- set-up and end ----

void InteractionController::Construct() {
    ControllerInternal::Construct();
    // Read once: without a settings asset every read would look for it again.
    const ModuleSettings::InteractSettings& settings = Settings();
    _interactTimeout = settings.interactTimeout;
    _repeatTimeout = settings.repeatTimeout;
    _popUpAsker = "InteractionController on '" + interactor->view->name() + "'";
    // Room set aside up front so that these lists seldom grow during play; the sizes are not
    // limits.
    _interactionHubs.reserve(4);
    _interactItemsResult.reserve(kSurroundingsCapacity);
    _stopInteractionItems.reserve(kSurroundingsCapacity);
    _repeatableItems.reserve(8);
    _currentInteractItems.reserve(kSurroundingsCapacity);

    Characters::InteractorCharacterView& view = *interactor->view;
    _runner = &Tween::Runner::of(view);
    Characters::CharacterMovingModule& moving = view.GetModule<Characters::CharacterMovingModule>();
    auto& sensorModule = view.GetModule<Characters::SurroundInteractorCharacterSensorModule>();
    _movingModule = &moving;
    _interactorSurroundSensorModule = &sensorModule;

    _startMovingCallback = moving.onStartMoving.On({this, &InteractionController::OnStartMoving});
    _stopMovingCallback = moving.onStopMoving.On({this, &InteractionController::OnStopMoving});
    Characters::InteractorCharacterModel* model = interactor;
    // Only the scan on stopping depends on allowInteractions. OnStartMoving has no such condition,
    // so moving ends running work even while interactions are not allowed.
    _stopMovingCallback->When([model] { return model->allowInteractions(); });

    using OrvelCore::Tools::Physics::ContactSignals;
    Engine::SceneObject& sensorObject = *sensorModule.sensor()->sceneObject();
    // The contact signals sit on the sensor's own object, and their Refs are kept so that Dispose
    // can detach from those still there.
    _enter = sensorObject.AddComponent<ContactSignals::TriggerEnter>();
    _stay = sensorObject.AddComponent<ContactSignals::TriggerStay>();
    _exit = sensorObject.AddComponent<ContactSignals::TriggerExit>();
    _enterCallback = _enter->signal.On({this, &InteractionController::OnSensorEnter});
    _stayCallback = _stay->signal.On({this, &InteractionController::OnSensorStay});
    _exitCallback = _exit->signal.On({this, &InteractionController::OnSensorExit});
}

void InteractionController::Dispose() {
    // The sensor, the moving module and the pop-ups may have gone with the character's object.
    if (_enter.get() != nullptr && _enterCallback != nullptr) {
        _enter->signal.Off(_enterCallback);
    }
    if (_stay.get() != nullptr && _stayCallback != nullptr) {
        _stay->signal.Off(_stayCallback);
    }
    if (_exit.get() != nullptr && _exitCallback != nullptr) {
        _exit->signal.Off(_exitCallback);
    }
    if (Characters::CharacterMovingModule* moving = _movingModule.get()) {
        if (_startMovingCallback != nullptr) {
            moving->onStartMoving.Off(_startMovingCallback);
        }
        if (_stopMovingCallback != nullptr) {
            moving->onStopMoving.Off(_stopMovingCallback);
        }
    }
    _enterCallback = _stayCallback = _exitCallback = nullptr;
    _startMovingCallback = _stopMovingCallback = nullptr;
    if (_runner != nullptr) {
        // Fills and repeat calls hold plain pointers to the hubs and to this controller, so they
        // must be killed before the hubs are destroyed below.
        _runner->Kill(Tween::Id(this));
    }
    for (const std::unique_ptr<InteractionHub>& batch : _interactionHubs) {
        for (const InteractionHub::PopUpItemPair& pair : batch->_interactPairs) {
            if (PopUps::InteractPopUp* popUp = pair.popUp.get()) {
                // Completed directly, without the disappear animation that Clear would start.
                popUp->Complete();
            }
        }
    }
    _interactionHubs.clear();
    ControllerInternal::Dispose();
}

// ---- the sensor's events ----

float InteractionController::Now() const {
    // Follows the step that is running: the fixed time inside a fixed step, the frame time
    // otherwise.
    const Engine::Clock& clock = interactor->view->sceneObject()->world().clock();
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}

// Guards the contact paths. If _interactTimeout is 0.5 and the character stopped at 10.0, contacts
// count from 10.5 on; while it walks they do not count at all.
bool InteractionController::StandingLongEnough() const {
    const Characters::CharacterMovingModule* moving = _movingModule.get();
    return interactor->allowInteractions() && moving != nullptr && !moving->isMoving &&
           Now() - moving->stopMovingTime >= _interactTimeout;
}

void InteractionController::OnSensorEnter(const Contact& contact) {
    if (!interactor->allowInteractions()) {
        return;
    }
    // Held as a Ref because working the item may destroy it. IsValidItem refuses null, so the
    // later steps are then skipped.
    Engine::Ref<InteractItem> found = GetItemFromCollider(contact.other.get());
    if (found.get() == nullptr) {
        return;
    }
    // Instant contact: an instant item that is not continued works on mere contact, even walking.
    if (IsValidItem(found.get()) && found->instant() && !found->continued()) {
        _interactItemsResult.clear();
        _interactItemsResult.push_back(found);
        // A lone candidate cannot lose on priority; only a validator can take it out.
        FilterItems(_interactItemsResult);
        if (!_interactItemsResult.empty()) {
            Engine::Ref<InteractItem> first = _interactItemsResult.front();
            if (first.get() != nullptr) {
                InteractWith(*first);
            }
        }
        // Emptied because IsValidItem refuses whatever is still in this list, and the steps below
        // check the same item again.
        _interactItemsResult.clear();
        LeaveSensorList(found.get());
    }
    // Timed contact.
    if (StandingLongEnough() && IsValidItem(found.get())) {
        _interactItemsResult.clear();
        _interactItemsResult.push_back(found);
        FilterItems(_interactItemsResult);
        // Here the list stays filled, so the check below refuses an item just handed over, while
        // one that a validator removed can still be listed.
        ProcessItems(_interactItemsResult);
        LeaveSensorList(found.get());
    }
    // Inside the sensor.
    if (interactor->allowInteractions() && IsValidItem(found.get())) {
        // What is listed here can be worked later by OnSensorStay, for example an item entered
        // while walking, once the character has stood long enough.
        _currentInteractItems.push_back(found);
        found->OnEnter(*interactor);
    }
}

void InteractionController::OnSensorStay(const Contact& contact) {
    // Only items still listed inside the sensor are worked here: with none, nothing to look up.
    if (_currentInteractItems.empty() || !StandingLongEnough()) {
        return;
    }
    InteractItem* found = GetItemFromCollider(contact.other.get());
    if (found == nullptr || !Contains(_currentInteractItems, found) || !IsValidItem(found)) {
        return;
    }
    _interactItemsResult.clear();
    _interactItemsResult.emplace_back(found);
    FilterItems(_interactItemsResult);
    ProcessItems(_interactItemsResult);
    // One entry goes even if a validator refused the item, so an item listed once is not tried
    // again on the next stay contact.
    LeaveSensorList(found);
}

void InteractionController::OnSensorExit(const Contact& contact) {
    if (!interactor->allowInteractions()) {
        return;
    }
    InteractItem* found = GetItemFromCollider(contact.other.get());
    if (found == nullptr || !IsValidItem(found)) {
        return;
    }
    LeaveSensorList(found);
    found->OnExit(*interactor);
}

void InteractionController::LeaveSensorList(const InteractItem* item) {
    RemoveFirst(_currentInteractItems, item);
}

// ---- finding and filtering ----

InteractItem* InteractionController::GetItemFromCollider(Physics::Collider* collider) const {
    if (collider == nullptr || collider->GetComponent<InteractionIgnore>() != nullptr) {
        return nullptr;
    }
    InteractItem* item = collider->GetComponentInParent<InteractItem>();
    if (item == nullptr || !item->UseSpots()) {
        return item;
    }
    // With spots in use only their own colliders count. An item with two spots ignores a third
    // collider on its body, and one with an empty spot list cannot be found at all.
    for (const Engine::Ref<InteractSpot>& spot : item->spots()) {
        if (spot.get() != nullptr && spot->collider() == collider) {
            return item;
        }
    }
    return nullptr;
}

// An item qualifies when it is enabled, accepts this interactor and is in no active hub. The hub
// check keeps one item from filling or repeating in two batches at once.
bool InteractionController::IsValidItem(InteractItem* item) {
    if (item == nullptr || !item->enabled() || !item->CanInteract(*interactor)) {
        return false;
    }
    for (const std::unique_ptr<InteractionHub>& batch : _interactionHubs) {
        if (batch->Holds(item)) {
            return false;
        }
    }
    // During the scan on stopping this is the very list being filled, so an item with three
    // colliders in reach is taken once.
    return !Contains(_interactItemsResult, item);
}

// Narrows the candidates in three steps: highest priority, then a single instant item if there is
// one, then the validators. Priorities 1, 3 and 3 leave the two items of 3; if one of those is
// instant, it alone remains.
void InteractionController::FilterItems(ItemList& list) {
    if (list.empty()) {
        return;
    }
    int top = 0;
    // Lets the first live item set the top whatever its value. With priorities -2 and -5 the top
    // becomes -2, where starting from 0 alone would drop both.
    bool first = true;
    for (const Engine::Ref<InteractItem>& item : list) {
        if (item.get() != nullptr && (first || item->priority() > top)) {
            top = item->priority();
            first = false;
        }
    }
    std::erase_if(list, [top](const Engine::Ref<InteractItem>& item) {
        return item.get() == nullptr || item->priority() != top;
    });
    for (const Engine::Ref<InteractItem>& item : list) {
        if (item->instant()) {
            // Copied first, since item refers to an entry that clear destroys. The break is needed
            // too, as the loop's iterators are invalid after that.
            Engine::Ref<InteractItem> instant = item;
            list.clear();
            list.push_back(instant);
            break;
        }
    }
    // Validators run last and see only the narrowed list. They may empty it, which ProcessItems
    // accepts as nothing to do.
    for (IInteractionValidator* validator : validators) {
        validator->ValidateItems(list);
    }
}

// ---- working the items ----

void InteractionController::ProcessItems(const ItemList& list) {
    if (list.empty()) {
        return;
    }
    std::unique_ptr<InteractionHub> batch;
    // Hubs that finished their work are reused before a new one is made.
    if (!_spareHubs.empty()) {
        batch = std::move(_spareHubs.back());
        _spareHubs.pop_back();
    } else {
        batch = std::make_unique<InteractionHub>();
    }
    // The items are copied, so the hub does not depend on the shared candidate list, which the
    // next contact or scan refills.
    batch->_interactionItems.assign(list.begin(), list.end());
    InteractionHub& made = *batch;
    // Listed before any work starts, so that IsValidItem already refuses these items if the work
    // leads to another contact or scan.
    _interactionHubs.push_back(std::move(batch));
    if (hapticService != nullptr) {
        hapticService->Selection();
    }
    // FilterItems leaves an instant item alone in the list, so the first entry decides for the
    // whole batch.
    InteractItem* firstItem = made._interactionItems.front().get();
    if (firstItem != nullptr && firstItem->instant()) {
        Interact(made);
    } else {
        InteractWithTimeout(made);
    }
}

PopUps::InteractPopUp* InteractionController::SpawnPopUp() {
    return PopUps::SpawnOrLog<PopUps::InteractPopUp>(popUpsController, _popUpAsker, _noId);
}

// Shows a pop-up for each live item, then starts one fill for the whole batch. Items stay in the
// hub even when no pop-up could be made, and the fill's end works from the items, not from the
// pairs.
void InteractionController::InteractWithTimeout(InteractionHub& batch) {
    for (const Engine::Ref<InteractItem>& entry : batch._interactionItems) {
        InteractItem* item = entry.get();
        if (item == nullptr) {
            continue;
        }
        // Without its pop-up the item still fills and interacts.
        if (PopUps::InteractPopUp* popUp = SpawnPopUp()) {
            popUp->SetIcon(item->popUpIcon());
            if (OrvelCore::Game::UI::WorldSpaceToCanvasSpaceConverter* follow = popUp->worldSpace()) {
                follow->SetFollowWorldObject(item->popUpPoint());
            }
            popUp->SetFillAmount(0.0f);
            popUp->AppearAnimation();
            batch._interactPairs.push_back({popUp, entry});
        }
        item->onShowPopUp.Dispatch();
    }
    RunPopUps(batch);
}

void InteractionController::RunPopUps(InteractionHub& batch) {
    // The longest item timeout rules the batch: -1 and 2.5 give 2.5 seconds for both. If none is
    // above zero the maximum stays 0 and the settings' timeout is used.
    float fillTime = 0.0f;
    for (const Engine::Ref<InteractItem>& item : batch._interactionItems) {
        if (item.get() != nullptr) {
            fillTime = std::max(fillTime, item->interactTimeout());
        }
    }
    if (fillTime <= 0.0f) {
        fillTime = _interactTimeout;
    }
    // The fill dies with the level, or with the character where no level holds it.
    Characters::InteractorCharacterView& view = *interactor->view;
    OrvelCore::Game::Levels::Level* viewLevel = view.level();
    const Engine::Object& link = viewLevel != nullptr
                                     ? static_cast<const Engine::Object&>(*viewLevel->sceneObject())
                                     : *view.sceneObject();
    // The callbacks keep the hub's address. It stays the same when the hub list grows or the hub
    // goes to the spare list, because only the unique_ptr moves.
    InteractionHub* filled = &batch;
    // One value from 0 to 1 drives all pop-ups of the batch. The id is shared with the repeat
    // calls, so a single Kill ends both kinds for all hubs.
    _runner
        ->To([] { return 0.0f; },
             [filled](float value) {
                 for (const InteractionHub::PopUpItemPair& pair : filled->_interactPairs) {
                     if (PopUps::InteractPopUp* popUp = pair.popUp.get()) {
                         popUp->SetFillAmount(value);
                     }
                 }
             },
             1.0f, fillTime)
        .SetEase(Tween::Ease::Linear)
        .SetId(Tween::Id(this))
        .SetLink(link)
        .OnComplete([this, filled] { Interact(*filled); });
}

// Works the whole batch once, closes its pop-ups, then either schedules itself again with the
// items that still repeat or retires the hub. On a repeat there are no pairs left, so no pop-up
// shows. With A repeatable and B not, both run once and then A alone, every _repeatTimeout, until
// A refuses or the character moves.
void InteractionController::Interact(InteractionHub& batch) {
    batch._ownRepeatable.clear();
    // By index: an item's work may start or stop other interactions that change the list.
    for (std::size_t index = 0; index < batch._interactionItems.size(); ++index) {
        // A copy of the Ref, because the work may clear the list and with it the entry. An emptied
        // list also ends the loop.
        Engine::Ref<InteractItem> entry = batch._interactionItems[index];
        if (InteractItem* item = entry.get()) {
            InteractWith(*item);
            if (item->repeatable() && !Contains(batch._ownRepeatable, item)) {
                batch._ownRepeatable.push_back(entry);
            }
        }
    }
    batch.Clear();
    // Drops the items that are gone or now refuse the interactor, for all batches. This must come
    // before the refill below, which takes only what is still listed here.
    std::erase_if(_repeatableItems, [this](const Engine::Ref<InteractItem>& item) {
        return item.get() == nullptr || !item->CanInteract(*interactor);
    });
    // Each batch repeats only its own repeatable items.
    for (const Engine::Ref<InteractItem>& item : batch._ownRepeatable) {
        if (Contains(_repeatableItems, item.get())) {
            // Back in the hub, the item also counts as held, so contacts and scans do not start it
            // a second time between repeats.
            batch._interactionItems.push_back(item);
        }
    }
    if (!batch._interactionItems.empty()) {
        InteractionHub* repeated = &batch;
        _runner
            ->DelayedCall(
                _repeatTimeout, [this, repeated] { Interact(*repeated); }, true)
            .SetId(Tween::Id(this));
        return;
    }
    // Worked and nothing to repeat: the hub waits for the next batch (unless the work itself ended
    // every hub already).
    for (auto live = _interactionHubs.begin(); live != _interactionHubs.end(); ++live) {
        // If ClearAll has already moved this hub to the spare list, it is not found here and so is
        // not added twice.
        if (live->get() == &batch) {
            batch._ownRepeatable.clear();
            _spareHubs.push_back(std::move(*live));
            _interactionHubs.erase(live);
            break;
        }
    }
}

void InteractionController::InteractWith(InteractItem& item) {
    // Tells afterwards whether the item survived its own work; if not, the reference must not be
    // touched again.
    Engine::Ref<InteractItem> entry = &item;
    item.Interact(*interactor);
    if (entry.get() == nullptr) {
        return;
    }
    // Remembered until the character starts to move, when OnStartMoving calls StopInteraction on
    // it.
    _stopInteractionItems.push_back(entry);
    if (item.repeatable() && !Contains(_repeatableItems, &item)) {
        _repeatableItems.push_back(entry);
    }
}

// ---- stopping and starting ----

void InteractionController::OnStopMoving() {
    // Cleared before the scan because IsValidItem would refuse items left from an earlier contact.
    // What the scan finds starts at once: the standing time applies only to contacts.
    _interactItemsResult.clear();
    TryFindInteractItemsInSurroundings(_interactItemsResult);
    FilterItems(_interactItemsResult);
    ProcessItems(_interactItemsResult);
    // What the scan handed to a batch is worked: its stay events must not fill it again.
    for (const Engine::Ref<InteractItem>& item : _interactItemsResult) {
        LeaveSensorList(item.get());
    }
}

void InteractionController::TryFindInteractItemsInSurroundings(ItemList& list) {
    Physics::SphereCollider* sensor = _interactorSurroundSensorModule.get() != nullptr
                                          ? _interactorSurroundSensorModule->sensor()
                                          : nullptr;
    if (sensor == nullptr) {
        return;
    }
    // Queries the sensor's sphere directly, triggers included, so items already inside are found
    // without a new contact. The results go into a fixed buffer, which bounds how many colliders
    // one scan sees.
    const int count = Physics::PhysicsWorld::of(*sensor).OverlapSphereNonAlloc(
        sensor->transform()->position(), sensor->radius(), std::span(_surroundings),
        Physics::PhysicsWorld::kAllLayers, Physics::QueryTriggerInteraction::Collide);
    // A negative count would become a huge number once cast to an unsigned type, so it is raised
    // to 0 first.
    const std::size_t found = static_cast<std::size_t>(std::max(count, 0));
    for (std::size_t index = 0; index < found; ++index) {
        InteractItem* item = GetItemFromCollider(_surroundings[index].get());
        if (item != nullptr && IsValidItem(item)) {
            list.emplace_back(item);
        }
    }
    for (std::size_t index = 0; index < found; ++index) {
        // Releases the used slots so that the buffer keeps no references to colliders between
        // scans.
        _surroundings[index].Reset();
    }
}

void InteractionController::OnStartMoving() {
    if (_runner != nullptr) {
        // Killed first: a fill or repeat still running would otherwise come back to a hub that has
        // been emptied or given to another batch.
        _runner->Kill(Tween::Id(this));
    }
    ClearAll();
    _interactItemsResult.clear();
    // By index, since StopInteraction runs the item's own code, which could add entries and
    // invalidate an iterator.
    for (std::size_t index = 0; index < _stopInteractionItems.size(); ++index) {
        if (InteractItem* item = _stopInteractionItems[index].get()) {
            item->StopInteraction(*interactor);
        }
    }
    _stopInteractionItems.clear();
    // With this list empty, an Interact still in progress finds none of its earlier items left to
    // repeat.
    _repeatableItems.clear();
}

// Retires the active hubs instead of destroying them. An item's work may set the character moving
// while Interact is still using its hub, and on the spare list that hub stays alive.
void InteractionController::ClearAll() {
    for (std::unique_ptr<InteractionHub>& batch : _interactionHubs) {
        batch->Clear();
        batch->_ownRepeatable.clear();
        _spareHubs.push_back(std::move(batch));
    }
    // The loop leaves only moved-from, null pointers here, which IsValidItem would dereference.
    _interactionHubs.clear();
}

} // namespace OrvelSDK::Modules::IdleArcade::Interaction
