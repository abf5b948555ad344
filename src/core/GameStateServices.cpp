/*
 * Builds the starting contents of the account callback table and hands out the table kept with the
 * current client services. The fallbacks return an empty result, zero or nothing at all, so a
 * caller must cope with an empty optional or a null pointer. SetGameTime is the one fallback that
 * keeps what it is given, in the table's own LastGameTime. The level-up event of the default
 * platform bridge goes straight to analytics and does not touch the table.
 */
#include "core/GameStateServices.h"

#include "core/ClientServices.h"
#include "core/PlatformBridge.h"
#include "core/UnsetSeam.h"
#include "engine/device/Services.h"
#include "engine/device/sdk/Analytics.h"

namespace Game {

namespace {

GameStateServices MakeDefaults() {
    GameStateServices s;
    // The return type is spelled out because a bare std::nullopt would make the lambda return
    // std::nullopt_t instead of an optional.
    s.AccountLevel = ReportingUnset("GameStateServices::AccountLevel",
                                    [](AccountManager&) -> std::optional<int> { return std::nullopt; });
    s.AccountID = ReportingUnset("GameStateServices::AccountID",
                                 [](AccountManager&) -> std::optional<std::string> { return std::nullopt; });
    s.LevelRow =
        ReportingUnset("GameStateServices::LevelRow", [](int) { return std::shared_ptr<LevelEventStaticData>(); });
    s.NowLevelRow = ReportingUnset("GameStateServices::NowLevelRow",
                                   [](AccountManager&) { return std::shared_ptr<LevelEventStaticData>(); });
    // Looks the table up on each call and captures nothing: s is a local that is gone once
    // MakeDefaults returns, so a reference to it would dangle.
    s.SetGameTime = [](AccountManager&, double seconds) { GameStateServices::Current().LastGameTime = seconds; };
    s.SendDataAnalysis = ReportingUnset("GameStateServices::SendDataAnalysis", [](AccountManager&) {});
    s.OwnedRoleCount = ReportingUnset("GameStateServices::OwnedRoleCount", [](AccountManager&) { return 0; });
    s.TeachingCharacterData = ReportingUnset("GameStateServices::TeachingCharacterData",
                                             [](AccountManager&) { return std::shared_ptr<CharacterData>(); });
    s.CreateCharacterData =
        ReportingUnset("GameStateServices::CreateCharacterData",
                       [](AccountManager&, const RoleDataAndPetData&, const GameStateServices::TeamAttributes&) {
                           return std::shared_ptr<CharacterData>();
                       });
    s.FirstRoleCharacterData = ReportingUnset(
        "GameStateServices::FirstRoleCharacterData",
        [](AccountManager&, const GameStateServices::TeamAttributes&) { return std::shared_ptr<CharacterData>(); });
    s.TestCharacterData = ReportingUnset("GameStateServices::TestCharacterData",
                                         [](AccountManager&, int) { return std::shared_ptr<CharacterData>(); });
    s.LoadTestPlayer = ReportingUnset("GameStateServices::LoadTestPlayer", [](AccountManager&) {});
    return s;
}

} // namespace

void PlatformBridge::Default::LevelUpEvent(int oldLevel, int newLevel) {
    auto& analytics = eng::device::Services::Get().analytics();
    // One event per level gained: going from 3 to 5 logs "4" and "5", and a newLevel at or below
    // oldLevel logs none.
    for (int level = oldLevel + 1; level <= newLevel; ++level)
        analytics.LogEvent("level_up", {{"level", std::to_string(level)}});
}

GameStateServices& GameStateServices::Current() {
    return ClientServices::Current().Own<GameStateServices>(MakeDefaults);
}

} // namespace Game
