#pragma once

namespace OrvelCore::Game::UI {

// Plays the UI click sound. Injected optionally: callers skip it when none is bound.
class IButtonUiClickSfxPlayer {
public:
    virtual ~IButtonUiClickSfxPlayer() = default;
    virtual void Play() = 0;
};

// Plays the level-fail sound. Injected optionally.
class ILevelFailUISfxPlay {
public:
    virtual ~ILevelFailUISfxPlay() = default;
    virtual void Play() = 0;
};

// Plays and stops the sound of a counting amount. Injected optionally.
class ICountingSfxPlayer {
public:
    virtual ~ICountingSfxPlayer() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

// Plays the tick of a multiplier bar's arrow entering a sector. Injected optionally.
class IMultiplierTickUISfxPlay {
public:
    virtual ~IMultiplierTickUISfxPlay() = default;
    virtual void Play() = 0;
};

} // namespace OrvelCore::Game::UI
