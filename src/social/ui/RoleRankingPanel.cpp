/*
 * Shows one role's leaderboard. SetData stores the role, writes its name and sends the query;
 * OnRanking takes the reply, refills the list and starts that role's wait, and the list then calls
 * DisplayItem for its cells. DisplayItem takes the ranks from NowRankDatas but the picture from
 * _NowRole.
 */
#include "social/ui/RoleRankingPanel.h"

#include "character/data/CharacterStaticData.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "social/RankDataList.h"
#include "social/RankingManager.h"
#include "social/ui/widgets/RankItemUI.h"

namespace Game {

void RoleRankingPanel::SetData(const std::string& inRoleID) {
    _NowRole = inRoleID;
    // SetData may run many times on one panel, but the cells are bound only the first time.
    if (!_CellsBound) {
        _CellsBound = true;
        ListCells(LoopVerticalScrollRect.Get(), CellTemplate.Get(), &RoleRankingPanel::DisplayItem);
    }
    // try_emplace leaves an existing due time alone and gives a role seen for the first time 0,
    // which makes its first query a forced one.
    float& due = _QueryActiveTime.try_emplace(inRoleID, 0.0f).first->second;
    const auto character = CharacterStaticData::GetStaticData(inRoleID);
    if (RoleName) RoleName->text = character ? character->CHAR_NAME() : std::string();
    RankingManager* ranking = Manager<RankingManager>();
    if (!ranking) return;
    const bool force = eng::Time::time() >= due;
    ranking->QueryRoleFightValue(force, inRoleID, Bind(&RoleRankingPanel::OnRanking, inRoleID, force));
}

void RoleRankingPanel::OnRanking(const std::string& inRoleID, bool force, std::shared_ptr<RankDataList> list) {
    NowRankDatas = std::move(list);
    if (eng::ui::RecyclingList* rows = LoopVerticalScrollRect.Get()) {
        rows->SetTotalCount(NowRankDatas ? static_cast<int>(NowRankDatas->Ranks.size()) : 0);
        rows->RefillCells(0);
    }
    // The wait starts at the reply, and only for a forced query: a forced reply at 20 s makes the
    // role due again at 70 s, while unforced replies in between do not push that back.
    if (force) _QueryActiveTime[inRoleID] = static_cast<float>(eng::Time::time()) + ThrottleSeconds;
}

void RoleRankingPanel::DisplayItem(eng::GameObject& cell, int index) {
    RankItemUI* row = RankItemUI::ShowListRow(cell, NowRankDatas.get(), index, 0);
    if (!row) return;
    row->SetPlayerIcon();
    // Every row shows the role's picture, not the player's.
    if (const auto character = CharacterStaticData::GetStaticData(_NowRole))
        ItemIconControl::GetIconSrpite(character->ItemIcon, row->HeadPic.Get());
    if (eng::ui::Image* frame = row->HeadFrame.Get()) frame->gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(RoleRankingPanel, ENG_FIELD(_NowRole), ENG_LISTED_FIELDS(GC_ROLE_RANKING_PANEL_FIELDS))

} // namespace Game
