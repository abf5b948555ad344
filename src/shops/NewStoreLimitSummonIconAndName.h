#pragma once

#include <string>

#include "content/LanguageStringList.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The icon and name of a limited summon banner kind.
class NewStoreLimitSummonIconAndName {
public:
    std::string Icon;
    LanguageStringList NameList;
};

ENG_RECORD(NewStoreLimitSummonIconAndName, ENG_FIELD(Icon), ENG_FIELD(NameList))

} // namespace Game
