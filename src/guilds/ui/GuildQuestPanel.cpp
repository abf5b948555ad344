/*
 * Shows the quests of the account's guild quest state in a recycling list and asks for new ones
 * when the game date changes. Refresh rebuilds StaticDatas, and the list then calls DisplayItem to
 * fill each visible cell from it.
 */
#include "guilds/ui/GuildQuestPanel.h"

#include "account/data/AccountData.h"
#include "core/TimeHelper.h"
#include "guilds/GuildQuestManager.h"
#include "guilds/data/GuildAccountInfo.h"
#include "guilds/data/GuildQuestStaticData.h"
#include "guilds/ui/GuildQuestUI.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(GuildQuestPanel, ENG_LISTED_FIELDS(GC_GUILD_QUEST_PANEL_FIELDS))

void GuildQuestPanel::OnAwake() {
    LastUpdateDate = TimeHelper::NowTime();
    // The cell callback is set before Refresh, which makes the list fill its cells.
    ListCells(QuestLoopScrollRect.Get(), GuildQuestUI.Get(), &GuildQuestPanel::DisplayItem);
    Refresh();
}

void GuildQuestPanel::Refresh() {
    const AccountData* data = AccountRecord();
    const auto& info = data ? data->GuildAccountInfo : nullptr;
    // Without an account record or quest state the list becomes empty, clearing old rows.
    StaticDatas = info ? GuildQuestStaticData::GetGuildQuestStaticData(info->OpenQuestBitData())
                       : std::vector<std::shared_ptr<GuildQuestStaticData>>{};
    if (!QuestLoopScrollRect) return;
    QuestLoopScrollRect->SetTotalCount(static_cast<int>(StaticDatas.size()));
    QuestLoopScrollRect->RefillCells(0);
}

void GuildQuestPanel::Update() {
    const eng::DateTime now = TimeHelper::NowTime();
    if (now.Date() == LastUpdateDate.Date()) return;
    // Stored before asking, so going from 23:59 to 00:00 sends one request, even if it fails. The
    // reply's error is ignored: Refresh then lists the held state again.
    LastUpdateDate = now;
    if (GuildQuestManager* quests = Manager<GuildQuestManager>())
        quests->QueryQuest(Bind([](GuildQuestPanel& page, std::shared_ptr<WWWError>,
                                   std::shared_ptr<GuildAccountInfo>) { page.Refresh(); }));
}

void GuildQuestPanel::DisplayItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(StaticDatas.size())) return;
    if (auto* row = cell.GetComponent<Game::GuildQuestUI>())
        row->SetStaticData(StaticDatas[static_cast<std::size_t>(index)]);
}

} // namespace Game
