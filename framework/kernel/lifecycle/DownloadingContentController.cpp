/*
 * Fetches catalog updates and single assets while the game is paused behind a progress panel.
 * CheckForUpdates and Download each start a loader task, wrap it in TaskProgress and hand
 * RunDownloading four getters to poll. RunDownloading knows nothing of the loader: it pauses,
 * shows the panel if the settings have one, waits until the task is done, then hides the panel and
 * resumes.
 */
#include "framework/kernel/lifecycle/DownloadingContentController.h"

#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/DownloadingContentGCSModule.h"
#include "framework/ui/panels/DownloadingContentOverlapPanel.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/tasks/Delay.h"
#include "platform/log/Log.h"

#include <exception>
#include <vector>

namespace OrvelCore::Game::Controllers {

namespace {

// Gives a freshly started task a moment before its state is looked at.
constexpr int settleMilliseconds = 50;
constexpr int hideAfterMilliseconds = 200;
// Above this share the no-internet message stops and at zero it plays. A value between, such as
// 0.03, leaves it as it was.
constexpr float messageStopProgress = 0.05f;

// A task's progress as a download's: nothing until it ends, all of it then.
struct TaskProgress {
    Engine::Task<> task;
    float percent() const { return task.isCompleted() ? 1.0f : 0.0f; }
    bool done() const { return task.isCompleted(); }
    bool succeeded() const { return task.isCompleted() && !task.isFaulted(); }
};

} // namespace

Engine::Task<> DownloadingContentController::CheckForUpdates() {
    Log::Info("Check for updates.");
    std::vector<std::string> catalogs;
    // Only the check is guarded, and a failure there ends the method quietly. A failed update
    // shows up later through succeeded().
    try {
        catalogs = co_await Assets::AssetLoader::current().CheckForCatalogUpdates();
    } catch (const std::exception&) {
        Log::Info("Seems no internet connection while checking for catalog updates.");
        co_return;
    }
    if (catalogs.empty()) {
        Log::Info("No catalogs to update.");
        co_return;
    }
    Log::Info("Catalogs to update:");
    for (const std::string& catalog : catalogs) {
        Log::Info(catalog);
    }
    // The loader reports no size for a catalog update.
    const TaskProgress update{Assets::AssetLoader::current().UpdateCatalogs(catalogs)};
    co_await Engine::DelayMilliseconds(settleMilliseconds);
    co_await RunDownloading([] { return std::int64_t{0}; }, [update] { return update.percent(); },
                            [update] { return update.done(); }, [update] { return update.succeeded(); });
}

// Drops the returned task, so the caller learns neither when the download ends nor whether it
// worked.
void DownloadingContentController::TryDownload(const std::string& assetKey) {
    Download(assetKey);
}

// The key is taken by value because the coroutine outlives the call and needs its own copy across
// the waits.
Engine::Task<> DownloadingContentController::Download(std::string assetKey) {
    if (assetKey.empty()) {
        Log::Error("Is not valid runtime key. " + assetKey);
        co_return;
    }
    Assets::AssetLoader& loader = Assets::AssetLoader::current();
    const std::int64_t size = co_await loader.GetDownloadSizeAsync(assetKey);
    // Nothing to fetch, so the game is neither paused nor covered.
    if (size <= 0) {
        co_return;
    }
    const TaskProgress download{loader.DownloadDependenciesAsync(assetKey)};
    co_await Engine::DelayMilliseconds(settleMilliseconds);
    // A download that finishes well within the short wait never shows the panel or pauses the
    // game.
    if (download.succeeded()) {
        co_return;
    }
    co_await RunDownloading([size] { return size; }, [download] { return download.percent(); },
                            [download] { return download.done(); },
                            [download] { return download.succeeded(); });
}

Engine::Task<> DownloadingContentController::RunDownloading(std::function<std::int64_t()> totalBytesGetter,
                                                            std::function<float()> percentCompleteGetter,
                                                            std::function<bool()> isDoneGetter,
                                                            std::function<bool()> isSucceededGetter) {
    // Resume at the end must get this same blocker to lift the pause taken here.
    const Misc::ActionPermissionAuditor::Blocker pauser(this);
    pauseController->Pause(pauser);

    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    const GameSettings::DownloadingContentGCSModule* module =
        central != nullptr && central->IsDownloadingContentModuleAdded() ? central->downloadingContent()
                                                                         : nullptr;
    UI::DownloadingContentOverlapPanel* made =
        module != nullptr
            ? module->overlapPanelTemplate.Instantiate(transitionOverlayManager->aboveContainer())
            : nullptr;
    // Null when the settings lack the module. Every use below tests for it, so pausing, waiting
    // and logging work without a panel.
    const Engine::Ref<UI::DownloadingContentOverlapPanel> panel(made);
    if (panel != nullptr) {
        panel->Init();
        panel->SetSize(totalBytesGetter());
        panel->SetProgress(percentCompleteGetter(), true);
        panel->PlayMessageColorNoInternet();
        co_await panel->Show();
    }
    // Progress is read after the frame wait, so a task that ends during the wait still brings the
    // panel to 1 before the loop stops.
    while (!isDoneGetter()) {
        co_await Engine::NextFrameAsync{};
        const float percent = percentCompleteGetter();
        if (panel != nullptr) {
            if (percent > messageStopProgress) {
                panel->StopMessageColorNoInternet();
            } else if (percent <= 0.0f) {
                panel->PlayMessageColorNoInternet();
            }
            panel->SetProgress(percent, true);
        }
    }
    // A failure is only logged; the panel is hidden and the game resumed as after a success.
    if (!isSucceededGetter()) {
        Log::Error("Downloading content failed.");
    }
    // Keeps the final state on screen for a moment before the panel hides.
    co_await Engine::DelayMilliseconds(hideAfterMilliseconds);
    if (panel != nullptr) {
        co_await panel->Hide();
    }
    if (panel != nullptr) {
        Engine::Destroy(panel->sceneObject());
    }
    pauseController->Resume(pauser);
}

} // namespace OrvelCore::Game::Controllers
