// Refused: an injected member of another class.
#include "platform/engine/assets/ClassInfo.h"

struct Service {};
struct Other {
    Service* service = nullptr;
};

struct Consumer {
    static void Describe(Engine::ClassInfo<Consumer>& c) { c.Inject("service", &Other::service); }
};

const auto& consumer = Engine::DeclarationOf<Consumer>();
