#pragma once

#include <memory>
#include <vector>

#include "challenges/AIPVPRecord.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The player's past stored-team fights, newest as the server lists them.
class AIPVPRecordContainer {
public:
    std::vector<std::shared_ptr<AIPVPRecord>> Datas;
};

ENG_RECORD(AIPVPRecordContainer, ENG_FIELD(Datas))

} // namespace Game
