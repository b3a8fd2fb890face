// Refused: a class whose declaration leaves out its base, and so the base's fields.
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

class Hull : public Engine::Behaviour {
public:
    float length = 0;
    static void Describe(Engine::ClassInfo<Hull, Engine::Behaviour>& c) {
        c.Name("Hull").Field("length", &Hull::length);
    }
};

class Sloop : public Hull {
public:
    int sails = 0;
    static void Describe(Engine::ClassInfo<Sloop>& c) { c.Name("Sloop").Field("sails", &Sloop::sails); }
};

const auto& sloop = Engine::DeclarationOf<Sloop>();
