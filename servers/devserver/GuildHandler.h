#pragma once

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
class DevStore;

// The guild routes ("GuildHandler.*") on a server-wide guild store (DevStore::Guilds), seeded with two guilds:
// "G1" Lantern Hall (joins at once; the known account is a member) and "G2" Iron Circle (joins are requests the
// leader confirms). A creation costs CreatePrice money; names are unique; a guild of a level's capacity takes no
// one; the leader and the vice leader may manage, nobody else; check-in gives CheckinMoney once a day; a level-up
// and a skill level-up pay guild points by the level table. The GM routes answer GM accounts only.
class GuildHandler {
public:
    static constexpr int CreatePrice = 500;
    static constexpr int CheckinMoney = 100;
    static constexpr int CheckinPoint = 10;

    static void Register(DevRouteTable& table);
    // The guild store ({"Next": number, "Guilds": [guild]}), seeded when empty, and its write back.
    static nlohmann::ordered_json LoadGuilds(const DevStore& store);
    static void SaveGuilds(DevStore& store, const nlohmann::ordered_json& state);
};

} // namespace devserver
