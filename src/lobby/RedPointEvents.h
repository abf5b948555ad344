#pragma once

#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "lobby/RedPointBadge.h"

namespace Game {

class AccumulateBattlePassReward;
class BattlePassBuyRecord;
class BattlePassData;
class BattlePassRewardTable;

// The battle-pass badge, from the quest manager's held table, progress and membership record: lit when the
// highest reached normal tier is unclaimed, or the highest reached member tier is unclaimed while the member pass
// is active this month. Lower tiers are not looked at; a list with no tier reached contributes nothing. Without
// the table or the progress the badge is left as it is.
class RedPoint_BattlePass final : public RedPointBadge {
public:
    // The rule itself; none when it cannot be decided (no table or no progress).
    static std::optional<bool> IsToClaim(const BattlePassRewardTable* inTable, const BattlePassData* inData,
                                         const BattlePassBuyRecord& inBuyRecord);

protected:
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_BattlePass, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_BattlePass)

// The new-account carnival badge. While the carnival manager holds no new-account table it asks for it (the
// manager sends the table request on its first attempt only) and then, whatever the answer, for the record, so a
// record request goes out every 2 s while no table exists. The check itself uses what the manager holds at once:
// the badge is hidden, then the first complete, unrewarded quest of the event list that has a carnival row
// decides: lit when its day is open (days since the table's start day at least its Day minus 1). A later day's
// quest completed early therefore hides the badge even when an open day's quest waits further down.
class RedPoint_Carnival final : public RedPointBadge {
protected:
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_Carnival, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_Carnival)

} // namespace Game
