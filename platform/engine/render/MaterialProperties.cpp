/*
 * Keeps a material's named colours, floats, vectors and textures in four separate lists, so a
 * float and a colour may share a name. Reads go through Find and writes through Put, both scanning
 * from the front for an exact match. Each write, and Clear, ends in Changed(), even when the new
 * value equals the old one.
 */
#include "platform/engine/render/MaterialProperties.h"

#include <algorithm>

namespace Engine {

namespace {

// The result points into the vector, so it must be used before the list grows or is cleared; the
// callers here read it at once. Null means no entry has the name.
template <typename Property>
const Property* Find(const std::vector<Property>& properties, std::string_view name) {
    const auto found = std::find_if(properties.begin(), properties.end(),
                                    [name](const Property& property) { return property.name == name; });
    return found != properties.end() ? &*found : nullptr;
}

// Overwrites the first entry with the name, the same one Find returns, or else appends a new one.
// Setting "_Color" twice therefore leaves one entry with the second value.
template <typename Property, typename Value>
void Put(std::vector<Property>& properties, std::string_view name, Value value) {
    for (Property& property : properties) {
        if (property.name == name) {
            property.value = std::move(value);
            return;
        }
    }
    Property added;
    added.name = std::string(name);
    added.value = std::move(value);
    properties.push_back(std::move(added));
}

} // namespace

void ColorProperty::Describe(Engine::ClassInfo<ColorProperty>& c) {
    c.Field("name", &ColorProperty::name).Field("value", &ColorProperty::value);
}

void FloatProperty::Describe(Engine::ClassInfo<FloatProperty>& c) {
    c.Field("name", &FloatProperty::name).Field("value", &FloatProperty::value);
}

void VectorProperty::Describe(Engine::ClassInfo<VectorProperty>& c) {
    c.Field("name", &VectorProperty::name).Field("value", &VectorProperty::value);
}

void TextureProperty::Describe(Engine::ClassInfo<TextureProperty>& c) {
    c.Field("name", &TextureProperty::name).Field("value", &TextureProperty::value);
}

bool MaterialProperties::HasColor(std::string_view name) const {
    return Find(_colors, name) != nullptr;
}

// The fallback is returned but not stored, so HasColor stays false after such a read.
Color MaterialProperties::GetColor(std::string_view name, Color fallback) const {
    const ColorProperty* found = Find(_colors, name);
    return found != nullptr ? found->value : fallback;
}

void MaterialProperties::SetColor(std::string_view name, const Color& value) {
    Put(_colors, name, value);
    Changed();
}

bool MaterialProperties::HasFloat(std::string_view name) const {
    return Find(_floats, name) != nullptr;
}

float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    const FloatProperty* found = Find(_floats, name);
    return found != nullptr ? found->value : fallback;
}

void MaterialProperties::SetFloat(std::string_view name, float value) {
    Put(_floats, name, value);
    Changed();
}

bool MaterialProperties::HasVector(std::string_view name) const {
    return Find(_vectors, name) != nullptr;
}

Vector4 MaterialProperties::GetVector(std::string_view name, Vector4 fallback) const {
    const VectorProperty* found = Find(_vectors, name);
    return found != nullptr ? found->value : fallback;
}

void MaterialProperties::SetVector(std::string_view name, const Vector4& value) {
    Put(_vectors, name, value);
    Changed();
}

// Tells whether an entry exists, not whether it holds a texture: SetTexture with null still adds
// one.
bool MaterialProperties::HasTexture(std::string_view name) const {
    return Find(_textures, name) != nullptr;
}

Texture2D* MaterialProperties::GetTexture(std::string_view name) const {
    const TextureProperty* found = Find(_textures, name);
    return found != nullptr ? found->value.get() : nullptr;
}

void MaterialProperties::SetTexture(std::string_view name, Texture2D* texture) {
    Put(_textures, name, AssetRef<Texture2D>(texture));
    Changed();
}

// Drops the entries instead of resetting their values, so getters return their fallbacks again; a
// material's color() goes back to white.
void MaterialProperties::Clear() {
    _colors.clear();
    _floats.clear();
    _vectors.clear();
    _textures.clear();
    Changed();
}

} // namespace Engine
