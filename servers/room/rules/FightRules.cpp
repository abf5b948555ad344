/*
 * Picks the rule set a room's fight runs under from its scene's kind and time limit, and holds the
 * base answers that a scene of no matching kind is left with.
 */
#include "room/rules/FightRules.h"

#include <nlohmann/json.hpp>

#include "progression/data/SceneStaticData.h"
#include "room/RoomModel.h"
#include "room/RoomSettings.h"
#include "room/rules/CoopRules.h"
#include "room/rules/DuelRules.h"
#include "room/rules/KingRules.h"

namespace room {

std::unique_ptr<FightRules> FightRules::For(const Game::SceneStaticData& scene, RoomFightHost& host,
                                            std::uint64_t seed) {
    // Seconds become whole milliseconds: 90.5 gives 90500. Zero or less gives 0, which CoopRules
    // takes as no limit.
    const std::int64_t sceneLimitMs =
        scene.LimitTime > 0 ? static_cast<std::int64_t>(scene.LimitTime * 1000.0f) : std::int64_t{0};
    if (scene.IsKingPVP() || scene.IsPVP1V1()) {
        // The fights between members end at the scene's time limit, or the server's default length without one.
        const std::int64_t limitMs =
            sceneLimitMs > 0 ? sceneLimitMs : static_cast<std::int64_t>(host.Settings().pvpLimitSeconds) * 1000;
        // Tested before the duel, so a scene that answers yes to both gets KingRules.
        if (scene.IsKingPVP()) return std::make_unique<KingRules>(host, limitMs, seed);
        return std::make_unique<DuelRules>(host, limitMs, seed);
    }
    // The default length is not applied here: a limit of 0 stays unlimited.
    if (scene.IsPVE()) return std::make_unique<CoopRules>(host, sceneLimitMs);
    return std::make_unique<FightRules>(host);
}

std::string FightRules::PlayersHit(const Room& /*room*/, const std::string& /*source*/, const NetObject& /*a*/,
                                   const std::string& /*target*/, const NetObject& /*b*/) const {
    return "a hit between players' fighters in a co-operative room";
}

// Drops the game server's reply; CoopRules and DuelRules override this to pass on parts of it.
nlohmann::ordered_json FightRules::Result(Room& room, const std::string& /*aid*/, const std::string& error,
                                          nlohmann::ordered_json /*reply*/) {
    return {{"GameOver", {{"Error", error}, {"PlayerCount", room.Humans()}, {"Win", room.outcome.win}}}};
}

} // namespace room
