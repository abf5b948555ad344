#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Game {
class SceneStaticData;
}

namespace devserver {

class DevRouteTable;
class DevStore;
struct DevAccount;

// The tower routes: the first-clear list and the event tower's record; and the floors a won tower stage advances.
class UnlimitedTowerHandler {
public:
    static void Register(DevRouteTable& table);
    // A won stage of a tower: the next floor of its tower becomes cleared (a first clear of a floor records the
    // account's name) and the reply gets the tower's record and the first-clear list. Other stages change nothing.
    static void OnStageWon(const Game::SceneStaticData& row, DevAccount& account, DevStore& store,
                           nlohmann::ordered_json& reply);
};

} // namespace devserver
