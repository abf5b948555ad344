#pragma once

#include <utility>

namespace Game::Util {

// A reference object holding one value: a missing Wrapper means nothing is recorded yet.
template <class T> class Wrapper {
public:
    Wrapper() = default;
    explicit Wrapper(T value) : Wrapped(std::move(value)) {}

    T Wrapped{};
};

} // namespace Game::Util
