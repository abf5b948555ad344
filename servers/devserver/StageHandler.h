#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

class DevRouteTable;
struct DevAccount;

// Single-player stages over the account's scene records: the end of a stage and a sweep, the failure log, the end
// of a story, the paid revive and daily-entry reset, the chapter star rewards, the record query and the GM scene
// commands.
class StageHandler {
public:
    // The money a story's first completion gives.
    static constexpr int FirstStoryMoney = 100;
    // The money one rewarded end of a stage gives, and one chapter star-reward step.
    static constexpr int EndGameMoney = 30;
    static constexpr int ClassStarMoney = 200;
    // The demo's companion: the first login after the first win of this stage gives an account that has only its
    // first role the second starting role, in the first team's first helper slot (when free), so the stages that
    // take helpers field it beside the player. (At the login, because the client takes team presets only from it.)
    static constexpr const char* CompanionScene = "2";
    static constexpr int CompanionSlot = 2;
    // Gives the companion when it is due; true when it was given.
    static bool GiveCompanion(DevAccount& account);
    // The end of a room fight of the scene for the account: the play counted, and for a won fight the drops (the
    // stage's money) and the next stages opened. The reply is an end-of-stage reply (scene records, drops,
    // summary); none for an unknown scene.
    static std::optional<nlohmann::ordered_json> EndRoomFight(DevAccount& account, const std::string& sceneId,
                                                              bool won);

    static void Register(DevRouteTable& table);
};

} // namespace devserver
