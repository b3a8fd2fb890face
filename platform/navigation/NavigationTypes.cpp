// The authored fields of the navigation components, with the names of the neighbour modes.
#include "platform/navigation/NavigationTypes.h"

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavHost.h"

#include <string_view>
#include <utility>

template <>
struct Engine::EnumNames<Navigation::Neighbours> {
    static constexpr std::pair<Navigation::Neighbours, std::string_view> values[] = {
        {Navigation::Neighbours::Four, "Four"},
        {Navigation::Neighbours::Eight, "Eight"},
    };
};

namespace Navigation {

void GridCollision::DescribeFields(Engine::FieldTable<GridCollision>& table) {
    table.Field("groundLayers", &GridCollision::groundLayers)
        .Field("obstacleLayers", &GridCollision::obstacleLayers)
        .Field("diameter", &GridCollision::diameter)
        .Field("height", &GridCollision::height);
}

void NavGridDescription::DescribeFields(Engine::FieldTable<NavGridDescription>& table) {
    table.Field("name", &NavGridDescription::name)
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

void NavHost::DescribeFields(Engine::FieldTable<NavHost>& table) {
    table.Field("graphs", &NavHost::authoredGraphs);
}

void NavAgent::DescribeFields(Engine::FieldTable<NavAgent>& table) {
    table.Field("canMove", &NavAgent::canMove)
        .Field("canSearch", &NavAgent::canSearch)
        .Field("maxSpeed", &NavAgent::maxSpeed)
        .Field("endReachedDistance", &NavAgent::endReachedDistance)
        .Field("rotationSpeed", &NavAgent::rotationSpeed);
}

void RegisterNavigationTypes() {
    Engine::ComponentRegistry::Register<NavHost>("NavHost");
    Engine::ComponentRegistry::Register<NavAgent>("NavAgent");
}

} // namespace Navigation
