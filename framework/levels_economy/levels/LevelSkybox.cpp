#include "framework/levels_economy/levels/LevelSkybox.h"

#include "platform/engine/render/RenderSettings.h"

namespace OrvelCore::Game::Levels {

void LevelSkybox::DescribeFields(Engine::FieldTable<LevelSkybox>& table) {
    table.Field("_skybox", &LevelSkybox::_skybox);
}

void LevelSkybox::Start() {
    Engine::RenderSettings::SetSkybox(_skybox.get());
}

} // namespace OrvelCore::Game::Levels
