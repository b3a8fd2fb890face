/*
 * Reads and writes a box held either in the component's own fields or in a BoundsMBData. Getters
 * and setters pick the target through CopiedData, so a write while copying reaches each box that
 * shares the data, and the own fields serve when none is found.
 */
#include "foundation/bounds/BoundsMB.h"

namespace OrvelCore::Game::Misc {

void BoundsMB::Describe(Engine::ClassInfo<BoundsMB, Engine::Component>& c) {
    c.Name("BoundsMB")
        .Field("_center", &BoundsMB::_center)
        .Field("_size", &BoundsMB::_size)
        .Field("_copyData", &BoundsMB::_copyData)
        .Field("_copyDataSource", &BoundsMB::_copyDataSource)
        .Field("_copyDataAssign", &BoundsMB::_copyDataAssign)
        .Field("_flipXZ", &BoundsMB::_flipXZ);
}

BoundsMBData* BoundsMB::copySource() const {
    // A cached component wins over later changes of the source setting or the assigned reference.
    if (BoundsMBData* cached = _copySourceCached.get()) {
        return cached;
    }
    BoundsMBData* found = _copyDataSource == CopySource::Child ? GetComponentInChildren<BoundsMBData>(true)
                                                               : _copyDataAssign.get();
    // A miss is not cached, so the next call searches again.
    if (found != nullptr) {
        _copySourceCached = found;
    }
    return found;
}

Engine::Vector3 BoundsMB::size() const {
    const BoundsMBData* data = CopiedData();
    if (data == nullptr) {
        return _size;
    }
    return _flipXZ ? Engine::Vector3(data->size.z, data->size.y, data->size.x) : data->size;
}

void BoundsMB::SetSize(const Engine::Vector3& value) {
    if (BoundsMBData* data = CopiedData()) {
        // Stored unswapped: with flipXZ on, setting (2, 3, 5) makes size() return (5, 3, 2).
        data->size = value;
    } else {
        _size = value;
    }
}

Engine::Vector3 BoundsMB::center() const {
    const BoundsMBData* data = CopiedData();
    return data != nullptr ? data->center : _center;
}

void BoundsMB::SetCenter(const Engine::Vector3& value) {
    if (BoundsMBData* data = CopiedData()) {
        data->center = value;
    } else {
        _center = value;
    }
}

} // namespace OrvelCore::Game::Misc
