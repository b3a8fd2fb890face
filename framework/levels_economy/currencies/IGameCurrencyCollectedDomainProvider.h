#pragma once

#include <string>

namespace OrvelCore::Game::Currencies {

// The save domain of the player's collected amounts.
class IGameCurrencyCollectedDomainProvider {
public:
    virtual ~IGameCurrencyCollectedDomainProvider() = default;

    virtual std::string domain() = 0;
};

} // namespace OrvelCore::Game::Currencies
