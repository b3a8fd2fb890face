/*
 * Has the container fill a behaviour by its registered class, since the static type here is only
 * IInjectable.
 */
#include "platform/di/IInjectable.h"

#include "platform/di/Container.h"

namespace Di {

void IInjectable::InjectFrom(Container& container) {
    container.InjectAsRegistered(*this);
}

} // namespace Di
