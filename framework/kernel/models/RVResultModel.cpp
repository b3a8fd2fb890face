/*
 * Readies the model for another show; the close log exists only once Reset has run.
 */
#include "framework/kernel/models/RVResultModel.h"

#include "platform/log/Log.h"

namespace OrvelCore::Game::Models {

void RVResultModel::Reset() {
    isEarn = false;
    earnAmount = -1;
    onRun.OffAll();
    onOpen.OffAll();
    onEarn.OffAll();
    onFail.OffAll();
    onClose.OffAll();
    // Must follow onClose.OffAll, which would remove this handler too.
    onClose.On({this, &RVResultModel::LogClose});
}

void RVResultModel::LogClose() {
    Log::Info(Log::Format("RV closed. Earn: {0}. Amount: {1}", isEarn ? "True" : "False", earnAmount));
}

} // namespace OrvelCore::Game::Models
