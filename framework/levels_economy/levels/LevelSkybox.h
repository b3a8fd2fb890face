#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace OrvelCore::Game::Levels {

// On a level template: its sky material becomes the scene's when the object starts.
class LevelSkybox : public Engine::Behaviour {
public:
    Engine::AssetRef<Engine::Material> _skybox;

    static void DescribeFields(Engine::FieldTable<LevelSkybox>& table);

protected:
    void Start() override;
};

} // namespace OrvelCore::Game::Levels
