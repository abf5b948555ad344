#pragma once

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "challenges/data/PVP1V1Result.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One player's side of a one-against-one fight: the account summary, the result and the roles fought with.
class PVP1V1ResultContainer {
public:
    std::shared_ptr<AccountInfo> Account = std::make_shared<AccountInfo>();
    std::shared_ptr<PVP1V1Result> Result = std::make_shared<PVP1V1Result>();
    std::vector<std::string> Roles;
};

ENG_RECORD(PVP1V1ResultContainer, ENG_FIELD(Account), ENG_FIELD(Result), ENG_FIELD(Roles))

} // namespace Game
