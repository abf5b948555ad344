#pragma once

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
class DevStore;

// The guild routes ("GuildHandler.*") on a server-wide guild store (DevStore::Guilds), seeded with two guilds:
// "G1" Lantern Hall (joins at once; the known account is a member) and "G2" Iron Circle (joins are requests the
// leader confirms). A creation costs the "CreateGuildGold" tuning constant in premium currency (free first); names
// are unique and, as the creation page counts them, longer than MinNameLength and at most MaxNameLength UTF-16 units;
// the guild list answers a member "HaveGuildError"; a guild of a level's capacity takes no one; the leader and the
// vice leader may manage, nobody else; a promotion raises a member to vice leader and the vice leader (by the
// leader only) to leader; check-in gives CheckinMoney once a day; a level-up and a skill level-up pay guild points
// by the level table, and a skill level-up answers the account's shop state. The GM routes answer GM accounts only.
class GuildHandler {
public:
    static constexpr std::size_t MinNameLength = 1;
    static constexpr std::size_t MaxNameLength = 10;
    static constexpr int CheckinMoney = 100;
    static constexpr int CheckinPoint = 10;

    static void Register(DevRouteTable& table);
    // The guild store ({"Next": number, "Guilds": [guild]}), seeded when empty, and its write back.
    static nlohmann::ordered_json LoadGuilds(const DevStore& store);
    static void SaveGuilds(DevStore& store, const nlohmann::ordered_json& state);
};

} // namespace devserver
