/*
 * Exposes one authored sky material under the key "_skybox" and, in Start, passes it to the global
 * render settings, so the last such object to start decides the sky.
 */
#include "framework/levels_economy/levels/LevelSkybox.h"

#include "platform/engine/render/RenderSettings.h"

namespace OrvelCore::Game::Levels {

void LevelSkybox::Describe(Engine::ClassInfo<LevelSkybox, Engine::Behaviour>& c) {
    c.Name("LevelSkybox");
    c.Field("_skybox", &LevelSkybox::_skybox);
}

void LevelSkybox::Start() {
    Engine::RenderSettings::SetSkybox(_skybox.get());
}

} // namespace OrvelCore::Game::Levels
