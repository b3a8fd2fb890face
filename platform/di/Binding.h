#pragma once

#include "platform/di/TypeId.h"
#include "platform/engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Di {

class Container;

// Who asks: the class whose member is being injected, or nobody for a direct request.
struct InjectContext {
    TypeId consumerType = nullptr;
    std::string (*consumerName)() = nullptr;
    const char* memberName = nullptr;
};

// One type a binding is resolvable under, with the conversion from the binding's concrete object.
struct Contract {
    TypeId type = nullptr;
    std::string (*name)() = nullptr;
    void* (*cast)(void* concrete) = nullptr;
};

enum class Scope { Transient, Single };

// One binding of a container, filled in by a binder; the container creates its objects.
struct Binding {
    using Create = std::function<void*(Container& owner, Binding& binding)>;

    std::vector<Contract> contracts;
    std::string id; // empty: no id
    Scope scope = Scope::Transient;
    bool eager = false;
    int initializationOrder = 0;
    TypeId onlyConsumer = nullptr; // set: served only to members of that class
    std::string (*concreteName)() = nullptr;
    Create create;
    std::size_t index = 0; // position in the container's binding order

    void* single = nullptr; // the shared object of a single binding, once created
    std::shared_ptr<const Engine::ObjectLife> singleLife; // its life when it is an engine object
    bool creating = false;
    std::shared_ptr<const Engine::ObjectLife> createdLife; // of the engine object just created

    const Contract* FindContract(TypeId type) const {
        for (const Contract& contract : contracts) {
            if (contract.type == type) {
                return &contract;
            }
        }
        return nullptr;
    }

    std::string ContractNames() const {
        std::string names;
        for (const Contract& contract : contracts) {
            names += names.empty() ? "" : ", ";
            names += contract.name();
        }
        return names;
    }
};

template <typename TContract, typename TConcrete>
void* CastConcrete(void* concrete) {
    return static_cast<TContract*>(static_cast<TConcrete*>(concrete));
}

} // namespace Di
