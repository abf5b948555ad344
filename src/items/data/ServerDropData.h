#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/DropGroupStaticData.h"

namespace Game {

// Drop groups the server could send to replace the table's (group id to its rows). Nothing fills or reads it yet;
// the drop table holds one empty instance.
class ServerDropData {
public:
    std::map<std::string, std::vector<std::shared_ptr<DropGroupStaticData>>> DropDatas;

    // The drop table's instance.
    static ServerDropData& s_ServerDropData() {
        static ServerDropData data;
        return data;
    }
};

ENG_RECORD(ServerDropData, ENG_FIELD(DropDatas))

} // namespace Game
