/*
 * Gives navigation tests a ready world: the constructor names two layers, creates a host and sets
 * up one grid, and the helpers then fill that world with boxes, a floor and agents. No collider
 * exists until a test adds one, so ground has to be placed too, for example with Floor. Frames
 * advances the shared world in equal steps, and NodeAt finds a grid node by world position.
 */
#pragma once

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavHost.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace NavigationTesting {

inline constexpr int kGroundLayer = 8;
inline constexpr int kWaterLayer = 4;
inline constexpr int kCharacterLayer = 9;

// A world with a host whose one graph, "Main", has width x depth nodes of 1 around the origin over
// the ground layer, blocked by the default and character layers.
class NavigationScene : public ::testing::Test {
protected:
    explicit NavigationScene(int width = 10, int depth = 10) {
        // The members declared at the end of the class are initialised before this body runs, so
        // the world exists before the first object is created.
        world.layers().SetLayerName(kGroundLayer, "Ground");
        world.layers().SetLayerName(kCharacterLayer, "Character");
        host = Engine::SceneObject::Create("Pathfinder")->AddComponent<Navigation::NavHost>();
        grid = &host->AddGrid();
        grid->name = "Main";
        grid->SetDimensions(width, depth, 1.0f);
        grid->collision->groundLayers = 1 << kGroundLayer;
        // Each mask holds one bit per layer: the ground mask is 1 << 8 = 256, and this one is 1 +
        // 512 = 513, layers 0 and 9. Layer 4, water, is in neither.
        grid->collision->obstacleLayers = 1 | (1 << kCharacterLayer);
    }

    Physics::BoxCollider* Box(const std::string& name, const Engine::Vector3& center,
                              const Engine::Vector3& size, int layer, bool trigger = false) {
        auto* object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(center);
        auto* box = object->AddComponent<Physics::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    // Ground whose top is at height 0 under the whole grid.
    Physics::BoxCollider* Floor() {
        // A centre at -0.5 with height 1 spans -1 to 0. The node counts serve as lengths only
        // because nodes are 1 wide: a 10 by 10 grid gets a 10 by 1 by 10 box.
        return Box("Floor", Engine::Vector3(0, -0.5f, 0),
                   Engine::Vector3(static_cast<float>(grid->width()), 1, static_cast<float>(grid->depth())),
                   kGroundLayer);
    }
    Navigation::NavAgent* Agent(const Engine::Vector3& at, float speed = 2.0f) {
        auto* object = Engine::SceneObject::Create("Helper");
        // The object is placed before the agent component is added, so the agent finds it in
        // position from the start.
        object->transform()->SetPosition(at);
        auto* agent = object->AddComponent<Navigation::NavAgent>();
        agent->maxSpeed = speed;
        return agent;
    }
    // The node over the world point.
    Navigation::NavNode& NodeAt(float x, float z) {
        int cx = 0;
        int cz = 0;
        // Cell writes the column and row through its last two arguments, and Index turns the pair
        // into a position in the flat node list.
        grid->Cell(Engine::Vector3(x, 0, z), cx, cz);
        return grid->nodes()[static_cast<std::size_t>(grid->Index(cx, cz))];
    }
    // With the default step, 50 frames advance the world by one second; a count of 0 or less does
    // nothing.
    void Frames(int count, float step = 0.02f) {
        for (int i = 0; i < count; ++i) {
            world.Step(step);
        }
    }

    Engine::World world;
    Navigation::NavHost* host = nullptr;
    Navigation::NavGrid* grid = nullptr;
};

} // namespace NavigationTesting
