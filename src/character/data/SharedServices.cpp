/*
 * Forwards random numbers, rounding, texts, switches and level caps to their sources, adding
 * guards for edge cases, and holds the replaceable source of bonus-skill values.
 */
#include "character/data/SharedServices.h"

#include <cmath>
#include <utility>

#include "character/data/FloatMath.h"
#include "content/LocalizationText.h"
#include "core/BaseBitData.h"
#include "core/MathHelper.h"
#include "core/data/VersionItemLvStaticData.h"

namespace Game {

namespace {

// A function-local static is built on first use, so a source can be set during start-up whatever
// the initialisation order of other files.
SharedServices::BonusSkillValueSource& BonusSource() {
    static SharedServices::BonusSkillValueSource source;
    return source;
}

} // namespace

int SharedServices::RandomInt(int min, int max) {
    // Equal or reversed bounds return min without drawing from the generator.
    return max <= min ? min : MathHelper::RandomInt(min, max);
}

int SharedServices::RandomIntInclusive(int min, int max) {
    return MathHelper::RandomInt(min, max, true);
}

int SharedServices::RoundToInt(float value) {
    // Saturated here: the helper leaves out-of-range values to its callers.
    const double rounded = std::nearbyint(static_cast<double>(value));
    return FloatMath::Saturate<int>(rounded);
}

std::string SharedServices::Localize(std::string_view key) {
    return LocalizationText::Get(key);
}

bool SharedServices::IsSwitchOn(std::string_view versionText, int bit) {
    if (bit < 0) {
        return false;
    }
    return BaseBitData(versionText).IsContainIndex(bit);
}

int SharedServices::MaxItemLevel(std::string_view versionText, std::string_view itemId) {
    return VersionItemLvStaticData::GetMaxItemLv(versionText, itemId);
}

std::optional<float> SharedServices::BonusSkillValue(const std::string& id) {
    const auto& source = BonusSource();
    // Calling an empty std::function would throw, so before a source is set the answer is none.
    return source ? source(id) : std::nullopt;
}

void SharedServices::SetBonusSkillValueSource(BonusSkillValueSource source) {
    BonusSource() = std::move(source);
}

} // namespace Game
