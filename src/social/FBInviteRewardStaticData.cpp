#include "social/FBInviteRewardStaticData.h"

#include "character/TableRowReader.h"
#include "items/ItemStaticData.h"

namespace Game {

namespace {

std::vector<std::shared_ptr<FBInviteRewardStaticData>>& Rows() {
    static std::vector<std::shared_ptr<FBInviteRewardStaticData>> rows;
    return rows;
}

} // namespace

void FBInviteRewardStaticData::InitStaticData(std::string_view text, bool force) {
    if (!force && !Rows().empty()) return;
    Rows() = TableRowReader::Read<FBInviteRewardStaticData>(text);
}

void FBInviteRewardStaticData::Clear() {
    Rows().clear();
}

std::shared_ptr<FBInviteRewardStaticData> FBInviteRewardStaticData::GetStaticData(int inviteCount) {
    for (const auto& row : Rows())
        if (row->InviteCount == inviteCount) return row;
    return nullptr;
}

const std::vector<std::shared_ptr<FBInviteRewardStaticData>>& FBInviteRewardStaticData::StaticDataList() {
    return Rows();
}

std::shared_ptr<Game::ItemStaticData> FBInviteRewardStaticData::ItemStaticData() const {
    return Game::ItemStaticData::GetStaticData(ItemID);
}

} // namespace Game
