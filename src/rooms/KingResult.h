#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;
class PVPScoreLogData;
class SceneResultData;

// A member's end of a king fight as the room server sends it (its members at the top level of the message): the
// error of the room server's end-of-fight request, the game server's end-of-stage reply and the points credited.
class KingResult {
public:
    // The key the client knows the message by.
    static constexpr const char* RealScoreKey = "RealScore";
    static constexpr const char* SessionErrorID = "SessionError";

    std::string Error;
    std::shared_ptr<SceneResultData> ResultData;
    int RealScore = 0;

    KingResult();
    int GotScore() const { return RealScore; }
};
ENG_RECORD_DECLARE(KingResult)

// The per-member body of the room server's end-of-fight request for a king fight; the client shares the record
// and never builds it.
class KingResultContainer {
public:
    std::shared_ptr<KingResult> Result;
    std::shared_ptr<AccountInfo> Account;
    std::string Session;
    std::vector<std::string> Roles;
    std::string UseItems;
    std::shared_ptr<PVPScoreLogData> Log;

    KingResultContainer();
};
ENG_RECORD_DECLARE(KingResultContainer)

} // namespace Game
