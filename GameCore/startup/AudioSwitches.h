#pragma once

namespace Di {
class Container;
}

namespace GameCore {

// The player's music and sound switches on the shipped output groups: mutes "Resources/Audio/Music"
// while the project's MusicEnabledSaveProperty ("Music") is off and "Resources/Audio/Sounds" while its
// SoundsEnabledSaveProperty ("Sounds") is off, now and at each change of either. A group that cannot
// be loaded, or a switch the project does not bind, is an error naming it; the other still follows.
void FollowAudioSwitches(Di::Container& project);

} // namespace GameCore
