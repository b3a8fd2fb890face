#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Misc {

// Outlines drawn in the authoring tool only: at run time these do nothing.
class GizmoPainter : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<GizmoPainter, Engine::Behaviour>& c) { c.Name("GizmoPainter"); }
};

class BoxColliderGizmoPainter : public GizmoPainter {
public:
    static void Describe(Engine::ClassInfo<BoxColliderGizmoPainter, GizmoPainter>& c) {
        c.Name("BoxColliderGizmoPainter");
    }
};

class SphereGizmoPainter : public GizmoPainter {
public:
    static void Describe(Engine::ClassInfo<SphereGizmoPainter, GizmoPainter>& c) {
        c.Name("SphereGizmoPainter");
    }
};

} // namespace OrvelCore::Game::Misc
