#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A list of account summaries: the login reply when several accounts match, the reply of
// "AccountHandler.BindFBID", the guild member list.
class AccountInfoList {
public:
    std::vector<std::shared_ptr<AccountInfo>> Accounts;
    std::vector<std::string> CheckinMembers;
};

ENG_RECORD(AccountInfoList, ENG_FIELD(Accounts), ENG_FIELD(CheckinMembers))

} // namespace Game
