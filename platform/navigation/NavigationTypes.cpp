// The authored fields of the navigation components, with the names of the neighbour modes.
#include "platform/navigation/NavigationTypes.h"

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavHost.h"

#include <string_view>
#include <utility>

// This specialisation must come before NavGridDescription::Describe, whose "neighbours" field
// needs the names. Renaming an entry breaks authored files that use the old text.
template <>
struct Engine::EnumNames<Navigation::Neighbours> {
    static constexpr std::pair<Navigation::Neighbours, std::string_view> values[] = {
        {Navigation::Neighbours::Four, "Four"},
        {Navigation::Neighbours::Eight, "Eight"},
    };
};

namespace Navigation {

void GridCollision::Describe(Engine::ClassInfo<GridCollision>& c) {
    c.Field("groundLayers", &GridCollision::groundLayers)
        .Field("obstacleLayers", &GridCollision::obstacleLayers)
        .Field("diameter", &GridCollision::diameter)
        .Field("height", &GridCollision::height);
}

// The "collision" field nests an object with the fields GridCollision::Describe lists, so one
// graph entry carries its own capsule and layers. The keys are what authored files contain, so
// renaming a member is harmless while renaming its key is not.
void NavGridDescription::Describe(Engine::ClassInfo<NavGridDescription>& c) {
    c.Field("name", &NavGridDescription::name)
        .Field("center", &NavGridDescription::center)
        .Field("rotation", &NavGridDescription::rotation)
        .Field("width", &NavGridDescription::width)
        .Field("depth", &NavGridDescription::depth)
        .Field("nodeSize", &NavGridDescription::nodeSize)
        .Field("maxClimb", &NavGridDescription::maxClimb)
        .Field("maxSlope", &NavGridDescription::maxSlope)
        .Field("neighbours", &NavGridDescription::neighbours)
        .Field("initialPenalty", &NavGridDescription::initialPenalty)
        .Field("collision", &NavGridDescription::collision);
}

void NavHost::Describe(Engine::ClassInfo<NavHost, Engine::Behaviour>& c) {
    c.Name("NavHost");
    // The key is "graphs" although the member is authoredGraphs. The live grids in _graphs are not
    // authored; Awake builds them from this list, so it has to be filled before the host wakes.
    c.Field("graphs", &NavHost::authoredGraphs);
}

void NavAgent::Describe(Engine::ClassInfo<NavAgent, Engine::Behaviour>& c) {
    c.Name("NavAgent");
    c.Field("canMove", &NavAgent::canMove)
        .Field("canSearch", &NavAgent::canSearch)
        .Field("maxSpeed", &NavAgent::maxSpeed)
        .Field("endReachedDistance", &NavAgent::endReachedDistance)
        .Field("rotationSpeed", &NavAgent::rotationSpeed);
}

void RegisterNavigationTypes() {
    // There is no guard here, so repeated calls rely on Register accepting types it already knows.
    Engine::Register<NavHost, NavAgent>();
}

} // namespace Navigation
