#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// A portal account registration as the form sends it. The password is never logged.
class NalvexWebSend_Register {
public:
    std::string username;
    std::string password;
    std::string email;
    std::string passwordConfirmation;
    bool checkTermsOfUse = true;
    bool newsletters = false;
};

ENG_RECORD(NalvexWebSend_Register, ENG_FIELD(username), ENG_FIELD(password), ENG_FIELD(email),
           ENG_FIELD(passwordConfirmation), ENG_FIELD(checkTermsOfUse), ENG_FIELD(newsletters))

} // namespace Game
