#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountInfo;
class SceneResultData;

// The result of one one-against-one fight as the room server reports it: the rewards, the ladder score after the
// fight and the change the fight made.
class PVP1V1Result {
public:
    static constexpr int WinScore = 90;
    static constexpr int LoseScore = 60;
    static constexpr const char* IsWinKey = "IsWin";

    std::optional<std::string> Error;
    std::shared_ptr<SceneResultData> ResultData;
    int NowScore = 0;
    int AddScore = 0;
    bool IsWin = false;

    PVP1V1Result();

    // The change of a fight: the win or loss score, plus twice the larger of fight value / 25000 and
    // (level - 10) / 15 (integer divisions), so a loss still adds and stronger accounts gain more.
    void SetResult(const AccountInfo& inInfo, bool inWin);
};

ENG_RECORD_DECLARE(PVP1V1Result)

} // namespace Game
