#pragma once

#include <cstdint>

namespace Game {

// A share of a fighter's maximum HP in 64 bits, for the heal of a pickup and the damage of a trap. The rate is a
// designer's decimal kept as a float; it is read back as that decimal (the shortest text giving the same float), so
// 0.7 of 10 is 7, not 6.99... A non-finite rate gives 0.
double HPShare(float rate, std::int64_t maxHP);
// Rounded down or toward zero, saturated at the 64-bit range.
std::int64_t FloorToInt64(double value);
std::int64_t TruncateToInt64(double value);

} // namespace Game
