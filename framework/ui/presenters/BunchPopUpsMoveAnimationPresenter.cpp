/*
 * Keeps a map of areas by id and spawns bunches into the one asked for. Spawn converts both points
 * to the area's space, takes the items from the pop-up pool, places them at the start and hands
 * the model to the area's animation. The map holds its areas by Ref, so it does not own them, and
 * an entry that reads null can be taken over or erased.
 */
#include "framework/ui/presenters/BunchPopUpsMoveAnimationPresenter.h"

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/ui/popups/PopUpView.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimation.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"

namespace OrvelCore::Game::UI {

void BunchPopUpsMoveAnimationPresenter::AddArea(BunchPopUpsAnimationArea& area) {
    auto found = _views.find(area.id());
    // An entry whose area is gone counts as free and is overwritten below.
    if (found != _views.end() && found->second != nullptr) {
        if (found->second.get() != &area) {
            Log::Error("Area with id " + area.id() + " is already registered.");
        }
        return;
    }
    _views[area.id()] = Engine::Ref<BunchPopUpsAnimationArea>(&area);
}

void BunchPopUpsMoveAnimationPresenter::RemoveArea(BunchPopUpsAnimationArea& area) {
    auto found = _views.find(area.id());
    // The address check keeps a refused area with the same id from unregistering the accepted one
    // when it is destroyed.
    if (found != _views.end() && (found->second == nullptr || found->second.get() == &area)) {
        _views.erase(found);
    }
}

BunchPopUpsAnimationArea* BunchPopUpsMoveAnimationPresenter::GetArea(const std::string& id) const {
    auto found = _views.find(id);
    return found != _views.end() ? found->second.get() : nullptr;
}

std::shared_ptr<Models::BunchPopUpsAnimationModel>
BunchPopUpsMoveAnimationPresenter::Spawn(const std::string& areaId, int amount, const Engine::Vector3& start,
                                         const Engine::Vector3& end) {
    BunchPopUpsAnimationArea* area = GetArea(areaId);
    if (area == nullptr) {
        Log::Error("Can't find Area with id " + areaId + ".");
        return nullptr;
    }
    auto model = std::make_shared<Models::BunchPopUpsAnimationModel>();
    Engine::Transform& space = *area->transform();
    model->area = Engine::Ref<BunchPopUpsAnimationArea>(area);
    model->amount = amount;
    // The items are moved by local position under the area, so both points must be in its local
    // space.
    model->start = space.InverseTransformPoint(start);
    model->end = space.InverseTransformPoint(end);
    if (amount <= 0) {
        Log::Warning("A bunch of no pop-ups in area " + areaId + " ends at once.");
        // Put off by a zero delay so the caller has the model and can subscribe before the end is
        // reported.
        Tween::Runner::of(*area).DelayedCall(0.0f, [model] { model->DispatchComplete(); });
        return model;
    }
    const Engine::ComponentRegistry::Entry* type = area->_popUpTypeRef.type();
    if (type == nullptr || popUpsController == nullptr) {
        Log::Error("Area " + areaId + " names no pop-up class.");
        return nullptr;
    }
    const std::string popUpId = area->popUpId();
    for (int i = 0; i < amount; ++i) {
        PopUpView* item = popUpsController->Spawn(type->type, &space, popUpId);
        // The items list can therefore be shorter than the model's amount.
        if (item == nullptr) {
            continue;
        }
        item->transform()->SetLocalPosition(model->start);
        model->items.emplace_back(item);
    }
    if (BunchPopUpsMoveAnimation* animation = area->animation()) {
        animation->Play(model);
    }
    return model;
}

} // namespace OrvelCore::Game::UI
