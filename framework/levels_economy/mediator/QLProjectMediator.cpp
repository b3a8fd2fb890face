/*
 * Puts one fixed prefix before each message and passes it to the platform log at info, warning or
 * error level; the log methods are static, so the runners can use them even when their mediator
 * pointer is null.
 */
#include "framework/levels_economy/mediator/QLProjectMediator.h"

#include "platform/log/Log.h"

#include <string>

namespace OrvelSDK::Modules::QuillonMediator::Mediators {

namespace {
constexpr std::string_view prefix = "[QLM] ";
}

void QLProjectMediator::Start() {
    Log("Start");
}

void QLProjectMediator::Log(std::string_view message) {
    ::Log::Info(std::string(prefix) + std::string(message));
}

void QLProjectMediator::LogWarning(std::string_view message) {
    ::Log::Warning(std::string(prefix) + std::string(message));
}

void QLProjectMediator::LogError(std::string_view message) {
    ::Log::Error(std::string(prefix) + std::string(message));
}

} // namespace OrvelSDK::Modules::QuillonMediator::Mediators
