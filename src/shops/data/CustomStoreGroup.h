#pragma once

#include <string>

#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A product group of the gift store: its key, button icon, advert background and texts. The Base64 pictures take
// precedence over the paths.
class CustomStoreGroup {
public:
    std::string _id;
    std::string GroupID;
    std::string Icon;
    std::string BG;
    // Order of the group buttons, ascending.
    int ShowIndex = 0;
    LanguageStringList NameList;
    LanguageStringList InfoList;
    std::string BGBase64;
    std::string IconBase64;

    std::string GetName(Languages inLanguage) const { return NameList.GetValue(inLanguage); }
    std::string GetInfo(Languages inLanguage) const { return InfoList.GetValue(inLanguage); }
};

ENG_RECORD(CustomStoreGroup, ENG_FIELD(_id), ENG_FIELD(GroupID), ENG_FIELD(Icon), ENG_FIELD(BG), ENG_FIELD(ShowIndex),
           ENG_FIELD(NameList), ENG_FIELD(InfoList), ENG_FIELD(BGBase64), ENG_FIELD(IconBase64))

} // namespace Game
