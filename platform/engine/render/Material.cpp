/*
 * Holds a material's draw settings, makes the separate copies and lists the fields by name for
 * ClassInfo. Each setter stores its value before calling Changed(). The draw queue is worked out
 * on each read, so a later SetBlend moves a material that has no queue of its own.
 */
#include "platform/engine/render/Material.h"

namespace Engine {

Material::Material(Shader shader)
    : _shader(shader) {}

std::unique_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_unique<Material>(source._shader);
    // Only the MaterialProperties part is assigned here, so the copy's Asset part stays its own.
    static_cast<MaterialProperties&>(*copy) = static_cast<const MaterialProperties&>(source);
    copy->_blend = source._blend;
    copy->_cull = source._cull;
    copy->_renderQueue = source._renderQueue;
    copy->_isCopy = true;
    copy->SetName(source._isCopy ? source.name() : source.name() + " (Instance)");
    return copy;
}

void Material::SetShader(Shader shader) {
    _shader = shader;
    Changed();
}

void Material::SetBlend(BlendMode blend) {
    _blend = blend;
    Changed();
}

void Material::SetCull(CullMode cull) {
    _cull = cull;
    Changed();
}

int Material::renderQueue() const {
    // Zero counts as a set queue; only negatives mean unset.
    if (_renderQueue >= 0) {
        return _renderQueue;
    }
    return _blend == BlendMode::Opaque ? RenderQueue::kGeometry : RenderQueue::kTransparent;
}

void Material::SetRenderQueue(int queue) {
    // Every negative is stored as -1: after SetRenderQueue(-5) an Alpha material reads 3000 again.
    _renderQueue = queue < 0 ? -1 : queue;
    Changed();
}

void Material::Describe(Engine::ClassInfo<Material, Asset>& c) {
    c.Name("Material");
    c.Field("_shader", &Material::_shader)
        .Field("_blend", &Material::_blend)
        .Field("_cull", &Material::_cull)
        .Field("_renderQueue", &Material::_renderQueue)
        .Field("_colors", &Material::_colors)
        .Field("_floats", &Material::_floats)
        .Field("_vectors", &Material::_vectors)
        .Field("_textures", &Material::_textures);
}

} // namespace Engine
