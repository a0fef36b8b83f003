#pragma once
// Weak handle to an engine object. Tests false once the target is destroyed (at the end of
// the frame in which destroy was asked for), so "a missing reference stops the operation" is
// a plain `if (ref)`.
#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) handle_ = static_cast<const Object*>(p)->handle();
    }
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    T* get() const { return ptr_ && ObjectRegistry::alive(handle_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferenced a missing reference");
        return p;
    }
    T& operator*() const { return *operator->(); }

    // Same target (both missing counts as the same, as a null comparison would).
    template <class U> bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // Down-cast to a more derived type; missing if the target is not one.
    template <class U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

    void reset() {
        ptr_ = nullptr;
        handle_ = {};
    }

  private:
    T* ptr_ = nullptr;
    ObjectHandle handle_;
};

} // namespace engine
