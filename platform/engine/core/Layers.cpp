/*
 * Keeps a fixed table of names indexed by layer number, finds a layer by scanning for its name and
 * folds names into bit masks. Slots nobody has named hold empty strings.
 */
#include "platform/engine/core/Layers.h"

#include "platform/log/Log.h"

namespace Engine {

Layers::Layers() {
    _names[0] = "Default";
    _names[1] = "TransparentFX";
    _names[2] = "Ignore Raycast";
    _names[4] = "Water";
    _names[5] = "UI";
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed slots are empty strings, so in a fresh table an empty name would otherwise match
    // slot 3.
    if (name.empty()) {
        return -1;
    }
    for (int i = 0; i < kCount; ++i) {
        if (_names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) const {
    return layer >= 0 && layer < kCount ? _names[static_cast<std::size_t>(layer)] : std::string();
}

void Layers::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) {
        Log::Error(Log::Format("A layer must be in 0..31, got {0}.", layer));
        return;
    }
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::GetMask(std::initializer_list<std::string_view> names) const {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // Layers 0 and 5 give 1 | 32 = 33; the unsigned operand keeps a shift to bit 31
            // defined.
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

} // namespace Engine
