#pragma once

#include <string>

#include "content/Languages.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Templates name languages by their codes ("ENG"; a number is accepted too).
ENG_ENUM(Languages, CHT, CHS, ENG, JPN, KOR, MSA, RUS, SPA, THA, VIE, FRA, DEU, IND, COMPLEX)

// One entry of a localized image: the picture (sprite name) to show for a language.
struct LanguageSpriteSetting {
    Game::Languages Languages = Game::Languages::CHT;
    std::string Sprite;
};

ENG_RECORD(LanguageSpriteSetting, ENG_FIELD(Languages), ENG_FIELD(Sprite))

} // namespace Game
