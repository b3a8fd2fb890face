// Refused: a field of another class.
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

class Buoy : public Engine::Behaviour {
public:
    float depth = 0;
};

class Sloop : public Engine::Behaviour {
public:
    // Sloop and Buoy are siblings under Behaviour, so a Sloop has no depth for this member pointer
    // to reach.
    static void Describe(Engine::ClassInfo<Sloop, Engine::Behaviour>& c) { c.Field("depth", &Buoy::depth); }
};

const auto& sloop = Engine::DeclarationOf<Sloop>();
