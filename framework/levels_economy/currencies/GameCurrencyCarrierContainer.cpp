/*
 * Keeps an ordered list of carried currency pieces and hands them back last in, first out. The
 * base class does the bookkeeping, physics state and arrival tweens, while the subclass hooks
 * decide parenting, layout and landing position. Adding records a piece before the layout runs,
 * and taking out removes and unparents it before the rest are laid out again. References in the
 * list turn null when a piece is destroyed elsewhere, which the lookups have to allow for.
 */
#include "framework/levels_economy/currencies/GameCurrencyCarrierContainer.h"

#include "foundation/arrangers/BoundsMbChildrenArranger.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/levels_economy/currencies/GameCurrency3DView.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

namespace OrvelCore::Game::Currencies {

void GameCurrencyCarrierContainer::Describe(
    Engine::ClassInfo<GameCurrencyCarrierContainer, Levels::LevelItem>& c) {
    c.Field("_maxAmount", &GameCurrencyCarrierContainer::_maxAmount)
        .Field("_angleYMinMax", &GameCurrencyCarrierContainer::_angleYMinMax)
        .InjectOptional("playerSoftCurrencyCollectModel",
                        &GameCurrencyCarrierContainer::playerSoftCurrencyCollectModel)
        .InjectOptional("hapticService", &GameCurrencyCarrierContainer::hapticService);
}

bool GameCurrencyCarrierContainer::Contains(const GameCurrency3DView* piece) const {
    return std::any_of(items.begin(), items.end(),
                       [piece](const Engine::Ref<GameCurrency3DView>& held) { return held.get() == piece; });
}

// The piece must not be null or already held, as neither is checked here. The limit isn't enforced
// either; HasSpace() answers that question. No layout runs, so a caller adding a single piece this
// way arranges it separately.
void GameCurrencyCarrierContainer::Add(GameCurrency3DView* piece, bool resetAngles) {
    piece->SetAsPortable();
    piece->pickable = false;
    items.emplace_back(piece);
    AddInternal(piece);
    if (resetAngles) {
        piece->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f));
    }
}

void GameCurrencyCarrierContainer::Add(const std::vector<GameCurrency3DView*>& pieces) {
    for (GameCurrency3DView* piece : pieces) {
        Add(piece, true);
    }
    Arrange(false);
}

void GameCurrencyCarrierContainer::AddWithAnimation(GameCurrency3DView* piece,
                                                    std::function<void()> onAnimationComplete) {
    if (piece == nullptr || Contains(piece)) {
        return;
    }
    // Must come before the tweens below: Add calls SetAsPortable, which kills the tweens running
    // on the piece and would stop the new ones too. The angles are kept so that the turn starts
    // from the piece's present rotation.
    Add(piece, false);
    Engine::Transform& moved = *piece->transform();
    const float angle = Engine::Random::Range(_angleYMinMax.x, _angleYMinMax.y);
    Tween::RotateLocal(moved, Engine::Vector3(0.0f, angle, 0.0f), 0.3f);
    const Engine::Ref<GameCurrencyCarrierContainer> self(this);
    // The landing position is asked for after Add has parented the piece, so the arranger's
    // children already include it.
    Tween::LocalJump(moved, GetPositionForNew(piece), 1.0f, 1, 0.3f)
        .SetId(Tween::Id(piece))
        .OnComplete([self, onAnimationComplete = std::move(onAnimationComplete)] {
            // The container may be destroyed during the 0.3 s flight; then the layout, the
            // callback and the haptic are all skipped.
            if (self == nullptr) {
                return;
            }
            self->Arrange(false);
            if (onAnimationComplete) {
                onAnimationComplete();
            }
            if (self->hapticService != nullptr) {
                self->hapticService->Selection();
            }
        });
}

GameCurrency3DView* GameCurrencyCarrierContainer::GetLast() const {
    return items.empty() ? nullptr : items.back().get();
}

void GameCurrencyCarrierContainer::GetOut(GameCurrency3DView* piece) {
    auto held =
        std::find_if(items.begin(), items.end(),
                     [piece](const Engine::Ref<GameCurrency3DView>& item) { return item.get() == piece; });
    // Null is tested apart from the search, because it would match the empty reference of a piece
    // destroyed while held.
    if (piece == nullptr || held == items.end()) {
        Log::Error("Doesn't contain this item: " +
                   (piece != nullptr ? piece->sceneObject()->name() : std::string("null")));
        return;
    }
    // Erasing keeps the order of the others. The piece leaves still frozen and not pickable; the
    // caller decides whether to throw, despawn or destroy it.
    items.erase(held);
    GetOutInternal(piece);
    Arrange(true);
}

// Returns null when nothing is left. Only empty references at the end are dropped, so one deeper
// in the list still counts in count(): with A, a destroyed piece and B, the first call returns B,
// and the second drops the empty entry and returns A.
GameCurrency3DView* GameCurrencyCarrierContainer::GetOutLast() {
    // Pieces destroyed while held are dropped first.
    while (!items.empty() && items.back() == nullptr) {
        items.pop_back();
    }
    GameCurrency3DView* last = GetLast();
    if (last != nullptr) {
        GetOut(last);
    }
    return last;
}

void StackingGameCurrencyCarrierContainer::Describe(
    Engine::ClassInfo<StackingGameCurrencyCarrierContainer, GameCurrencyCarrierContainer>& c) {
    c.Name("StackingGameCurrencyCarrierContainer")
        .Field("_childrenArranger", &StackingGameCurrencyCarrierContainer::_childrenArranger);
}

void StackingGameCurrencyCarrierContainer::AddInternal(GameCurrency3DView* piece) {
    if (_childrenArranger != nullptr) {
        piece->transform()->SetParent(_childrenArranger->transform());
    }
}

void StackingGameCurrencyCarrierContainer::GetOutInternal(GameCurrency3DView* piece) {
    piece->transform()->SetParent(nullptr);
}

void StackingGameCurrencyCarrierContainer::Arrange(bool animate) {
    // Without an arranger pieces are still held and counted, but keep their parent and place.
    if (_childrenArranger == nullptr) {
        return;
    }
    if (animate) {
        _childrenArranger->ValidateWithAnimation(0.05f, Tween::Ease::OutQuad);
    } else {
        _childrenArranger->Validate();
    }
}

// The piece itself doesn't matter: the answer is the arranger's last child position, used as a
// local position under its transform.
Engine::Vector3 StackingGameCurrencyCarrierContainer::GetPositionForNew(GameCurrency3DView* /*piece*/) {
    if (_childrenArranger == nullptr) {
        return Engine::Vector3(0.0f);
    }
    const std::vector<Engine::Vector3>& positions = _childrenArranger->GetChildrenPositions();
    return positions.empty() ? Engine::Vector3(0.0f) : positions.back();
}

} // namespace OrvelCore::Game::Currencies
