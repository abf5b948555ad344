/*
 * Generates random numbers from four 64-bit words of state. Seed expands one number into those
 * words, NextUInt64 steps them, and the other draws are shaped from its output, whole-number
 * ranges by way of Below. Shared returns the thread's ThreadScope source if one is set, otherwise
 * a single process-wide instance. Draws take no lock, so an instance must not be used by two
 * threads at once.
 */
#include "engine/base/Random.h"

#include <atomic>
#include <chrono>
#include <random>

namespace eng {
namespace {

// Advances x in place, so repeated calls walk a sequence. The mixing is one-to-one, so four
// successive words are all different and a seeded state is never all zeros.
std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, since a shift by 64 is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::uint64_t UnpredictableSeed() {
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    seed ^= static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) << 1;
    // The atomic add gives concurrent calls different counter values even when both clocks read
    // the same.
    seed ^= counter.fetch_add(0x632BE59BD9B4E019ULL);
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No entropy device: the clocks and the counter still differ between calls.
    }
    return seed;
}

// The calling thread's own shared source, while a ThreadScope lives; none otherwise.
thread_local Random* threadShared = nullptr;

} // namespace

// The old pointer is saved before the body replaces it. Scopes must therefore end in reverse
// order, on the thread that made them, and the source must outlive its scope.
Random::ThreadScope::ThreadScope(Random& source) : previous_(threadShared) {
    threadShared = &source;
}

Random::ThreadScope::~ThreadScope() {
    threadShared = previous_;
}

Random::Random() {
    Randomize();
}

Random& Random::Shared() {
    if (threadShared) return *threadShared;
    static Random shared;
    return shared;
}

void Random::Seed(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        word = SplitMix64(seed);
    }
}

void Random::Randomize() {
    Seed(UnpredictableSeed());
}

void Random::SetState(const std::array<std::uint64_t, 4>& state) {
    state_ = state;
    // An all-zero state would only ever produce zeros.
    if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) {
        Seed(0);
    }
}

std::uint64_t Random::NextUInt64() {
    // The result comes from the state before this step: with state_[1] at 2, 10 rotated by 7 is
    // 1280, times 9 is 11520.
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

float Random::Value() {
    // A float holds 24 significant bits, so the conversion is exact and the largest result stays
    // below 1.
    return static_cast<float>(NextUInt64() >> 40) * (1.0f / 16777216.0f);
}

double Random::NextDouble() {
    return static_cast<double>(NextUInt64() >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) {
        return NextUInt64();
    }
    // Rejects the few values of the top partial block so that every remainder is equally likely.
    const std::uint64_t limit = -bound % bound; // == 2^64 mod bound
    // For bound 10 the limit is 6, so values 0 to 5 are drawn again and a multiple of 10 values
    // remains.
    while (true) {
        const std::uint64_t value = NextUInt64();
        if (value >= limit) {
            return value % bound;
        }
    }
}

int Random::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (min == max) {
        return min;
    }
    if (min < max) {
        // Widened before subtracting because the distance may not fit an int. Range(2, 5) has span
        // 3 and gives 2, 3 or 4; Range(5, 2) gives 5, 4 or 3.
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
    }
    // Reversed bounds: (max, min].
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(min - static_cast<std::int64_t>(Below(span)));
}

int Random::RangeInclusive(int a, int b) {
    const std::int64_t low = a < b ? a : b;
    const std::int64_t high = a < b ? b : a;
    // The span lies between 1 and 2^32, so Below never gets its special bound 0.
    const auto span = static_cast<std::uint64_t>(high - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 are reachable.
    const double t = static_cast<double>(NextUInt64() >> 40) / 16777215.0;
    const auto result = static_cast<float>(min + (static_cast<double>(max) - min) * t);
    // Rounding must not step outside the bounds.
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return result < low ? low : (result > high ? high : result);
}

} // namespace eng
