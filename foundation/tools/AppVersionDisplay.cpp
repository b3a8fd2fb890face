/*
 * Joins the prefix, the version text and the suffix once, when the component wakes, and passes the
 * result to the label if its object has one; `text` is filled either way.
 */
#include "foundation/tools/AppVersionDisplay.h"

#include "foundation/tools/AppVersion.h"
#include "platform/ui/text/Text.h"

namespace OrvelCore::Game::Misc {

AppVersionDisplay::AppVersionDisplay(std::string prefix, std::string suffix)
    : _prefix(std::move(prefix))
    , _suffix(std::move(suffix)) {}

void AppVersionDisplay::Describe(Engine::ClassInfo<AppVersionDisplay, Engine::Component>& c) {
    c.Name("AppVersionDisplay").Field("_prefix", &AppVersionDisplay::_prefix);
    c.Field("_suffix", &AppVersionDisplay::_suffix);
}

void AppVersionDisplay::Awake() {
    text = _prefix + AppVersion::version() + _suffix;
    if (auto* label = GetComponent<UI::Text>()) {
        label->SetText(text);
    }
}

} // namespace OrvelCore::Game::Misc
