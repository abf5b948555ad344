/*
 * Lists the guild quests on offer, one scroll cell per static row. Refresh rebuilds StaticDatas
 * from the account's held record and refills the scroll list, whose cells DisplayItem fills by
 * index. Update watches for a change of date on the game clock, queries the quests again and
 * refreshes when the answer comes.
 */
#include "guilds/GuildQuestPanel.h"

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/GuildQuestUI.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(GuildQuestPanel, ENG_LISTED_FIELDS(GC_GUILD_QUEST_PANEL_FIELDS))

void GuildQuestPanel::OnAwake() {
    // Starting from the current date keeps the first Update from sending a query.
    LastUpdateDate = TimeHelper::NowTime();
    ListCells(QuestLoopScrollRect.Get(), GuildQuestUI.Get(), &GuildQuestPanel::DisplayItem);
    Refresh();
}

void GuildQuestPanel::Refresh() {
    AccountManager* account = GameControl::HeldAccountManager();
    const auto& info = account && account->AccountData ? account->AccountData->GuildAccountInfo : nullptr;
    // Without a held record the list becomes empty, so rows from an earlier refresh do not linger.
    StaticDatas = info ? GuildQuestStaticData::GetGuildQuestStaticData(info->OpenQuestBitData())
                       : std::vector<std::shared_ptr<GuildQuestStaticData>>{};
    if (!QuestLoopScrollRect) return;
    QuestLoopScrollRect->SetTotalCount(static_cast<int>(StaticDatas.size()));
    QuestLoopScrollRect->RefillCells(0);
}

void GuildQuestPanel::Update() {
    const eng::DateTime now = TimeHelper::NowTime();
    if (now.Date() == LastUpdateDate.Date()) return;
    // Stamped before the query is sent, so later frames on the same date do not send it again
    // while the reply is pending.
    LastUpdateDate = now;
    AccountManager* account = GameControl::HeldAccountManager();
    if (!account || !account->GuildQuestManager) return;
    // The page refreshes on an error too, and then shows the record still held.
    account->GuildQuestManager->QueryQuest(Bind(
        [](GuildQuestPanel& page, std::shared_ptr<WWWError>, std::shared_ptr<GuildAccountInfo>) { page.Refresh(); }));
}

void GuildQuestPanel::DisplayItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(StaticDatas.size())) return;
    if (auto* row = cell.GetComponent<Game::GuildQuestUI>())
        row->SetStaticData(StaticDatas[static_cast<std::size_t>(index)]);
}

} // namespace Game
