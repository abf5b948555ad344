#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// The invite reward table "StaticData/FBInviteReward" of social-network invitations: one row per invite-count
// step, in table order (InviteRewardTable).
class FBInviteRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/FBInviteReward";

    int InviteCount = 0;
    std::string ItemID;
    int ItemCount = 0;

    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The row of the step, or null.
    static std::shared_ptr<FBInviteRewardStaticData> GetStaticData(int inviteCount);
    // Every row in table order.
    static const std::vector<std::shared_ptr<FBInviteRewardStaticData>>& StaticDataList();

    // The reward item's row, or null; looked up on first use and kept.
    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;

private:
    mutable std::shared_ptr<Game::ItemStaticData> item_;
};

ENG_RECORD_DECLARE(FBInviteRewardStaticData)

} // namespace Game
