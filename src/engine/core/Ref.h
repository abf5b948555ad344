#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// A weak reference to an engine object. It reads as none (null) once the object is destroyed, so holders never
// dangle. Cheap to copy; compare by target.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        // Assigned from the object's own token (or let go): no temporary token is made and freed.
        if (target)
            token_ = static_cast<const Object*>(target)->AliveToken();
        else
            token_.Reset();
    }

    T* Get() const { return (token_ && *token_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    // True when a target was set and has been destroyed since (a "destroyed", not an "unset" reference).
    bool IsDestroyed() const { return token_ && !*token_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    AliveFlag token_;
};

template <class T> Ref(T*) -> Ref<T>;

} // namespace eng
