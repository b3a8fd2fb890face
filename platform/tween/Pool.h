#pragma once

#include "platform/tween/TweenCore.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Tween {

// Reuses the cores of one kind: cores are made in blocks (so that live tweens lie close together in
// memory) and come back here when their tween has been killed.
class PoolBase {
public:
    virtual ~PoolBase() = default;
    void Return(TweenCore* core) { _free.push_back(core); }
    std::size_t freeCount() const { return _free.size(); }
    std::size_t createdCount() const { return _created; }

protected:
    std::vector<TweenCore*> _free;
    std::size_t _created = 0;
};

template <typename Core>
class Pool final : public PoolBase {
public:
    static constexpr std::size_t blockSize = 256;

    Core& Take() {
        if (_free.empty()) {
            Grow();
        }
        Core* core = static_cast<Core*>(_free.back());
        _free.pop_back();
        return *core;
    }

private:
    void Grow() {
        _blocks.push_back(std::make_unique<Core[]>(blockSize));
        Core* block = _blocks.back().get();
        _free.reserve(_free.size() + blockSize);
        for (std::size_t i = blockSize; i-- > 0;) {
            block[i].pool = this;
            _free.push_back(&block[i]);
        }
        _created += blockSize;
    }

    std::vector<std::unique_ptr<Core[]>> _blocks;
};

} // namespace Tween
