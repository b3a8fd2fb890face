#pragma once

#include <memory>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/render/MaterialProperties.h"

namespace Engine {

// The shading programs the renderer has: lit by the scene's light and ambient (swaying where its
// material says, WaterWaves.h), flat colour, particles, the sky drawn behind everything, and water:
// lit, its vertices raised by waves.
enum class Shader { Lit = 0, Unlit = 1, Particles = 2, Sky = 3, Water = 4 };
// How a surface's colour meets what is drawn behind it.
enum class BlendMode { Opaque = 0, Alpha = 1, Additive = 2 };
// Which faces are left out.
enum class CullMode { Back = 0, Front = 1, Off = 2 };

template <>
struct EnumNames<Shader> {
    static constexpr std::pair<Shader, std::string_view> values[] = {{Shader::Lit, "Lit"},
                                                                     {Shader::Unlit, "Unlit"},
                                                                     {Shader::Particles, "Particles"},
                                                                     {Shader::Sky, "Sky"},
                                                                     {Shader::Water, "Water"}};
};
template <>
struct EnumNames<BlendMode> {
    static constexpr std::pair<BlendMode, std::string_view> values[] = {
        {BlendMode::Opaque, "Opaque"}, {BlendMode::Alpha, "Alpha"}, {BlendMode::Additive, "Additive"}};
};
template <>
struct EnumNames<CullMode> {
    static constexpr std::pair<CullMode, std::string_view> values[] = {
        {CullMode::Back, "Back"}, {CullMode::Front, "Front"}, {CullMode::Off, "Off"}};
};

// The draw order bands: opaque surfaces first, then the blended ones back to front.
namespace RenderQueue {
inline constexpr int kGeometry = 2000;
inline constexpr int kTransparent = 3000;
} // namespace RenderQueue

// How a surface is drawn: its shader, queue, blending, culling and the named values the shader reads
// ("_Color", the main colour, white when unset; "_MainTex", the main texture). A material asset
// ({"type": "Material", "fields": {"_shader": "Unlit", "_colors": [{"name": "_Color", "value": ...}]}})
// is shared by every renderer that names it; a renderer's `materials` are copies of its own.
class Material : public Asset, public MaterialProperties {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    Material() = default;
    explicit Material(Shader shader);
    // A copy of source's settings and values, named "<source> (Instance)" (a copy's copy keeps the
    // name).
    static std::unique_ptr<Material> CopyOf(const Material& source);
    // Made by CopyOf: a renderer's own copy.
    bool isCopy() const { return _isCopy; }

    Shader shader() const { return _shader; }
    void SetShader(Shader shader);
    BlendMode blend() const { return _blend; }
    void SetBlend(BlendMode blend);
    CullMode cull() const { return _cull; }
    void SetCull(CullMode cull);
    // The queue set, else the blend's band: 2000 opaque, 3000 alpha or additive.
    int renderQueue() const;
    // A queue below 0 goes back to the blend's band.
    void SetRenderQueue(int queue);
    bool isTransparent() const { return renderQueue() >= RenderQueue::kTransparent; }

    using MaterialProperties::SetColor;
    Color color() const { return GetColor(kColor, Color::white()); }
    void SetColor(const Color& value) { SetColor(kColor, value); }
    Texture2D* mainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Texture2D* texture) { SetTexture(kMainTexture, texture); }

    static void Describe(Engine::ClassInfo<Material, Asset>& c);

private:
    Shader _shader = Shader::Lit;
    BlendMode _blend = BlendMode::Opaque;
    CullMode _cull = CullMode::Back;
    int _renderQueue = -1;
    bool _isCopy = false;
};

} // namespace Engine
