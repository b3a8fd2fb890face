#pragma once

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Bounds.h"

namespace Engine {

// Makes an object visible. Here it is data: the box it covers, in its own frame (localBounds) and in
// the world (bounds: the axis-aligned box around the local box placed by the object's transform).
// Plain renderers take their box from the authored "_localBounds".
class Renderer : public Component {
public:
    virtual Bounds localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds) { _localBounds = bounds; }
    Bounds bounds() const;

    static void DescribeFields(FieldTable<Renderer>& table) {
        table.Field("_localBounds", &Renderer::_localBounds);
    }

private:
    Bounds _localBounds;
};

// Shows the mesh of the object's MeshFilter; its box is the mesh's (the authored box without one).
class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override;
};

// Draws the particles of the object's ParticleSystem; its box is authored.
class ParticleSystemRenderer : public Renderer {};

} // namespace Engine
