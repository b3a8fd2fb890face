#pragma once

namespace OrvelCore::Game::Levels {

class LevelManager;

// Picks the index of the level to play: in the first loop an index into the story list, from the
// second on into the loopable list.
class ILoopSelector {
public:
    virtual ~ILoopSelector() = default;
    virtual int GetIndex(LevelManager& manager) = 0;
};

// The story list in order, then the loopable list in order, again and again.
class RepeatLoop : public ILoopSelector {
public:
    int GetIndex(LevelManager& manager) override;
};

// The story list in order, then a random loopable level after a won one (never the one just played)
// and the same level again after a lost one. The index is saved as the level played last.
class RandomLoopAfterFirstLoop : public ILoopSelector {
public:
    // Draws compared before giving up with the error "Can't leave while loop!" and index 0.
    static constexpr int maxDraws = 10000;

    int GetIndex(LevelManager& manager) override;
};

} // namespace OrvelCore::Game::Levels
