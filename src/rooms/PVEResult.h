#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AbyssPlayerData;
class AccountInfo;
class SceneResultData;
class WorldBossData;

// A member's end of a co-operative room fight as the room server sends it under "GameOver": the error of the room
// server's end-of-fight request, the outcome, the mode's records and the game server's end-of-stage reply.
class PVEResult {
public:
    static constexpr const char* WinKey = "Win";
    // The member's game-server session is not valid.
    static constexpr const char* SessionErrorID = "SessionError";

    std::string Error;
    int PlayerCount = 0;
    bool Win = false;
    std::int64_t BossDamage = 0;
    std::shared_ptr<AbyssPlayerData> Abyss;
    std::shared_ptr<WorldBossData> WorldBoss;
    bool BossAlreadyDead = false;
    std::shared_ptr<SceneResultData> Result;

    // Copies the error, the count, the outcome, the boss damage and the abyss record.
    void SetPVEResult(const PVEResult& inOther);
};
ENG_RECORD_DECLARE(PVEResult)

// The per-member body of the room server's end-of-fight request to the game server.
class PVEResultContainer {
public:
    std::shared_ptr<PVEResult> Result;
    std::string UseItemIDs;
    std::shared_ptr<AccountInfo> Account;
    std::string Session;
    std::string Scene;
    std::vector<std::string> Roles;
};
ENG_RECORD_DECLARE(PVEResultContainer)

} // namespace Game
