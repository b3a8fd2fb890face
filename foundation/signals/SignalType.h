#pragma once

#include "foundation/signals/Api/ISignal.h"
#include "foundation/signals/TypeName.h"

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace OrvelSignals {

// A class a hub can hold: a signal that can be created without arguments.
template <typename SType>
concept SignalClass = std::derived_from<SType, Api::ISignal> && std::default_initializable<SType>;

// A signal class known at run time: its identity and how to create an instance of it.
class SignalType {
public:
    template <SignalClass SType>
    static SignalType Of() {
        return SignalType(typeid(SType), [] { return std::unique_ptr<Api::ISignal>(new SType()); });
    }

    std::type_index type() const { return _type; }
    std::string fullName() const { return FullTypeName(*_info); }
    std::unique_ptr<Api::ISignal> Create() const { return _create(); }

private:
    using Factory = std::unique_ptr<Api::ISignal> (*)();

    SignalType(const std::type_info& info, Factory create)
        : _type(info)
        , _info(&info)
        , _create(create) {}

    std::type_index _type;
    const std::type_info* _info;
    Factory _create;
};

} // namespace OrvelSignals
