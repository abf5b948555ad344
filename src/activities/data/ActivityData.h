#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;

// The account's play record of one activity (AccountData.ActivityDatas): today's plays and buy-backs. New counts
// come from the server; the client only adds a play when a stage of the activity ends.
class ActivityData {
public:
    std::string Activity;
    // Plays counted today.
    int Count = 0;
    // Buy-backs of plays made today.
    int RetryCount = 0;
    // When the record was made; the server's time otherwise.
    eng::DateTime Time;

    // The activity's table row, or null.
    std::shared_ptr<Game::ActivityStaticData> ActivityStaticData() const;
    // Plays are left: the row is unlimited or today's plays are below its count. False without a row.
    bool CheckCount() const;
    // CheckCount and the row's weekday test.
    bool Check() const;
    // Another buy-back is possible: RetryCount is below the number of the row's prices.
    bool CheckCanReset() const;
    // The price of the next buy-back; 0 when none is left.
    int GetResetCost() const;
    // Clears today's plays and buy-backs.
    void ResetCount() {
        Count = 0;
        RetryCount = 0;
    }
};

ENG_RECORD_DECLARE(ActivityData)

} // namespace Game
