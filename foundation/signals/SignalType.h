#pragma once

#include "foundation/signals/Api/ISignal.h"
#include "foundation/signals/TypeName.h"

#include <concepts>
#include <memory>
#include <string>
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

    // The class's type record. Its address is the class's identity: one record per class in the
    // program, and classes that only one file sees have one per file even where their names agree
    // (which some compilers' type comparison takes as equal).
    const std::type_info& type() const { return *_info; }
    std::string fullName() const { return FullTypeName(*_info); }
    std::unique_ptr<Api::ISignal> Create() const { return _create(); }

private:
    using Factory = std::unique_ptr<Api::ISignal> (*)();

    SignalType(const std::type_info& info, Factory create)
        : _info(&info)
        , _create(create) {}

    const std::type_info* _info;
    Factory _create;
};

} // namespace OrvelSignals
