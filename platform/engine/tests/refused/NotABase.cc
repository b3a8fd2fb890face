// Refused: a declaration naming as base a class the class does not derive from.
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

class Hull : public Engine::Behaviour {};
class Buoy : public Engine::Behaviour {};

class Sloop : public Hull {
public:
    static void Describe(Engine::ClassInfo<Sloop, Buoy>& c) { c.Name("Sloop"); }
};

const auto& sloop = Engine::DeclarationOf<Sloop>();
