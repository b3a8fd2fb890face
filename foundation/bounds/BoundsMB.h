#pragma once

#include "foundation/bounds/BoundsMBData.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Misc {

// An axis-aligned box in the object's own frame, authored by hand: its own centre and size, or those
// of a BoundsMBData found below the object or assigned to it. The object's transform is never applied.
class BoundsMB : public Engine::Component {
public:
    enum class CopySource { Child = 0, Assign = 1 };

    // The data component copied from: the one found before, else (for Child) the first on this object
    // or below it, inactive ones included, or (for Assign) the assigned one. Kept once found.
    BoundsMBData* copySource() const;

    // When copying and a data component exists: its size (x and z swapped with flipXZ); else the own.
    Engine::Vector3 size() const;
    // When copying: into the data component as given (never swapped); else the own size.
    void SetSize(const Engine::Vector3& value);
    Engine::Vector3 center() const;
    void SetCenter(const Engine::Vector3& value);

    Engine::Bounds ToBounds() const { return Engine::Bounds(center(), size()); }
    operator Engine::Bounds() const { return ToBounds(); } // NOLINT(google-explicit-constructor)

    // Authored settings.
    bool copyData() const { return _copyData; }
    void SetCopyData(bool value) { _copyData = value; }
    CopySource copyDataSource() const { return _copyDataSource; }
    void SetCopyDataSource(CopySource value) { _copyDataSource = value; }
    void SetCopyDataAssign(BoundsMBData* value) { _copyDataAssign = value; }
    bool flipXZ() const { return _flipXZ; }
    void SetFlipXZ(bool value) { _flipXZ = value; }

    static void Describe(Engine::ClassInfo<BoundsMB, Engine::Component>& c);

private:
    // The data component in use: only while copying is on.
    BoundsMBData* CopiedData() const { return _copyData ? copySource() : nullptr; }

    Engine::Vector3 _center{0.0f};
    Engine::Vector3 _size{0.0f};
    bool _copyData = false;
    CopySource _copyDataSource = CopySource::Child;
    Engine::Ref<BoundsMBData> _copyDataAssign;
    bool _flipXZ = false;
    mutable Engine::Ref<BoundsMBData> _copySourceCached;
};

} // namespace OrvelCore::Game::Misc
