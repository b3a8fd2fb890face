#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/render/Material.h"

namespace OrvelCore::Game::Levels {

// On a level template: its sky material becomes the scene's when the object starts.
class LevelSkybox : public Engine::Behaviour {
public:
    Engine::AssetRef<Engine::Material> _skybox;

    static void Describe(Engine::ClassInfo<LevelSkybox, Engine::Behaviour>& c);

protected:
    void Start() override;
};

} // namespace OrvelCore::Game::Levels
