/*
 * Passes the static calls on to an InviteRewardTable instantiated for this row type. Its tables
 * are separate from those of any other row type, so filling or clearing them here touches no other
 * reward table.
 */
#include "social/data/GFInviteRewardStaticData.h"

#include "items/data/ItemStaticData.h"
#include "social/data/InviteRewardTable.h"

namespace Game {

namespace {
using GFInviteRewards = InviteRewardTable<GFInviteRewardStaticData>;
} // namespace

void GFInviteRewardStaticData::InitStaticData(std::string_view text, bool force) {
    GFInviteRewards::Init(text, force);
}

void GFInviteRewardStaticData::Clear() {
    GFInviteRewards::Clear();
}

// Finds a row by its exact count: with rows for 5 and 10, asking for 7 gives null.
std::shared_ptr<GFInviteRewardStaticData> GFInviteRewardStaticData::GetStaticData(int inviteCount) {
    return GFInviteRewards::Get(inviteCount);
}

const std::vector<std::shared_ptr<GFInviteRewardStaticData>>& GFInviteRewardStaticData::StaticDataList() {
    return GFInviteRewards::Rows();
}

std::shared_ptr<Game::ItemStaticData> GFInviteRewardStaticData::ItemStaticData() const {
    // Only a found item is kept; after a null the next call looks again.
    if (!item_) item_ = Game::ItemStaticData::GetStaticData(ItemID);
    return item_;
}

ENG_RECORD_DEFINE(GFInviteRewardStaticData, ENG_FIELD(InviteCount), ENG_FIELD(ItemID), ENG_FIELD(ItemCount))

} // namespace Game
