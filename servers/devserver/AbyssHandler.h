#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
class DevStore;
struct DevAccount;

// The abyss routes: each week an account joins a set of at most 20 players of its layer; the set's records come
// with the query, ranked by progress. At the first query of a new week the account's layer moves by its rank and
// progress of the last week, and that week's reward (the abyss reward row of its layer) comes with the reply once.
// The GM routes (GM accounts only) start the week over, move the account on a week and set its progress.
class AbyssHandler {
public:
    // A room fight of an abyss scene ended for the account: a won fight of the record's next scene passes it (the
    // boss's damage share back to 0), a lost one adds the damage dealt as a share of the scene's boss HP (at most
    // 99 %). A fight of another scene changes nothing. Answers the record as it now stands; none for a scene that
    // is no abyss scene.
    static std::optional<nlohmann::ordered_json>
    EndRoomFight(DevAccount& account, DevStore& store, const std::string& sceneId, bool won, std::int64_t damage);

    static void Register(DevRouteTable& table);
};

} // namespace devserver
