/*
 * Writes what a context consists of to the log in three passes, then closes with one line of
 * totals.
 */
#include "GameCore/startup/CompositionLog.h"

#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/log/Log.h"

#include <string>

namespace GameCore {

void LogComposition(std::string_view name, const Di::Context& context, const Di::Container& container) {
    const std::string prefix = "[Composition] " + std::string(name) + ": ";
    for (const Di::IInstaller* installer : context.installers()) {
        Log::Info(prefix + "installer " + Di::Context::InstallerName(*installer));
    }
    for (const std::string& binding : container.DescribeBindings()) {
        Log::Info(prefix + "binding " + binding);
    }
    for (const std::string& step : container.unboundSteps()) {
        Log::Info(prefix + "unbound " + step);
    }
    // The prefix already ends in ": ", so {0} and {1} stand together. Two installers, five
    // bindings and no unbound steps end the line with "2 installers, 5 bindings, 0 unbound steps".
    Log::Info(Log::Format("{0}{1} installers, {2} bindings, {3} unbound steps", prefix,
                          context.installers().size(), container.DescribeBindings().size(),
                          container.unboundSteps().size()));
}

} // namespace GameCore
