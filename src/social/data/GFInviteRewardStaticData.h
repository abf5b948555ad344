#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// The invite reward table "StaticData/GameFriendInviteReward" of players who entered this player's friend code: one
// row per invite-count step, in table order (InviteRewardTable). The row of count 0 is the reward for entering
// somebody else's code.
class GFInviteRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GameFriendInviteReward";

    int InviteCount = 0;
    std::string ItemID;
    int ItemCount = 0;

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the step, or null.
    static std::shared_ptr<GFInviteRewardStaticData> GetStaticData(int inviteCount);
    // Every row in table order.
    static const std::vector<std::shared_ptr<GFInviteRewardStaticData>>& StaticDataList();

    // The reward item's row, or null; looked up on first use and kept.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;

private:
    mutable std::shared_ptr<Game::ItemStaticData> item_;
};

ENG_RECORD_DECLARE(GFInviteRewardStaticData)

} // namespace Game
