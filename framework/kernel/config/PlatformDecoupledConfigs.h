/*
 * Gives the bool, int, float, string and template-reference forms of PlatformDecoupledConfig class
 * names of their own. Each class inherits the base's constructors and adds no state or behaviour,
 * so a change to how a value is held or chosen belongs in the base template.
 */
#pragma once

#include "framework/kernel/config/PlatformDecoupledConfig.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/Template.h"

#include <string>

// The platform-decoupled values of the settings; enumerations use PlatformDecoupledConfig<E> itself.
namespace OrvelCore::Game::Configs {

// A derived class rather than an alias: it can be passed where PlatformDecoupledConfig<bool>& is
// expected, but not the other way round.
class BoolPlatformDecoupledConfig : public PlatformDecoupledConfig<bool> {
public:
    using PlatformDecoupledConfig<bool>::PlatformDecoupledConfig;
};

class IntPlatformDecoupledConfig : public PlatformDecoupledConfig<int> {
public:
    using PlatformDecoupledConfig<int>::PlatformDecoupledConfig;
};

class FloatPlatformDecoupledConfig : public PlatformDecoupledConfig<float> {
public:
    using PlatformDecoupledConfig<float>::PlatformDecoupledConfig;
};

class StringPlatformDecoupledConfig : public PlatformDecoupledConfig<std::string> {
public:
    using PlatformDecoupledConfig<std::string>::PlatformDecoupledConfig;
};

// A scene-object template, authored as the template's path.
class ObjectPlatformDecoupledConfig : public PlatformDecoupledConfig<Engine::AssetRef<Engine::Template>> {
public:
    using PlatformDecoupledConfig<Engine::AssetRef<Engine::Template>>::PlatformDecoupledConfig;
};

} // namespace OrvelCore::Game::Configs
