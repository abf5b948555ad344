#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class AccountManager;
class CharacterData;
class LevelEventStaticData;
class RoleDataAndPetData;
class TeamAttributeInfo;

// What the client object's per-frame work, level-up check and battle data need of the account model (what they
// hand to the platform is the PlatformBridge service), reached through this one table so that the client object does
// not depend on how the account model is built. Every member starts with a default that works without an account (noted
// per member); the account folder installs its own, and tests install doubles. The table is kept with the current
// client services, so a fresh set starts at the defaults. Main thread only.
struct GameStateServices {
    static GameStateServices& Current();

    using TeamAttributes = std::vector<std::shared_ptr<TeamAttributeInfo>>;

    // ---- the account ----
    // The logged-in account's level; none while the model holds no account data or no account info.
    // Default: none.
    std::function<std::optional<int>(AccountManager&)> AccountLevel;
    // The logged-in account's id (AccountData.ID); none while the model holds no account data. Default: none.
    std::function<std::optional<std::string>(AccountManager&)> AccountID;
    // The row of the account level table for a level (LevelEventStaticData.GetStaticData); none when the table
    // lacks it. Default: none.
    std::function<std::shared_ptr<LevelEventStaticData>(int level)> LevelRow;
    // The row of the account's current level (AccountData.NowLevel). Default: none.
    std::function<std::shared_ptr<LevelEventStaticData>(AccountManager&)> NowLevelRow;
    // Stores the unscaled time since start as the account model's game time (the statistics report derives the
    // play time from it). Default: kept in LastGameTime below.
    std::function<void(AccountManager&, double seconds)> SetGameTime;
    double LastGameTime = 0;
    // Sends "AccountHandler.DataAnalysis" (AccountManager.SendDataAnalysis). Default: none.
    std::function<void(AccountManager&)> SendDataAnalysis;
    // The number of roles the account owns (AccountData.RoleMap). Default: 0.
    std::function<int(AccountManager&)> OwnedRoleCount;

    // ---- battle data of team slots ----
    // The fixed character of the tutorial stage (AccountManager.S1_0_CharacterData). Default: none.
    std::function<std::shared_ptr<CharacterData>(AccountManager&)> TeachingCharacterData;
    // An owned role of the level's team turned into battle data (RoleData.CreateCharacterData with the account
    // data and the level's team attributes). Default: none.
    std::function<std::shared_ptr<CharacterData>(AccountManager&, const RoleDataAndPetData&, const TeamAttributes&)>
        CreateCharacterData;
    // The role whose id comes first in the account's role map, turned into battle data. Default: none.
    std::function<std::shared_ptr<CharacterData>(AccountManager&, const TeamAttributes&)> FirstRoleCharacterData;
    // The developer test characters (AccountManager.TestCharacterData1 and 2, by number 1 or 2) and their loader
    // (AccountManager.LoadTestPlayer). Defaults: none, and nothing.
    std::function<std::shared_ptr<CharacterData>(AccountManager&, int number)> TestCharacterData;
    std::function<void(AccountManager&)> LoadTestPlayer;
};

} // namespace Game
