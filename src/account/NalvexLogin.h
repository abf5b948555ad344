#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The portal's token reply. Only access_token is used; the tokens are never logged.
class NalvexLogin {
public:
    std::string access_token;
    int expires_in = 0;
    std::string token_type;
    std::string scope;
    std::string refresh_token;
};

ENG_RECORD(NalvexLogin, ENG_FIELD(access_token), ENG_FIELD(expires_in), ENG_FIELD(token_type), ENG_FIELD(scope),
           ENG_FIELD(refresh_token))

} // namespace Game
