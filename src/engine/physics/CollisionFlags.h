/*
 * Lets one move report several contacts at once, by giving each side its own bit.
 */
#pragma once

namespace eng {

// Where a CharacterBody touched something during its last move.
enum class CollisionFlags : unsigned {
    // Values must stay separate powers of two: Sides | Below is 5, and both can still be told
    // apart.
    None = 0,
    Sides = 1,
    Above = 2,
    Below = 4,
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
// Asking for None always gives false.
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}

} // namespace eng
