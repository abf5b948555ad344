#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace Game {

// The callback held once for the reply handlers that each may answer.
template <class... Args> auto Once(std::function<void(Args...)> callback) {
    auto shared = std::make_shared<std::function<void(Args...)>>(std::move(callback));
    return [shared](Args... args) {
        if (*shared) (*shared)(std::forward<Args>(args)...);
    };
}

} // namespace Game
