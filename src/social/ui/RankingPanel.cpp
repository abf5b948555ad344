/*
 * Drives five leaderboard tabs over one shared recycling list. A toggle handler calls OpenTab with
 * its kind, its sprite index and its own due-time field; OpenTab then either reuses the list held
 * by RankingManager or queries a new one. Both ways end in NowRankDatas and ShowData, after which
 * the list calls DisplayItem for the cells it needs. DisplayItem reads NowRankDatas, TypeIndex and
 * _RankType, so these must describe the same tab when the cells are filled.
 */
#include "social/ui/RankingPanel.h"

#include <iterator>

#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "engine/core/Time.h"
#include "social/RankDataList.h"
#include "social/RankingManager.h"
#include "social/ui/widgets/RankItemUI.h"

namespace Game {

namespace {

// Walks from the game control through the account manager to the ranking manager and gives null as
// soon as one link is missing.
RankingManager* Ranking() {
    GameControl* control = GameControl::Existing();
    AccountManager* account = control ? control->AccountManager.get() : nullptr;
    return account ? account->RankingManager.get() : nullptr;
}

} // namespace

void RankingPanel::OnAwake() {
    ListCells(LoopVerticalScrollRect.Get(), CellTemplate.Get(), &RankingPanel::DisplayItem);
    Listen(FightValueToggle, &RankingPanel::OnFightValue);
    Listen(TotalFightValueToggle, &RankingPanel::OnTotalFightValue);
    Listen(AchieveToggle, &RankingPanel::OnAchieve);
    Listen(GuildFightValueToggle, &RankingPanel::OnGuildFightValue);
    Listen(GuildActiveToggle, &RankingPanel::OnGuildActive);
}

void RankingPanel::Start() {
    // The fight-value tab opens as if its toggle were switched on.
    if (eng::ui::Toggle* toggle = FightValueToggle.Get()) toggle->SetIsOnWithoutNotify(true);
    // The toggle was set without notifying, so its handler did not run; it is called here by hand
    // to load the first tab.
    OnFightValue(true);
}

void RankingPanel::OnEnable() {
    // Binds the cells again only if the list has lost its fill function; a list that still has one
    // keeps its binding.
    if (eng::ui::RecyclingList* list = LoopVerticalScrollRect.Get(); list && !list->fill)
        ListCells(list, CellTemplate.Get(), &RankingPanel::DisplayItem);
}

void RankingPanel::OnFightValue(bool on) {
    if (on) OpenTab(RankType::BestFightValue, 0, FightValueTime);
}

void RankingPanel::OnTotalFightValue(bool on) {
    if (on) OpenTab(RankType::TotalFightValue, 0, TotalFightValueTime);
}

void RankingPanel::OnAchieve(bool on) {
    // The sprite index is separate from the RankType value: GuildFightValue is 3 but uses sprite
    // 1, and GuildActive is 4 but uses sprite 3.
    if (on) OpenTab(RankType::AchieveCount, 2, AchieveTime);
}

void RankingPanel::OnGuildFightValue(bool on) {
    if (on) OpenTab(RankType::GuildFightValue, 1, GuildFightTime);
}

void RankingPanel::OnGuildActive(bool on) {
    if (on) OpenTab(RankType::GuildActive, 3, GuildActiveTime);
}

// dueTime is a reference to the calling tab's own field, so each tab is throttled independently of
// the others.
void RankingPanel::OpenTab(RankType type, int typeIndex, float& dueTime) {
    _RankType = type;
    TypeIndex = typeIndex;
    // One tab on at a time.
    const eng::Ref<eng::ui::Toggle>* toggles[] = {&FightValueToggle, &TotalFightValueToggle, &AchieveToggle,
                                                  &GuildFightValueToggle, &GuildActiveToggle};
    // The array is indexed by the RankType value, so its order must match the enum:
    // GuildFightValue is 3 and switches on toggles[3]. Setting the toggles without notifying keeps
    // this loop from calling the tab handlers, which would enter OpenTab again.
    for (std::size_t i = 0; i < std::size(toggles); ++i)
        if (eng::ui::Toggle* toggle = toggles[i]->Get())
            toggle->SetIsOnWithoutNotify(i == static_cast<std::size_t>(type));
    RankingManager* ranking = Ranking();
    if (!ranking) return;
    using Query = void (RankingManager::*)(RankingManager::Callback);
    // The switch only picks the query and the matching kept list; which of the two is used is
    // decided below. A new RankType needs a case here, as well as a toggle in the array above.
    Query query = nullptr;
    std::shared_ptr<RankDataList> cached;
    switch (type) {
    case RankType::BestFightValue:
        query = &RankingManager::QueryPlayerFightValue;
        cached = ranking->PlayerFightValueRankList;
        break;
    case RankType::TotalFightValue:
        query = &RankingManager::QueryPlayerTotalFightValue;
        cached = ranking->PlayerTotalFightValueRankList;
        break;
    case RankType::AchieveCount:
        query = &RankingManager::QueryAchieveCount;
        cached = ranking->AchieveCountRankList;
        break;
    case RankType::GuildFightValue:
        query = &RankingManager::QueryGuildFightValue;
        cached = ranking->GuildFightValueRankList;
        break;
    case RankType::GuildActive:
        query = &RankingManager::QueryGuildActive;
        cached = ranking->GuildActiveList;
        break;
    }
    // A tab queried at 10 s is due again at 60 s: at 30 s it shows the manager's list, at 60 s it
    // asks again. The due time starts at 0, so the first opening queries.
    if (eng::Time::time() < dueTime) {
        NowRankDatas = std::move(cached);
        ShowData();
        return;
    }
    // The wait counts from the moment of asking, not from the reply, so switching back to the tab
    // before the reply does not send a second query.
    dueTime = static_cast<float>(eng::Time::time()) + ThrottleSeconds;
    (ranking->*query)(Bind([](RankingPanel& panel, std::shared_ptr<RankDataList> list) {
        panel.NowRankDatas = std::move(list);
        panel.ShowData();
    }));
}

void RankingPanel::ShowData() {
    eng::ui::RecyclingList* list = LoopVerticalScrollRect.Get();
    if (!list) return;
    // A null list counts as zero rows, which empties the board. The count is set before the
    // refill, which starts again from the first row.
    list->SetTotalCount(NowRankDatas ? static_cast<int>(NowRankDatas->Ranks.size()) : 0);
    list->RefillCells(0);
}

void RankingPanel::DisplayItem(eng::GameObject& cell, int index) {
    RankItemUI* row = RankItemUI::ShowListRow(cell, NowRankDatas.get(), index, TypeIndex);
    if (!row) return;
    const bool guilds = IsGuildKind(_RankType);
    if (guilds)
        row->SetGuildIcon();
    else
        row->SetPlayerIcon();
    // Guild rows stand for guilds, so there is no player card to open from them. The flag is
    // written both ways because a recycled row may have served the other kind before.
    row->IsShowPlayerCard = !guilds;
}

ENG_RECORD_DEFINE(RankingPanel, ENG_FIELD(_RankType), ENG_FIELD(TypeIndex), ENG_FIELD(FightValueTime),
                  ENG_FIELD(TotalFightValueTime), ENG_FIELD(AchieveTime), ENG_FIELD(GuildFightTime),
                  ENG_FIELD(GuildActiveTime), ENG_LISTED_FIELDS(GC_RANKING_PANEL_FIELDS))

} // namespace Game
