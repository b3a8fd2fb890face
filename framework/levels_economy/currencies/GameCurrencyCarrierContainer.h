#pragma once

#include "framework/levels_economy/levels/LevelItem.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <functional>
#include <vector>

namespace OrvelCore::Game::API {
class IHapticService;
}

namespace OrvelCore::Game::Misc {
class BoundsMbChildrenArranger;
}

namespace OrvelCore::Game::Currencies {

class GameCurrency3DView;
class PlayerSoftCurrencyCollectModel;

// Holds picked 3D pieces on a consumer; subclasses say where they go.
class GameCurrencyCarrierContainer : public Levels::LevelItem {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyCarrierContainer, Levels::LevelItem>& c);

    // -1: no limit.
    int _maxAmount = -1;
    // The range of the random turn (degrees) of an arriving piece.
    Engine::Vector2 _angleYMinMax{0.0f, 0.0f};
    PlayerSoftCurrencyCollectModel* playerSoftCurrencyCollectModel = nullptr;
    API::IHapticService* hapticService = nullptr;

    int count() const { return static_cast<int>(items.size()); }
    bool Contains(const GameCurrency3DView* piece) const;
    bool HasSpace() const { return _maxAmount == -1 || count() < _maxAmount; }

    // Makes the piece portable and not pickable and holds it; its local angles become zero when
    // resetAngles.
    void Add(GameCurrency3DView* piece, bool resetAngles = true);
    // Each with its angles reset, then one layout without animation.
    void Add(const std::vector<GameCurrency3DView*>& pieces);
    // Holds the piece and makes it turn and jump to its place over 0.3 s; then the layout, the
    // callback and a selection haptic. A piece already held is left alone.
    void AddWithAnimation(GameCurrency3DView* piece, std::function<void()> onAnimationComplete = {});

    GameCurrency3DView* GetLast() const;
    // A piece not held is the error "Doesn't contain this item: " with its name.
    void GetOut(GameCurrency3DView* piece);
    GameCurrency3DView* GetOutLast();

    std::vector<Engine::Ref<GameCurrency3DView>> items;

protected:
    virtual void AddInternal(GameCurrency3DView* piece) = 0;
    virtual void GetOutInternal(GameCurrency3DView* piece) = 0;
    virtual void Arrange(bool animate) = 0;
    virtual Engine::Vector3 GetPositionForNew(GameCurrency3DView* piece) = 0;
};

// Pieces stacked by a boxes arranger: parented under its transform, laid out by it.
class StackingGameCurrencyCarrierContainer : public GameCurrencyCarrierContainer {
public:
    static void
    Describe(Engine::ClassInfo<StackingGameCurrencyCarrierContainer, GameCurrencyCarrierContainer>& c);

    Engine::Ref<Misc::BoundsMbChildrenArranger> _childrenArranger;

protected:
    void AddInternal(GameCurrency3DView* piece) override;
    void GetOutInternal(GameCurrency3DView* piece) override;
    void Arrange(bool animate) override;
    Engine::Vector3 GetPositionForNew(GameCurrency3DView* piece) override;
};

} // namespace OrvelCore::Game::Currencies
