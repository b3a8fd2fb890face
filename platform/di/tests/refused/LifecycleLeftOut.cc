// Refused: binding by its interfaces a class that implements a lifecycle contract its declaration
// does not name (its Tick would never be called).
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"

struct IShop {};

struct Shop : public IShop, public Di::ITickable {
    void Tick() override {}
    static void Describe(Engine::ClassInfo<Shop, Engine::NoBase, IShop>&) {}
};

void Bind() {
    Di::CheckInterfaceList<Shop>();
}
