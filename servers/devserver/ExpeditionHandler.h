#pragma once

#include <optional>
#include <string>

#include "devserver/DevReply.h"

namespace devserver {

class DevReader;
class DevRouteTable;
class DevStore;
struct DevAccount;

// The expedition routes: the day's run of fifteen stages against stored teams (all fifteen teams of the day come
// with the run), started over on a new game-clock day, and the GM routes that set, restart and win a stage (GM
// accounts only).
class ExpeditionHandler {
public:
    // The stored teams of a day: one a stage.
    static constexpr int TeamsADay = 15;

    // The stage index of an expedition scene id; none for another scene.
    static std::optional<int> StageOf(const std::string& sceneId);
    // "StageHandler.EndGame" of an expedition scene, checked before anything is taken: a fight only of the run's
    // current stage, a sweep only of a stage won today; "Stage no open" otherwise.
    static std::optional<DevReply> CheckStageEnd(const DevReader& request, const DevAccount& account,
                                                 const DevStore& store, int stage, bool mopUp);
    // After the end was accepted: a fight's "Expedition" damage maps are kept (rates within 0 to 100, at most
    // MaxMapEntries entries, ids of at most 32 bytes), and a rewarded one moves the run to the next stage, the
    // opponents' damage forgotten and the player's kept. A sweep changes nothing.
    static void ApplyStageEnd(const DevReader& request, const DevAccount& account, DevStore& store, bool mopUp);
    static constexpr int MaxMapEntries = 32;

    static void Register(DevRouteTable& table);
};

} // namespace devserver
