#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace zorbel {

/// The base of everything a Ref can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Ends the program: following an empty handle is a mistake in the code or in a scene's wiring.
[[noreturn]] void failEmptyRef(const char* type);

/// A checked handle to a node or a component. It reads empty once its target is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target)
        : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}

    /// The target, or null when there is none any more.
    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) failEmptyRef(typeid(T*).name());
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace zorbel
