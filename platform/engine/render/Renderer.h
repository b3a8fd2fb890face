#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialSlots.h"
#include "platform/engine/render/Sprite.h"

namespace Engine {

class Transform;

// Makes an object visible: the materials it is drawn with, one per sub-mesh, and the box it covers,
// in its own frame (localBounds) and in the world (bounds: the axis-aligned box around the local box
// placed by the object's transform). Plain renderers take their box from the authored "_localBounds".
//
// The materials named ("_materials") are shared with every renderer naming them; `materials()` gives
// this renderer copies of its own, which it owns and draws with from then on. A slot may also have an
// override block: values drawn in place of its material's, with the material left shared.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Whether its opaque surfaces darken others in the light's shadow map, and whether its own
    // surfaces show the shadows falling on them.
    bool castShadows = true;
    bool receiveShadows = true;

    virtual Bounds localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }
    Bounds bounds() const;
    // The transform that places what is drawn and its local box: this object's.
    virtual const Transform& boundsFrame() const;

    // What each slot is drawn with (the copies, once made); slots may be null.
    const std::vector<AssetRef<Material>>& sharedMaterials() const { return _slots.materials; }
    void SetSharedMaterials(std::vector<AssetRef<Material>> materials);
    // The first slot's, or null.
    Material* sharedMaterial() const;
    // Sets the first slot (made when there is none).
    void SetSharedMaterial(Material* material);
    int materialCount() const { return static_cast<int>(_slots.materials.size()); }

    // This renderer's own copies of its materials, made on first use of each slot (null slots stay
    // null); drawing uses them from then on. A copy of the renderer (Instantiate) gets copies of
    // these of its own.
    std::vector<Material*> materials();
    // The first slot's copy, or null without a first material.
    Material* material();

    // Copies the block as the slot's overrides (an empty block removes them). A slot outside the
    // materials is refused with an error.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    // The slot's overrides copied into block (cleared when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    bool HasPropertyBlock(int materialIndex) const;
    // The slot's overrides, or null.
    const MaterialPropertyBlock* propertyBlock(int materialIndex) const;

    static void Describe(Engine::ClassInfo<Renderer, Component>& c);

private:
    Bounds _localBounds;
    MaterialSlots _slots;
    std::vector<std::optional<MaterialPropertyBlock>> _blocks;
};

// Shows the mesh of the object's MeshFilter; its box is the mesh's (the authored box without one).
class MeshRenderer : public Renderer {
public:
    static void Describe(Engine::ClassInfo<MeshRenderer, Renderer>& c) { c.Name("MeshRenderer"); }
    Bounds localBounds() const override;
};

// How particles are drawn: quads facing the camera, or stretched along their velocity.
enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1 };

template <>
struct EnumNames<ParticleSystemRenderMode> {
    static constexpr std::pair<ParticleSystemRenderMode, std::string_view> values[] = {
        {ParticleSystemRenderMode::Billboard, "Billboard"}, {ParticleSystemRenderMode::Stretch, "Stretch"}};
};

// Draws the particles of the object's ParticleSystem with its first material (tint and blending),
// each particle a quad of the sprite's part of its texture when it has a sprite (else of the
// material's main texture); its box is authored. Stretched particles are `lengthScale` times their
// size long plus `velocityScale` times their speed, along their velocity as seen by the camera.
class ParticleSystemRenderer : public Renderer {
public:
    Sprite* sprite() const { return _sprite.get(); }
    void SetSprite(Sprite* sprite) { _sprite = AssetRef<Sprite>(sprite); }
    ParticleSystemRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { _renderMode = mode; }
    float lengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale) { _lengthScale = scale; }
    float velocityScale() const { return _velocityScale; }
    void SetVelocityScale(float scale) { _velocityScale = scale; }

    static void Describe(Engine::ClassInfo<ParticleSystemRenderer, Renderer>& c);

private:
    AssetRef<Sprite> _sprite;
    ParticleSystemRenderMode _renderMode = ParticleSystemRenderMode::Billboard;
    float _lengthScale = 2.0f;
    float _velocityScale = 0.0f;
};

} // namespace Engine
