#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Engine {

class World;

// The engine-level services of one world (its physics, tween runner, frame streams, asset store,
// ...), one of each type. A service is made on first use, by a constructor taking the world if it
// has one, else by its default constructor; it lives until the world ends, when the services are
// destroyed in the reverse order of their creation (a service made while another is being made is
// destroyed after it). The world reaches them through World::Service and World::FindService.
class Services {
public:
    explicit Services(World& world)
        : _world(world) {}
    ~Services() { Clear(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The service of type T, made now if the world has none yet. Throws std::logic_error once the
    // services are being destroyed, and for a service whose construction asks for itself.
    template <typename T>
    T& Get();
    // The service of type T if the world has one; never makes it.
    template <typename T>
    T* Find() const;
    std::size_t count() const { return _order.size(); }

    // Destroys every service, the last made first; later requests for a service throw.
    void Clear();

private:
    struct Slot {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
        bool underConstruction = false;
    };

    // A small number per service type, the same in every world.
    static std::size_t NextTypeIndex();
    template <typename T>
    static std::size_t TypeIndex() {
        static const std::size_t index = NextTypeIndex();
        return index;
    }
    Slot& SlotAt(std::size_t index);
    [[noreturn]] static void Refuse(const char* typeName, const char* why);

    World& _world;
    std::vector<Slot> _slots;
    std::vector<std::size_t> _order; // slots in creation order
    bool _closed = false;
};

template <typename T>
T* Services::Find() const {
    const std::size_t index = TypeIndex<T>();
    if (index >= _slots.size() || _slots[index].underConstruction) {
        return nullptr;
    }
    return static_cast<T*>(_slots[index].object);
}

template <typename T>
T& Services::Get() {
    static_assert(std::is_class_v<T>, "A service is an object of a class type");
    const std::size_t index = TypeIndex<T>();
    if (T* existing = Find<T>()) {
        return *existing;
    }
    if (_closed) {
        Refuse(typeid(T).name(), "the world has ended");
    }
    if (SlotAt(index).underConstruction) {
        Refuse(typeid(T).name(), "its construction asks for itself");
    }
    SlotAt(index).underConstruction = true;
    std::unique_ptr<T> made;
    try {
        // Checked here, where the friends of Services may use private constructors.
        if constexpr (requires(World & world) { new T(world); }) {
            made.reset(new T(_world));
        } else {
            made.reset(new T());
        }
    } catch (...) {
        SlotAt(index).underConstruction = false;
        throw;
    }
    // Looked up again: making the service may have made others and so grown the slots.
    Slot& slot = SlotAt(index);
    slot.underConstruction = false;
    slot.object = made.release();
    slot.destroy = [](void* object) { delete static_cast<T*>(object); };
    _order.push_back(index);
    return *static_cast<T*>(slot.object);
}

} // namespace Engine
