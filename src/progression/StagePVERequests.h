#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of the boss room requests that name a room ("_id").
class PVERoomRequest {
public:
    std::string _id;
};
ENG_RECORD(PVERoomRequest, ENG_FIELD(_id))

// The body of "PVEHandler.QueryTopThreeScore".
class PVERankRequest {
public:
    std::string RoomID;
};
ENG_RECORD(PVERankRequest, ENG_FIELD(RoomID))

// The body of "PVEHandler.GM_GaveBossDamage".
class PVEBossDamageRequest {
public:
    int Damage = 0;
    std::string SceneID;
    std::string RoomID;
};
ENG_RECORD(PVEBossDamageRequest, ENG_FIELD(Damage), ENG_FIELD(SceneID), ENG_FIELD(RoomID))

} // namespace Game
