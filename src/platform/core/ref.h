#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

/// Thrown by the use of an empty `Ref`. It ends the current callback, not the game.
struct MissingReference : std::runtime_error {
    MissingReference() : std::runtime_error("missing reference") {}
};

/// Something a `Ref` can point to. It holds a slot whose generation moves on when it is gone. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    /// Empties every `Ref` to this, ahead of its destructor.
    void Expire() { ++*slot; }

private:
    template <class>
    friend class Ref;

    std::uint32_t* slot;
};

/// A reference that reads as empty, instead of dangling, once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* pointer) {
        if (!pointer) return;
        target = pointer;
        slot = static_cast<const Referable*>(pointer)->slot;
        generation = *slot;
    }
    template <class U>
    requires std::derived_from<U, Referable> && std::derived_from<U, T> Ref(U& thing) : Ref(&thing) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return slot && *slot == generation ? target : nullptr; }
    T* operator->() const {
        if (T* live = Get()) return live;
        throw MissingReference();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* target = nullptr;
    const std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;
