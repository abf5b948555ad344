#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The reply of "AccountHandler.LoginBulletin", mapped by field name. A reply without IsTestServer counts as a
// test server.
class LoginBulletinData {
public:
    std::string Title;
    std::string Content;
    std::string WebBulletinURL;
    std::string CustomerServiceURL;
    std::string FansClubURL;
    std::string WebGLDataPath;
    bool IsTestServer = true;
};

ENG_RECORD(LoginBulletinData, ENG_FIELD(Title), ENG_FIELD(Content), ENG_FIELD(WebBulletinURL),
           ENG_FIELD(CustomerServiceURL), ENG_FIELD(FansClubURL), ENG_FIELD(WebGLDataPath), ENG_FIELD(IsTestServer))

} // namespace Game
