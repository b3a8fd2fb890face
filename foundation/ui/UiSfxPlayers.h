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

} // namespace OrvelCore::Game::UI
