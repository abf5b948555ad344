#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One floor's first clear: the floor and the name of the player who cleared it first.
class UnlimitedTowerFirstKillData {
public:
    std::string _id;
    int Layer = 0;
    std::string Name;
};

ENG_RECORD(UnlimitedTowerFirstKillData, ENG_FIELD(_id), ENG_FIELD(Layer), ENG_FIELD(Name))

// The reply of the first-clear query.
class UnlimitedTowerFirstKillDataList {
public:
    std::vector<std::shared_ptr<UnlimitedTowerFirstKillData>> List;
};

ENG_RECORD(UnlimitedTowerFirstKillDataList, ENG_FIELD(List))

} // namespace Game
