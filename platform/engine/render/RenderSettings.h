#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"

namespace Engine {

// How fog thickens with distance; only linear fog is drawn.
enum class FogMode { Linear = 1 };

template <>
struct EnumNames<FogMode> {
    static constexpr std::pair<FogMode, std::string_view> values[] = {{FogMode::Linear, "Linear"}};
};

// The scene-wide look: the sky material cameras clear to, the ambient light added to every lit surface,
// and fog, which blends surfaces toward its colour from fogStartDistance (none) to fogEndDistance (all)
// from the camera.
struct RenderSettingsValues {
    AssetRef<Material> skybox;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    static void Describe(Engine::ClassInfo<RenderSettingsValues>& c);
};

// The current world's render settings, read by the renderer and set by code (level themes) or by a
// scene's SceneRenderSettings.
class RenderSettings {
public:
    static const RenderSettingsValues& values();
    static void SetValues(RenderSettingsValues values);

    static Material* skybox() { return values().skybox.get(); }
    static void SetSkybox(Material* material);
    static Color ambientLight() { return values().ambientLight; }
    static void SetAmbientLight(const Color& color);
    static bool fog() { return values().fog; }
    static void SetFog(bool on);
    static Color fogColor() { return values().fogColor; }
    static void SetFogColor(const Color& color);
    static float fogStartDistance() { return values().fogStartDistance; }
    static float fogEndDistance() { return values().fogEndDistance; }
    static void SetFogDistances(float start, float end);

private:
    static RenderSettingsValues& Mutable();
};

// A scene's authored render settings ({"type": "SceneRenderSettings", "fields": {"_settings": {...}}}):
// made the world's when the component awakes.
class SceneRenderSettings : public Component {
public:
    const RenderSettingsValues& settings() const { return _settings; }

    static void Describe(Engine::ClassInfo<SceneRenderSettings, Component>& c) {
        c.Name("SceneRenderSettings");
        c.Field("_settings", &SceneRenderSettings::_settings);
    }

protected:
    void Awake() override;

private:
    RenderSettingsValues _settings;
};

} // namespace Engine
