/*
 * Keeps one set of scene-wide look values per world, as a world service. Static setters and
 * getters both reach it through Mutable, so they act on whichever world is current at the time of
 * the call. A SceneRenderSettings component overwrites the whole set when it awakes.
 */
#include "platform/engine/render/RenderSettings.h"

#include "platform/engine/core/World.h"

namespace Engine {

namespace {

// The world's values, a service of the world.
struct WorldRenderSettings {
    RenderSettingsValues values;
};

} // namespace

void RenderSettingsValues::Describe(Engine::ClassInfo<RenderSettingsValues>& c) {
    c.Field("skybox", &RenderSettingsValues::skybox)
        .Field("ambientLight", &RenderSettingsValues::ambientLight)
        .Field("fog", &RenderSettingsValues::fog)
        .Field("fogColor", &RenderSettingsValues::fogColor)
        .Field("fogMode", &RenderSettingsValues::fogMode)
        .Field("fogStartDistance", &RenderSettingsValues::fogStartDistance)
        .Field("fogEndDistance", &RenderSettingsValues::fogEndDistance);
}

const RenderSettingsValues& RenderSettings::values() {
    return Mutable();
}

RenderSettingsValues& RenderSettings::Mutable() {
    return World::current().Service<WorldRenderSettings>().values;
}

// Replaces every field at once, so values set earlier through the single setters are lost.
void RenderSettings::SetValues(RenderSettingsValues values) {
    Mutable() = std::move(values);
}

void RenderSettings::SetSkybox(Material* material) {
    Mutable().skybox = AssetRef<Material>(material);
}

void RenderSettings::SetAmbientLight(const Color& color) {
    Mutable().ambientLight = color;
}

void RenderSettings::SetFog(bool on) {
    Mutable().fog = on;
}

void RenderSettings::SetFogColor(const Color& color) {
    Mutable().fogColor = color;
}

void RenderSettings::SetFogDistances(float start, float end) {
    Mutable().fogStartDistance = start;
    Mutable().fogEndDistance = end;
}

// Copies the settings: later changes through RenderSettings do not reach _settings, and the last
// component to awake wins.
void SceneRenderSettings::Awake() {
    RenderSettings::SetValues(_settings);
}

} // namespace Engine
