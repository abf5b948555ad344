#pragma once

#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;

// The body of "AccountHandler.Login" (and of "AccountHandler.BindFBID"). Ids that are none are left out of the
// body; the account id and the server id are always sent.
class LoginInfo {
public:
    std::string AID;
    std::optional<std::string> FBID;
    std::optional<std::string> FBName;
    std::optional<std::string> GoogleID;
    std::optional<std::string> AppleID;
    std::optional<std::string> DrelvoID;
    std::optional<std::string> CNChannelID;
    std::optional<std::string> CNChannel;
    std::optional<std::string> CNVrid;
    std::string DBID = "1";
    // Access token of a portal or channel login: sent, never logged.
    std::optional<std::string> Token;
    std::optional<std::string> Version;

    LoginInfo() = default;
    // A refresh login of the account: its id and its server id.
    explicit LoginInfo(const AccountInfo& info);

    // A platform id counts only when longer than three characters.
    bool HasGoogle() const;
    bool HasApple() const;
    bool HasDrelvo() const;
    bool HasBindAccount() const;
    bool IsDeviceID() const { return false; }
};

ENG_RECORD_DECLARE(LoginInfo)

} // namespace Game
