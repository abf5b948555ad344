#pragma once

#include <memory>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class QuestStaticData;

// The state of one quest: a record of the server's quest replies, or one the client builds for a quest whose value
// it computes from the account (no `_id` then).
class QuestData {
public:
    // Made now on the game clock.
    QuestData();

    std::string _id;
    eng::DateTime CreateTime;
    bool Rewarded = false;
    int StaticID = 0;
    int Value = 0;

    // The quest's row, looked up on every call; null for an id the table lacks.
    std::shared_ptr<Game::QuestStaticData> QuestStaticData() const;
    // Whether the value meets the row's condition (the reward plays no part): kind 31 at exactly 1, kind 64 above
    // 5, kinds 56, 62 and 93 never at 0; otherwise the row's Condition against its target. False without a row.
    bool IsComplated() const;
    // Complete and not yet rewarded.
    bool IsCanReceieve() const { return !Rewarded && IsComplated(); }
};
ENG_RECORD_DECLARE(QuestData)

} // namespace Game
