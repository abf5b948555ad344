#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "room/GameServerLink.h"
#include "room/RoomFightEnd.h"
#include "room/RoomHpBook.h"
#include "room/rules/FightRules.h"

namespace room {

// A flag as members send it: a boolean, a number or "true"/"1".
inline bool FlagOf(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string())
        return value.get_ref<const std::string&>() == "true" || value.get_ref<const std::string&>() == "1";
    return false;
}

struct Member {
    std::string aid;
    std::uint64_t link = 0;        // 0 for an AI member
    std::string aiOwner;           // the member that asked for this AI member
    nlohmann::ordered_json record; // the member record as the others see it (never with a session)
    std::string session; // the session it entered with: its end-of-fight requests name it, also once its link is gone
    nlohmann::ordered_json aiAccount; // an AI member's account record
    bool answered = false;            // answered the start question
    // What the game server knows of the account: its roles bound the fighters announced for it; the battle HP
    // items it holds bound its uses of them.
    GameServerLink::RoleBounds roles;
    int hpItems = 0;
    int hpItemsUsed = 0;
};

struct NetObject {
    std::string owner;
    nlohmann::ordered_json announcement;
    nlohmann::ordered_json lastMove; // the latest movement members of its commands
    bool monster = false;
    std::string name;      // a monster's: the spot of the level design it was born at
    std::string character; // a monster's: its character id
    bool ally = false;     // a monster's: born in the players' camp
    std::string member;    // a player fighter's: the member it counts for
    bool visible = true;   // a player fighter's: the visible one of its team (a stand-by partner is not)
    std::set<std::string> replayedTo;
};

struct Room {
    enum class Phase { Lobby, Starting, Battle };
    std::string id;
    std::string scene;
    std::string bossId;
    int size = 1;
    bool autoMatch = false;
    bool boss = false; // made by "CreatePVER"
    Phase phase = Phase::Lobby;
    std::vector<Member> members; // join order
    std::string master;
    std::string levelDesign;
    // The level design the room started with: its born spots bound the monsters, its final wave decides the win.
    std::shared_ptr<const RoomFightEnd> design;
    std::map<std::string, int> born; // spot and character ("spot\ncharacter") -> the monsters announced of it
    bool worldBoss = false;          // a world boss's scene: its boss has the world boss's HP
    std::string pveRoomId;
    std::int64_t startDeadline = 0;
    std::int64_t nextReport = 0;
    std::map<std::string, NetObject> objects;
    RoomHpBook hp;
    std::mt19937_64 random;
    // The rules of the room's fight (by its scene): its start, the hits it scores, its timers and its end.
    std::unique_ptr<FightRules> rules;

    // The end of any fight: decided once, each member's end-of-fight reply awaited, then the members' "GOver".
    struct Outcome {
        bool decided = false;
        bool win = false;
        std::set<std::string> awaiting; // members whose end-of-fight reply is awaited
        std::int64_t replyDeadline = 0;
        std::set<std::string> over; // members that sent "GOver"
        std::int64_t overDeadline = 0;
    } outcome;

    Member* Find(const std::string& aid) {
        auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.aid == aid; });
        return it == members.end() ? nullptr : &*it;
    }
    const Member* Find(const std::string& aid) const { return const_cast<Room*>(this)->Find(aid); }
    int Humans() const {
        return static_cast<int>(std::count_if(members.begin(), members.end(), [](const Member& m) { return m.link; }));
    }
};

} // namespace room
