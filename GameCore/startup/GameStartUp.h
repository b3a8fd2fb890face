#pragma once

#include <filesystem>

namespace GameCore {

// The scene the game opens first; its context makes the project context and it loads "GameScene".
inline constexpr const char* loadSceneName = "LoadScene";

// The layers the game's files name beside the engine's own: the raft's ground and the sea.
inline constexpr int groundColliderLayer = 8;
inline constexpr int seaColliderLayer = 9;

// The folder of the game's authored data (templates, settings, data configs), compiled in.
std::filesystem::path AuthoredDataFolder();

// The folder of the generated content (models, icons, sounds) that the build step raft_content makes:
// the build's "content" folder, compiled in.
std::filesystem::path ContentFolder();

// Registers every layer's component and asset classes, lowest layer first, as StartUp does.
void RegisterTypes();

// Composes the game in the current world, as the program runs it: registers every layer's component
// and asset classes (lowest layer first), reads the authored data from the folder given (the compiled-in
// AuthoredDataFolder unless a test gives another) and the generated content from the content folder
// ("Content/..." asset paths; a missing folder fails the start with an error naming it and the build
// step that makes it), sets up the
// save files in the persistent data folder, names the game's layers, makes the scene files of
// "Scenes/" the engine's scenes, runs the application-load hooks, then starts the
// pre-project and project contexts as the load scene's runner does, mutes the music and sound output
// groups by the player's switches (FollowAudioSwitches), and logs each context's
// installers, bindings and the installer steps that bind nothing yet. A failed composition is
// logged as an error; the result says whether the composition stands.
bool StartUp(const std::filesystem::path& authoredData = AuthoredDataFolder(),
             const std::filesystem::path& content = ContentFolder());

// Whether the game scene is loaded and its context ended while running (a set-up fault, logged).
bool GameSceneFailed();

// The end of the program, once the world has shut down: ends the root container, so that what the
// pre-project context made goes before the process's statics.
void ShutDown();

} // namespace GameCore
