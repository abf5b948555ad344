#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The signed-in portal user. Only id (the portal user id) is used.
class NalvexUserDetail {
public:
    std::string language;
    int id = 0;
    std::string username;
};

ENG_RECORD(NalvexUserDetail, ENG_FIELD(language), ENG_FIELD(id), ENG_FIELD(username))

} // namespace Game
