#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 layer names of a world. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast"
// (left out of ray casts by the default mask), 4 "Water", 5 "UI"; the game names others.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kIgnoreRaycast = 2;
    // Every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastMask = -5;

    Layers();
    // The index of a named layer, or -1.
    int NameToLayer(std::string_view name) const;
    // The name of a layer, empty when unnamed or out of range.
    std::string LayerToName(int layer) const;
    // Names a layer (index 0..31); an index out of range is refused with an error.
    void SetLayerName(int layer, std::string name);
    // The mask of the named layers (unknown names add nothing).
    int GetMask(std::initializer_list<std::string_view> names) const;

    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < kCount && (static_cast<unsigned>(mask) & (1u << layer)) != 0u;
    }

private:
    std::array<std::string, kCount> _names;
};

} // namespace Engine
