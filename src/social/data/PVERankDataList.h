#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "account/data/AccountInfo.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One row of a boss room's damage ranking: the player's summary and the damage dealt.
class PVERankData {
public:
    std::shared_ptr<AccountInfo> Player;
    std::int64_t Damage = 0;
};
ENG_RECORD(PVERankData, ENG_FIELD(Player), ENG_FIELD(Damage))

// A boss room's damage ranking, as the server orders it.
class PVERankDataList {
public:
    std::vector<std::shared_ptr<PVERankData>> Ranks;
};
ENG_RECORD(PVERankDataList, ENG_FIELD(Ranks))

} // namespace Game
