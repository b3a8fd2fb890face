#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Texture2D.h"

namespace Engine {

// One named value a shader reads: a colour ("_Color"), a number ("_Glossiness"), a vector
// ("_SwayAxis") or a texture ("_MainTex").
struct ColorProperty {
    std::string name;
    Color value;
    static void Describe(Engine::ClassInfo<ColorProperty>& c);
};
struct FloatProperty {
    std::string name;
    float value = 0.0f;
    static void Describe(Engine::ClassInfo<FloatProperty>& c);
};
struct VectorProperty {
    std::string name;
    Vector4 value{0.0f};
    static void Describe(Engine::ClassInfo<VectorProperty>& c);
};
struct TextureProperty {
    std::string name;
    AssetRef<Texture2D> value;
    static void Describe(Engine::ClassInfo<TextureProperty>& c);
};

// Named colours, numbers, vectors and textures, as materials and override blocks keep them. Each change
// counts in the revision.
class MaterialProperties {
public:
    bool HasColor(std::string_view name) const;
    // The named colour, else fallback.
    Color GetColor(std::string_view name, Color fallback = Color::black()) const;
    void SetColor(std::string_view name, const Color& value);

    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value);

    bool HasVector(std::string_view name) const;
    // The named vector, else fallback.
    Vector4 GetVector(std::string_view name, Vector4 fallback = Vector4(0.0f)) const;
    void SetVector(std::string_view name, const Vector4& value);

    bool HasTexture(std::string_view name) const;
    // The named texture, null when unset or gone.
    Texture2D* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture2D* texture);

    bool HasProperty(std::string_view name) const {
        return HasColor(name) || HasFloat(name) || HasVector(name) || HasTexture(name);
    }
    bool isEmpty() const {
        return _colors.empty() && _floats.empty() && _vectors.empty() && _textures.empty();
    }
    void Clear();

    const std::vector<ColorProperty>& colors() const { return _colors; }
    const std::vector<FloatProperty>& floats() const { return _floats; }
    const std::vector<VectorProperty>& vectors() const { return _vectors; }
    const std::vector<TextureProperty>& textures() const { return _textures; }

    // Counts the changes; starts at 1.
    std::uint64_t revision() const { return _revision; }

protected:
    void Changed() { ++_revision; }

    std::vector<ColorProperty> _colors;
    std::vector<FloatProperty> _floats;
    std::vector<VectorProperty> _vectors;
    std::vector<TextureProperty> _textures;
    std::uint64_t _revision = 1;
};

// Values that one renderer's material slot draws with in place of its material's, without a copy of
// the material (an override colour, say).
class MaterialPropertyBlock : public MaterialProperties {};

} // namespace Engine
