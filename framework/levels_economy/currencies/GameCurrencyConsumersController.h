#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"

#include <vector>

namespace OrvelCore::Game::Currencies {

class GameCurrency3DView;
class GameCurrencyConsumer;

// Turns picked 3D pieces into currency: a consumer earns a piece's capacity when it takes the piece
// out of the world (flown to the counter, or onto a carrier with space). A piece left lying (a full
// carrier, a consumer that takes nothing) earns nothing, however often it is touched.
class GameCurrencyConsumersController : public Controllers::ControllerInternal {
public:
    static void
    Describe(Engine::ClassInfo<GameCurrencyConsumersController, Controllers::ControllerInternal>&) {}

    void Construct() override;
    void Dispose() override;

    // A consumer listed already is the error "Already has this user " with its object's name.
    void Add(GameCurrencyConsumer* consumer);
    // An unlisted consumer is ignored.
    void Remove(GameCurrencyConsumer* consumer);
    const std::vector<GameCurrencyConsumer*>& consumers() const { return _consumers; }

    // Whether the consumer takes the piece out of the world on this touch.
    static bool Takes(const GameCurrencyConsumer& consumer, const GameCurrency3DView& piece);

private:
    void OnPick(GameCurrency3DView* piece, GameCurrencyConsumer* consumer);

    std::vector<GameCurrencyConsumer*> _consumers;
};

} // namespace OrvelCore::Game::Currencies
