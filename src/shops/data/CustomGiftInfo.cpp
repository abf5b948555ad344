/*
 * Translates a gift name by first checking that it belongs to this gift.
 */
#include "shops/data/CustomGiftInfo.h"

#include <algorithm>

namespace Game {

std::string CustomGiftInfo::ChangeNameByLanguage(Languages inLanguage, const std::string& inName) const {
    const auto& names = NameList.ValueList;
    // The match is exact and ignores which language the name belongs to; an empty list matches
    // nothing.
    const bool named = std::any_of(names.begin(), names.end(), [&](const auto& name) { return name.Value == inName; });
    return named ? GetName(inLanguage) : std::string();
}

ENG_RECORD_DEFINE(CustomGiftInfo, ENG_FIELD(_id), ENG_FIELD(NameList), ENG_FIELD(IconBase64))

} // namespace Game
