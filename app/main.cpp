#include "GameCore/startup/GameStartUp.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace {

// The game has no scenes yet: the program composes itself and runs a few headless frames.
constexpr int headlessFrames = 5;

} // namespace

int main() {
    int exitCode = 0;
    {
        Engine::World world;
        if (GameCore::StartUp()) {
            world.RunFrames(headlessFrames);
            Log::Info(Log::Format(
                "Raft idle-arcade: composed and ran {0} headless frames; the game's scenes come later",
                headlessFrames));
        } else {
            exitCode = 1;
        }
    }
    GameCore::ShutDown();
    return exitCode;
}
