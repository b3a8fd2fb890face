#pragma once

namespace OrvelCore::Game::Misc {

// Makes the engine's animation classes ("Animator", "AnimatorGraph", "AnimationClip") and the
// "AnimatorParameterApplier" component known to authored files. Calling it again does nothing.
void RegisterAnimationTypes();

} // namespace OrvelCore::Game::Misc
