#include "GameCore/startup/GameStartUp.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/World.h"
#include "platform/engine/prefs/Preferences.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

namespace {

// The game has no scenes yet: the program composes itself and runs a few headless frames.
constexpr int headlessFrames = 5;

// What the application does when it quits: a save or preference whose write failed is tried once
// more, so that a run ending before the next retry does not lose it.
void WritePendingData() {
    if (!SaveFile::WritePending()) {
        Log::Warning("Raft idle-arcade: some saves could not be written before quitting");
    }
    Engine::Preferences::Save();
}

} // namespace

int main() {
    int exitCode = 0;
    {
        Engine::World world;
        if (GameCore::StartUp()) {
            // Failed save writes are retried at the save layer's interval while the game runs.
            const Engine::FrameHook retrySaves =
                world.AddHook(Engine::FramePhase::EndOfFrame, [] { SaveFile::RetryPendingWrites(); });
            world.RunFrames(headlessFrames);
            Log::Info(Log::Format(
                "Raft idle-arcade: composed and ran {0} headless frames; the game's scenes come later",
                headlessFrames));
        } else {
            exitCode = 1;
        }
        WritePendingData();
    }
    GameCore::ShutDown();
    return exitCode;
}
