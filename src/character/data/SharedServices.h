#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/MathHelper.h"

namespace Game {

// The client-wide services that attribute sets, items and drops read besides the tuning constants: the shared
// random generator and its rounding helpers, localized texts, the account's feature switches, the item level cap
// and the fight value of a bonus skill. They go through this one class so that each source is chosen in one
// place, and so that the bonus-skill table, which lands later, plugs in without touching the formulas.
class SharedServices {
public:
    // value, or 0.0001 when it is exactly 0 (either sign): the divisor guard of the formulas (inline: the attribute
    // values ask it on every hit).
    static float NotZero(float value) { return value == 0.0f ? 0.0001f : value; }
    // min + u * (max - min), u uniform in [0, 1) from the shared generator.
    static float RandomFloat(float min, float max) { return MathHelper::RandomFloat(min, max); }
    // Uniform integer in [min, max) from the shared generator; an empty range gives min.
    static int RandomInt(int min, int max);
    // Uniform integer in [min, max], both ends included (min <= max).
    static int RandomIntInclusive(int min, int max);
    // Nearest integer, halves to the even neighbour, saturated to the 32-bit range.
    static int RoundToInt(float value);

    // The localized text of a key; a missing key gives the key itself.
    static std::string Localize(std::string_view key);

    // Whether feature switch `bit` is on in the account's switch set (Base64 text, bit i in byte i / 8 under the
    // mask 1 << (i % 8)). Invalid Base64 is an empty set.
    static bool IsSwitchOn(std::string_view versionText, int bit);

    // The item level cap that the feature switches allow for an item.
    static int MaxItemLevel(std::string_view versionText, std::string_view itemId);

    // The fight value that a bonus skill adds, or none when the bonus-skill table has no row of that id.
    using BonusSkillValueSource = std::function<std::optional<float>(const std::string& id)>;
    static std::optional<float> BonusSkillValue(const std::string& id);
    static void SetBonusSkillValueSource(BonusSkillValueSource source);
};

} // namespace Game
