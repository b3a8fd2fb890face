#pragma once

namespace Engine {

// Registers the "Animator" component and the "AnimatorGraph" and "AnimationClip" asset classes by
// name, so authored files can use them. Calling it again does nothing.
void RegisterAnimationTypes();

} // namespace Engine
