#pragma once

#include <cstdint>

#include "engine/base/Random.h"

namespace Game {

// The client's random draws and rounding helpers. Every random decision of the client draws from Generator(), the
// engine's shared source (eng::Random::Shared()), on the main thread.
class MathHelper {
public:
    MathHelper() = delete;

    // eng::Random::Shared(): seeded unpredictably unless the run or a test seeds it.
    static eng::Random& Generator() { return eng::Random::Shared(); }

    // A uniform integer from min up to max - 1, or up to max when containMax is set. An empty range (max equal to
    // min, containMax clear) gives min; max below min is a limit the caller respects.
    static int RandomInt(int min, int max, bool containMax = false);
    // min + u * (max - min), u uniform in [0, 1).
    // Inline: a hit draws three times.
    static float RandomFloat(float min, float max) { return min + Generator().Value() * (max - min); }
    static double RandomDouble(double min, double max);

    // The nearest integer, a value exactly halfway going to the even neighbour; computed in double precision.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);

    // Divisor guards: 0 gives 1, and a float that is exactly 0 (also -0) gives 0.0001.
    static int NotZero(int value);
    static float NotZero(float value);
};

} // namespace Game
