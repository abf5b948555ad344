#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A top-up pack as the store describes it: its id, the premium currency it grants and its price.
class TopUpPack {
public:
    std::string ID;
    int Gold = 0;
    float Price = 0;

    // The pack of the id in the built-in list (TopUpPackList), or null.
    static const TopUpPack* Find(std::string_view inID);
};
ENG_RECORD_DECLARE(TopUpPack)

} // namespace Game
