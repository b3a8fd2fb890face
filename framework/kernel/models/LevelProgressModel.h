#pragma once

#include "framework/kernel/models/CoreModel.h"

namespace OrvelCore::Game::Models {

// The progress shown by the level-progress presenter, one model per scene.
class LevelProgressModel : public CoreModel {
public:
    float progress() const { return _progress; }
    // Stores the value and dispatches 0, also when it is unchanged.
    void SetProgress(float value) {
        _progress = value;
        DispatchChange();
    }

private:
    float _progress = 0.0f;
};

} // namespace OrvelCore::Game::Models
