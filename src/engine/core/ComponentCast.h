#pragma once
// The cast the component lookups make, remembered per concrete type. Whether a component of a
// given concrete type is a T (and where its T is) depends on that type alone, and the lookups
// put the same few questions to the same few types over and over: a cast that fails walks the
// whole class tree each time. The answer for a type is worked out by dynamic_cast once and
// reused; what comes back is exactly what dynamic_cast gives.
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine {

namespace detail {
template <class T> struct CastMemo {
    // Each slot: the concrete type's type_info address, with the answer in the low bits (a
    // type_info is at least 8-aligned). One word each, so threads racing on a slot can only
    // ever read a whole answer.
    static constexpr uintptr_t kNot = 1, kStatic = 2, kDynamic = 3, kAnswer = 7;
    static inline std::atomic<uintptr_t> slots[64] = {};
};
} // namespace detail

template <class T> T* componentCast(Component* c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        using Memo = detail::CastMemo<T>;
        constexpr bool kStaticFits = std::is_base_of_v<Component, T> && requires(Component * p) {
            static_cast<T*>(p);
        };
        // (Not a constant: GCC 12 folds typeid of a const integer's initialiser to the static type.)
        const std::type_info& type = typeid(*c);
        uintptr_t key = reinterpret_cast<uintptr_t>(&type);
        std::atomic<uintptr_t>& slot = Memo::slots[((key >> 3) * 0x9E3779B97F4A7C15ull) >> 58];
        const uintptr_t seen = slot.load(std::memory_order_relaxed);
        if ((seen & ~Memo::kAnswer) == key) {
            if ((seen & Memo::kAnswer) == Memo::kNot) return nullptr;
            if constexpr (kStaticFits)
                if ((seen & Memo::kAnswer) == Memo::kStatic) return static_cast<T*>(c);
            return dynamic_cast<T*>(c);
        }
        T* t = dynamic_cast<T*>(c);
        uintptr_t answer = Memo::kDynamic;
        if (!t) answer = Memo::kNot;
        if constexpr (kStaticFits)
            if (t && static_cast<T*>(c) == t) answer = Memo::kStatic;
        if ((key & Memo::kAnswer) == 0) slot.store(key | answer, std::memory_order_relaxed);
        return t;
    }
}

} // namespace engine
