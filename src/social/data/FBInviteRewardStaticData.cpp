/*
 * Passes the static calls on to an InviteRewardTable instantiated for this row type, whose
 * function-local tables hold the rows. A row resolves its reward item from ItemID when asked.
 */
#include "social/data/FBInviteRewardStaticData.h"

#include "items/data/ItemStaticData.h"
#include "social/data/InviteRewardTable.h"

namespace Game {

namespace {
using FBInviteRewards = InviteRewardTable<FBInviteRewardStaticData>;
} // namespace

// Without force, a table that already holds rows is left as it is and the text is not read.
void FBInviteRewardStaticData::InitStaticData(std::string_view text, bool force) {
    FBInviteRewards::Init(text, force);
}

void FBInviteRewardStaticData::Clear() {
    FBInviteRewards::Clear();
}

std::shared_ptr<FBInviteRewardStaticData> FBInviteRewardStaticData::GetStaticData(int inviteCount) {
    return FBInviteRewards::Get(inviteCount);
}

const std::vector<std::shared_ptr<FBInviteRewardStaticData>>& FBInviteRewardStaticData::StaticDataList() {
    return FBInviteRewards::Rows();
}

std::shared_ptr<Game::ItemStaticData> FBInviteRewardStaticData::ItemStaticData() const {
    // A null result is not remembered, so a row asked before its item can be found looks it up
    // again on the next call.
    if (!item_) item_ = Game::ItemStaticData::GetStaticData(ItemID);
    return item_;
}

ENG_RECORD_DEFINE(FBInviteRewardStaticData, ENG_FIELD(InviteCount), ENG_FIELD(ItemID), ENG_FIELD(ItemCount))

} // namespace Game
