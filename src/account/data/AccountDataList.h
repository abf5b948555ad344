#pragma once

#include <memory>
#include <vector>

#include "account/data/AccountData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// Other players' whole accounts (computer-controlled opponents and fillers).
class AccountDataList {
public:
    std::vector<std::shared_ptr<AccountData>> Datas;
};

ENG_RECORD(AccountDataList, ENG_FIELD(Datas))

} // namespace Game
