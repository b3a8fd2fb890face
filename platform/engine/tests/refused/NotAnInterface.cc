// Refused: an interface the class does not implement.
#include "platform/engine/assets/ClassInfo.h"

struct IPayer {};
struct ISeller {};

struct Shop : public ISeller {
    static void Describe(Engine::ClassInfo<Shop, Engine::NoBase, IPayer>&) {}
};

const auto& shop = Engine::DeclarationOf<Shop>();
