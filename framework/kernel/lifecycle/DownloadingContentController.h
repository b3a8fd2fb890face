#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/tasks/Task.h"

#include <cstdint>
#include <functional>
#include <string>

namespace OrvelCore::Game::UI {
class TransitionOverlayManager;
}

namespace OrvelCore::Game::Controllers {

class PauseController;

// Brings remote content up to date before the game scene loads, covering the screen meanwhile with the
// downloading-content module's progress panel (above the transition overlay) and pausing the game. A
// failed check or download leaves the game on the content it has; only the log tells.
class DownloadingContentController : public CoreController {
public:
    PauseController* pauseController = nullptr;
    UI::TransitionOverlayManager* transitionOverlayManager = nullptr;

    // Asks the asset loader which catalogs have updates and downloads them with the panel; completes
    // when done, also when the check fails.
    Engine::Task<> CheckForUpdates();
    // Downloads what the asset needs when it is not cached yet, with the panel. Fire and forget.
    void TryDownload(const std::string& assetKey);
    // The panel's loop while a download runs: paused, the panel shown and fed the progress each frame
    // until isDone, then hidden and destroyed and the game resumed. A download that ends without
    // success is logged as failed.
    Engine::Task<> RunDownloading(std::function<std::int64_t()> totalBytesGetter,
                                  std::function<float()> percentCompleteGetter,
                                  std::function<bool()> isDoneGetter,
                                  std::function<bool()> isSucceededGetter);

    static void Describe(Engine::ClassInfo<DownloadingContentController, CoreController>& c) {
        using Self = DownloadingContentController;
        c.Inject("pauseController", &Self::pauseController)
            .Inject("transitionOverlayManager", &Self::transitionOverlayManager);
    }

private:
    Engine::Task<> Download(std::string assetKey);
};

} // namespace OrvelCore::Game::Controllers
