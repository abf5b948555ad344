/*
 * Describes a listed room as a plain record mapped by field name, and looks its scene row up from
 * the scene id instead of storing it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/data/AccountSubInfo.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class SceneStaticData;

// One room as the broker lists it: where it is, its scene and rules, and its members.
class RoomDBInfo {
public:
    std::optional<std::string> _id;
    int ServerID = 0;
    eng::DateTime EndTime;
    eng::DateTime CreateTime;
    // May be unset, unlike the plain string in RoomInfo, so test it before dereferencing.
    std::optional<std::string> SceneID;
    int FightValue = 1;
    bool AutoMatch = false;
    std::string GuildID;
    std::optional<std::string> IP;
    std::optional<std::string> Domain;
    int Port = 0;
    int Count = 0;
    std::string Master;
    std::vector<std::shared_ptr<AccountSubInfo>> Players;

    // The return type needs the Game:: prefix because the method has the same name as the class
    // and hides it in this scope.
    std::shared_ptr<Game::SceneStaticData> SceneStaticData() const;
};

ENG_RECORD(RoomDBInfo, ENG_FIELD(_id), ENG_FIELD(ServerID), ENG_FIELD(EndTime), ENG_FIELD(CreateTime),
           ENG_FIELD(SceneID), ENG_FIELD(FightValue), ENG_FIELD(AutoMatch), ENG_FIELD(GuildID), ENG_FIELD(IP),
           ENG_FIELD(Domain), ENG_FIELD(Port), ENG_FIELD(Count), ENG_FIELD(Master), ENG_FIELD(Players))

} // namespace Game
