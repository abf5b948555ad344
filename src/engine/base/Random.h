#pragma once

#include <array>
#include <cstdint>

namespace eng {

// A small, fast pseudo-random source (xoshiro256**, seeded through splitmix64). The same seed gives the same
// sequence on every platform and standard library, which replays and golden tests rely on.
//
// Shared() is the one engine-wide source that game code draws from; tests seed it. It is meant for the main
// thread: a worker thread that needs randomness owns its own instance, and one that runs game code drawing from
// Shared() puts its instance there for the time with a ThreadScope.
class Random {
public:
    // While it lives, Shared() on the constructing thread is `source`; other threads keep theirs. Scopes nest.
    class ThreadScope {
    public:
        explicit ThreadScope(Random& source);
        ~ThreadScope();
        ThreadScope(const ThreadScope&) = delete;
        ThreadScope& operator=(const ThreadScope&) = delete;

    private:
        Random* previous_;
    };

    // Seeded unpredictably (device entropy, the clock and a counter).
    Random();
    explicit Random(std::uint64_t seed) { Seed(seed); }

    static Random& Shared();

    void Seed(std::uint64_t seed);
    // Reseeds unpredictably.
    void Randomize();

    std::uint64_t NextUInt64();
    // Uniform in [0, 1) with 24 bits of precision.
    float Value();
    // Uniform in [0, 1) with 53 bits of precision.
    double NextDouble();
    // Uniform integer in [min, max). Range(a, a) returns a; with min > max the result lies in (max, min].
    int Range(int min, int max);
    // Uniform integer in [min(a, b), max(a, b)].
    int RangeInclusive(int a, int b);
    // Uniform float in [min, max], both ends included; the order of the bounds does not matter.
    float Range(float min, float max);

    // The generator state, to save and restore a sequence exactly.
    std::array<std::uint64_t, 4> State() const { return state_; }
    void SetState(const std::array<std::uint64_t, 4>& state);

private:
    // Uniform in [0, bound) without modulo bias; bound 0 means the full 64-bit range.
    std::uint64_t Below(std::uint64_t bound);

    std::array<std::uint64_t, 4> state_{};
};

} // namespace eng
