#pragma once

#include <string>

#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A gift's id, names and icon; the icon (Base64) is fetched on demand and kept here.
class CustomGiftInfo {
public:
    std::string _id;
    LanguageStringList NameList;
    std::string IconBase64;

    std::string GetName(Languages inLanguage) const { return NameList.GetValue(inLanguage); }
    // The gift's name in inLanguage when one of its names in any language is inName; else the empty text.
    std::string ChangeNameByLanguage(Languages inLanguage, const std::string& inName) const;
};

ENG_RECORD_DECLARE(CustomGiftInfo)

} // namespace Game
