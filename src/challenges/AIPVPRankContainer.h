#pragma once

#include <memory>
#include <vector>

#include "challenges/data/AIPVPRankData.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// A list of ladder records.
class AIPVPRankContainer {
public:
    std::vector<std::shared_ptr<AIPVPRankData>> Datas;
};

ENG_RECORD(AIPVPRankContainer, ENG_FIELD(Datas))

} // namespace Game
