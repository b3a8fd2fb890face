#pragma once

namespace OrvelCore::Game::RuntimeProperties {

// A value read and observed like a save property but never stored.
template <typename T>
class RuntimeProperty {
public:
    virtual ~RuntimeProperty() = default;
    virtual T value() const = 0;
};

} // namespace OrvelCore::Game::RuntimeProperties
