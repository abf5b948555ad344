#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Random.h"

namespace Game {

// The weighted draw the rune tables share: r uniform in [0, sum of weights), the candidates walked in order
// subtracting each weight, the first at which r is at most 0 drawn. The drawn index, or -1 when the walk ends
// without one (no candidates, or weights that never bring r down).
template <class Row> long WeightedRuneDraw(const std::vector<std::shared_ptr<Row>>& rows, eng::Random& random) {
    float sum = 0;
    for (const auto& row : rows)
        sum += row->Weight;
    float r = random.Value() * sum;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        r -= rows[i]->Weight;
        if (r <= 0) return static_cast<long>(i);
    }
    return -1;
}

// Uniform in [min, max) as the client's shared generator draws it.
inline float RuneRandomValue(eng::Random& random, float min, float max) {
    return min + random.Value() * (max - min);
}

} // namespace Game
