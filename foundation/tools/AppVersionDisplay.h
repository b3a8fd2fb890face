#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"

#include <string>

namespace OrvelCore::Game::Misc {

// Shows the application's version, between the authored prefix and suffix, in its object's text
// label (the UI text on its object, when there is one); `text` keeps what it shows.
class AppVersionDisplay : public Engine::Component {
public:
    explicit AppVersionDisplay(std::string prefix = "v", std::string suffix = "");

    std::string text;

    static void Describe(Engine::ClassInfo<AppVersionDisplay, Engine::Component>& c);

protected:
    void Awake() override;

private:
    std::string _prefix;
    std::string _suffix;
};

} // namespace OrvelCore::Game::Misc
