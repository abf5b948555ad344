/*
 * Drives the page as a chain of replies: SetData asks for the guild record, its reply asks for the
 * member record, and OnRecords rebuilds the quest list and texts once both are held. The ranking
 * runs beside that chain through RefreshRankData, with _eRankType choosing the query, the source
 * of the cells and the rewards shown. _GuildActivityQuestData is the selection that the details
 * and the quest buttons work on. Replies to taking, resetting or giving up a quest lead back to
 * SetData, so the page is redrawn from the manager's records instead of being edited locally.
 */
#include "guilds/ui/GuildActivityQuestUIPanel.h"

#include <cstdio>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/data/Screens.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Time.h"
#include "engine/ui/ToggleGroup.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildActivityQuestItem.h"
#include "guilds/ui/GuildActivityQuestRankItem.h"
#include "guilds/ui/GuildPanel.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "pets/data/Screens.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

// Of the page's own state only _UpdateCD is named here beside the listed references; the timers,
// the quest list and the selection are left out.
ENG_RECORD_DEFINE(GuildActivityQuestUIPanel, ENG_FIELD(_UpdateCD),
                  ENG_LISTED_FIELDS(GC_GUILD_ACTIVITY_QUEST_UI_PANEL_FIELDS))

namespace {

// A null text is skipped, so a page without one of its texts still fills the others.
void SetQuestText(eng::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Skips null as well, which lets callers pass a reference's Get() without a test of their own.
void ShowPart(eng::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The query cooldowns run on this clock, while the countdown runs on TimeHelper::NowTime. Values
// of the two must not be mixed: one is seconds as a double, the other a DateTime.
double DeviceNow() {
    return eng::Time::realtimeSinceStartup();
}

// The two ranking tabs share their parent's group when it has one; the member ranking is the first shown.
void GroupTabs(eng::ui::Toggle* guild, eng::ui::Toggle* world) {
    // Either toggle may be null, and a parent without a group leaves the tab's group as it is.
    for (eng::ui::Toggle* tab : {guild, world}) {
        eng::GameObject* parent = tab ? tab->gameObject().parent() : nullptr;
        if (auto* group = parent ? parent->GetComponent<eng::ui::ToggleGroup>() : nullptr) tab->SetGroup(group);
    }
    // Set without notifying because _eRankType already starts as Guild; the toggle only has to
    // agree with it, and the first ranking query comes from SetData.
    if (guild) guild->SetIsOnWithoutNotify(true);
}

// Pads to two digits and floors at zero: 5 gives "05", -3 gives "00". A value above 99 keeps all
// its digits.
std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value < 0 ? 0 : value);
    return buffer;
}

} // namespace

// Without an activity manager the answer is false, so OnEnable treats the activity as closed.
// Update tests for the manager first and merely skips the frame.
bool GuildActivityQuestUIPanel::IsActivityOpen() {
    const ActivityManager* activities = Manager<ActivityManager>();
    return activities &&
           activities->ActivityGroupSettingContainer.CheckActivity(ActivityStaticData::GuildQuestActivityStaticData());
}

// Compares addresses, not StaticID, so a quest on offer is not taken for the guild's quest just
// because both come from the same static row. RefreshQuestInfo picks the buttons by this and by
// IsMemberQuest.
bool GuildActivityQuestUIPanel::IsGuildQuest(const GuildActivityQuestData* inQuest) {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    return inQuest && manager && manager->GuildActivityQuest_GuildInfo &&
           manager->GuildActivityQuest_GuildInfo->NowQuest.get() == inQuest;
}

bool GuildActivityQuestUIPanel::IsMemberQuest(const GuildActivityQuestData* inQuest) {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    return inQuest && manager && manager->GuildActivityQuest_MemberInfo &&
           manager->GuildActivityQuest_MemberInfo->NowQuest.get() == inQuest;
}

int GuildActivityQuestUIPanel::Target(const GuildActivityQuestData& inQuest) {
    const auto row = inQuest.QuestRow();
    return row ? row->Target() : 0;
}

void GuildActivityQuestUIPanel::ShowProgress(eng::ui::Text* inText, eng::ui::Image* inFill, int inValue, int inTarget) {
    SetQuestText(inText, std::to_string(inValue) + "/" + std::to_string(inTarget));
    // The zero test keeps the float division from producing infinity or NaN. A value of 3 with a
    // target of 5 fills 0.6.
    if (inFill)
        inFill->SetFillAmount(inTarget == 0 ? 0.0f : static_cast<float>(inValue) / static_cast<float>(inTarget));
}

// Works in place on the quest object it is given. OnMemberRecord calls it before OnRecords, so the
// list and the details read the recomputed Value.
void GuildActivityQuestUIPanel::RecomputeMemberQuest(GuildActivityQuestData& inQuest) {
    AccountData* data = AccountRecord();
    if (data && inQuest.QuestData) QuestManager::ProcessNonSaveQuestData(*inQuest.QuestData, *data);
}

void GuildActivityQuestUIPanel::OnAwake() {
    // One reading for all three timers, so they start level.
    const double now = DeviceNow();
    _NextGuildInfoUpdataTime = now;
    _NextRankingUpdataTime_Guild = now;
    _NextRankingUpdataTime_World = now;
    // The cell callbacks are bound here, before the replies to SetData give either list a count to
    // fill.
    ListCells(QuestList.Get(), QuestItem.Get(), &GuildActivityQuestUIPanel::DisplayItem);
    ListCells(RankList.Get(), RankItem.Get(), &GuildActivityQuestUIPanel::DisplayRank);
    Listen(GetQuestButton, &GuildActivityQuestUIPanel::OnGetQuest);
    Listen(ResetQuestButton, &GuildActivityQuestUIPanel::OnResetQuest);
    Listen(ReceiveQuestButton, &GuildActivityQuestUIPanel::OnReceiveQuest);
    Listen(GiveUpQuestButton, &GuildActivityQuestUIPanel::OnGiveUpQuest);
    Listen(ShowRewardButton, &GuildActivityQuestUIPanel::OnShowReward);
    // Runs before the toggles get their listeners, so choosing the first tab cannot reach the tab
    // handlers.
    GroupTabs(GuildRankToggle.Get(), WorldRankToggle.Get());
    Listen(GuildRankToggle, &GuildActivityQuestUIPanel::OnTab_GuildRank);
    Listen(WorldRankToggle, &GuildActivityQuestUIPanel::OnTab_WorldRank);
}

// Every showing starts without a selection: the details are hidden, the selection is dropped and
// the marks left on live cells are cleared before new data is asked for.
void GuildActivityQuestUIPanel::OnEnable() {
    // The object switches itself off before any query is sent.
    if (!IsActivityOpen()) {
        gameObject().SetActive(false);
        return;
    }
    ShowPart(InfoObject.Get(), false);
    _GuildActivityQuestData.reset();
    ClearSelectMarks();
    SetData();
}

void GuildActivityQuestUIPanel::Update() {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    const ActivityManager* activities = Manager<ActivityManager>();
    // The countdown waits for the guild record, which arrives by a query, so frames before the
    // first reply end here.
    if (!manager || !manager->GuildActivityQuest_GuildInfo || !activities) return;
    // Checked again each frame, because the activity can end while the page is open.
    if (!IsActivityOpen()) {
        gameObject().SetActive(false);
        return;
    }
    const eng::DateTime now = TimeHelper::NowTime();
    // MinValue marks an end not yet computed. This frame only stores it, and the text is first
    // written on the next one. Without a static row the span is zero, so the end equals now.
    if (_EndTime == eng::DateTime::MinValue) {
        const auto row = ActivityStaticData::GuildQuestActivityStaticData();
        _EndTime = now + (row ? activities->ActivityGroupSettingContainer.GetEndTimeSpan(*row) : eng::TimeSpan());
        return;
    }
    eng::TimeSpan left = _EndTime - now;
    // Past the end the span is held at zero, so the text stops at "0:00:00:00".
    if (left.ticks < 0) left = eng::TimeSpan();
    // Days are not padded, the rest are: 1 day, 2 hours, 3 minutes and 4 seconds give
    // "1:02:03:04".
    SetQuestText(TimeText.Get(), std::to_string(left.Days()) + ":" + TwoDigits(left.Hours()) + ":" +
                                     TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds()));
}

void GuildActivityQuestUIPanel::SetData() {
    GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!manager) return;
    const double now = DeviceNow();
    // The test is strict. With _UpdateCD at 20, a forced query at second 100 sets the timer to
    // 120; a call at 110 or exactly 120 is unforced, and one just after 120 is forced again.
    const bool due = _NextGuildInfoUpdataTime < now;
    // The timer moves when the query is sent, not when it is answered, so a second SetData during
    // the wait does not force another.
    if (due) _NextGuildInfoUpdataTime = now + _UpdateCD;
    // The same due flag is bound into the next step, so the guild and member records are either
    // both forced or both not.
    manager->QueryGuildQuestInfo(due, Bind(&GuildActivityQuestUIPanel::QueryMemberRecord, due));
    RefreshRankData();
}

// The guild record in the reply is not used; OnRecords reads both records from the manager.
void GuildActivityQuestUIPanel::QueryMemberRecord(bool forced, const std::shared_ptr<GuildActivityQuest_GuildInfo>&) {
    if (GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>())
        manager->QueryMemberQuestInfo(forced, Bind(&GuildActivityQuestUIPanel::OnMemberRecord));
}

void GuildActivityQuestUIPanel::OnMemberRecord(const std::shared_ptr<GuildActivityQuest_MemberInfo>& member) {
    // A member without a current quest has nothing to recompute, but the page is still refreshed.
    if (member && member->NowQuest) RecomputeMemberQuest(*member->NowQuest);
    OnRecords();
}

// Needs both records; if either is absent the page keeps what it shows.
void GuildActivityQuestUIPanel::OnRecords() {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!manager || !manager->GuildActivityQuest_GuildInfo || !manager->GuildActivityQuest_MemberInfo) return;
    const auto& guild = *manager->GuildActivityQuest_GuildInfo;
    const auto& member = *manager->GuildActivityQuest_MemberInfo;
    // The order is fixed: guild quest, member quest, then the offers. With both current quests and
    // three offers the list has five entries, the offers at 2 to 4; without a member quest they
    // start at 1.
    _GuildActivityQuestDataList.clear();
    if (guild.NowQuest) _GuildActivityQuestDataList.push_back(guild.NowQuest);
    if (member.NowQuest) _GuildActivityQuestDataList.push_back(member.NowQuest);
    for (const auto& quest : guild.Quests)
        if (quest) _GuildActivityQuestDataList.push_back(quest);
    RefreshQuestInfo();
    RefreshMemberInfo();
    if (eng::ui::RecyclingList* list = QuestList.Get()) {
        // The count is set after the vector is rebuilt, since DisplayItem looks up its quest in
        // that vector by index.
        list->SetTotalCount(static_cast<int>(_GuildActivityQuestDataList.size()));
        list->RefillCells(0);
    }
}

void GuildActivityQuestUIPanel::RefreshRankData() {
    GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!manager) return;
    const double now = DeviceNow();
    // Each ranking has its own timer, so switching tabs does not use up the other tab's turn.
    if (_eRankType == eRankType::World) {
        const bool due = _NextRankingUpdataTime_World < now;
        if (due) _NextRankingUpdataTime_World = now + _UpdateCD;
        // The two steps share one reply: the first fills the list, the second looks up the
        // player's own guild for the separate row.
        manager->QueryGuildWorldRank(
            due, Bind(&GuildActivityQuestUIPanel::ShowWorldRanking).Then(&GuildActivityQuestUIPanel::QueryOwnGuildRow));
        return;
    }
    if (_NextRankingUpdataTime_Guild < now) _NextRankingUpdataTime_Guild = now + _UpdateCD;
    manager->QueryMemberGuildRank(true, Bind(&GuildActivityQuestUIPanel::ShowMemberRanking));
}

// The cells are filled by DisplayRank from the manager's held ranking, so only the size is needed
// here.
void GuildActivityQuestUIPanel::ShowRankCount(std::size_t count) {
    if (eng::ui::RecyclingList* list = RankList.Get()) {
        list->SetTotalCount(static_cast<int>(count));
        list->RefillCells(0);
    }
}

// The result tells the chained step whether there is a ranking. QueryOwnGuildRow reads MyRank
// without a null test of its own and depends on the false returned here.
bool GuildActivityQuestUIPanel::ShowWorldRanking(const std::shared_ptr<GuildActivityQuestGuildRankData>& ranking) {
    if (!ranking) return false;
    ShowRankCount(ranking->List.size());
    return true;
}

void GuildActivityQuestUIPanel::QueryOwnGuildRow(const std::shared_ptr<GuildActivityQuestGuildRankData>& ranking) {
    // Asks unforced, as only the guild's own record is wanted. The rank is bound now, because that
    // record's reply does not bring it.
    if (GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>())
        manager->QueryGuildQuestInfo(false, Bind(&GuildActivityQuestUIPanel::ShowOwnGuildRow, ranking->MyRank));
}

void GuildActivityQuestUIPanel::ShowOwnGuildRow(int rank, const std::shared_ptr<GuildActivityQuest_GuildInfo>& guild) {
    GuildActivityQuestRankItem* row = SelfGuildActivityQuestRankItem.Get();
    if (!guild || !row) return;
    // ShowMemberRanking may have switched this shared row off, so it is switched on again.
    row->gameObject().SetActive(true);
    row->SetData(guild);
    // The rank comes from the ranking's MyRank and is written after SetData, which leaves the rank
    // text alone for the held guild record.
    SetQuestText(row->RankText.Get(), std::to_string(rank));
}

// Fills the same separate row as the world ranking, but with the player's own member entry.
void GuildActivityQuestUIPanel::ShowMemberRanking(const std::shared_ptr<GuildActivityQuestMemberRankData>& ranking) {
    if (!ranking) return;
    ShowRankCount(ranking->List.size());
    GuildActivityQuestRankItem* row = SelfGuildActivityQuestRankItem.Get();
    if (!row) return;
    const std::string own = GuildPanel::OwnId();
    std::shared_ptr<GuildActivityQuest_MemberInfo> mine;
    // Null entries are passed over. The loop runs to the end, so the last entry with the player's
    // id would win.
    for (const auto& entry : ranking->List)
        if (entry && entry->AID == own) mine = entry;
    // A player not in the ranking gets no own row, rather than one still showing earlier data.
    row->gameObject().SetActive(mine != nullptr);
    if (mine) row->SetData(mine);
}

// Both toggles report a switch, one going off and one coming on. Only the one coming on changes
// the type and queries, so a switch refreshes once.
void GuildActivityQuestUIPanel::OnTab_GuildRank(bool isOn) {
    if (!isOn) return;
    _eRankType = eRankType::Guild;
    RefreshRankData();
}

void GuildActivityQuestUIPanel::OnTab_WorldRank(bool isOn) {
    if (!isOn) return;
    _eRankType = eRankType::World;
    RefreshRankData();
}

void GuildActivityQuestUIPanel::DisplayItem(eng::GameObject& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_GuildActivityQuestDataList.size())) return;
    auto* row = cell.GetComponent<GuildActivityQuestItem>();
    if (!row) return;
    // Cells are recycled, so the owner, data, click handler and mark are all set again on each
    // fill.
    row->GuildActivityQuestUIPanel = Self();
    row->SetData(_GuildActivityQuestDataList[static_cast<std::size_t>(index)]);
    row->onClick = Bind(&GuildActivityQuestUIPanel::OnQuestItemClick);
    // The mark is decided after SetData because it compares the quest the row now holds. The test
    // for a selection keeps an empty row from matching an empty selection.
    ShowPart(row->Select.Get(), _GuildActivityQuestData && row->GuildActivityQuestData == _GuildActivityQuestData);
}

// Reads the manager's held rankings, and tests the index against their present size because that
// may differ from the count the list was given.
void GuildActivityQuestUIPanel::DisplayRank(eng::GameObject& cell, int index) {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    auto* row = cell.GetComponent<GuildActivityQuestRankItem>();
    if (!manager || !row || index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (_eRankType == eRankType::World) {
        const auto& ranking = manager->GuildActivityQuestGuildRankData;
        if (ranking && at < ranking->List.size()) row->SetData(ranking->List[at]);
        return;
    }
    const auto& ranking = manager->GuildActivityQuestRankData;
    if (ranking && at < ranking->List.size()) row->SetData(ranking->List[at]);
}

// Only live cells need clearing; a cell filled later gets its mark from DisplayItem.
void GuildActivityQuestUIPanel::ClearSelectMarks() {
    eng::ui::RecyclingList* list = QuestList.Get();
    if (!list) return;
    for (eng::GameObject* cell : list->ActiveCells())
        if (auto* row = cell ? cell->GetComponent<GuildActivityQuestItem>() : nullptr)
            ShowPart(row->Select.Get(), false);
}

void GuildActivityQuestUIPanel::OnQuestItemClick(GuildActivityQuestItem& inItem) {
    _GuildActivityQuestData = inItem.GuildActivityQuestData;
    RefreshQuestInfo();
    // All marks are cleared before the clicked one is set; the other way round would wipe the new
    // mark.
    ClearSelectMarks();
    ShowPart(inItem.Select.Get(), true);
    ShowPart(InfoObject.Get(), true);
}

// Also runs from OnRecords, where there may be no selection; it then leaves the details untouched.
void GuildActivityQuestUIPanel::RefreshQuestInfo() {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    const auto& quest = _GuildActivityQuestData;
    if (!quest || !manager || !manager->GuildActivityQuest_GuildInfo || !manager->GuildActivityQuest_MemberInfo) return;
    const auto row = quest->StaticRow();
    const auto questRow = quest->QuestRow();
    SetQuestText(QuestInfoText.Get(), questRow ? LocalizationText::Get(questRow->Info) : std::string());
    const int score = row ? row->Score : 0;
    SetQuestText(GuildAddScore.Get(), "+" + std::to_string(row ? row->GuildScore : 0));
    SetQuestText(MemberAddScore.Get(), "+" + std::to_string(score));
    // A quest that gives the member no score hides this part instead of showing "+0".
    ShowPart(MemberAddScoreObject.Get(), score != 0);

    const int target = Target(*quest);
    const int value = quest->QuestData ? quest->QuestData->Value : 0;
    const bool guildQuest = IsGuildQuest(quest.get());
    // The three cases exclude each other: guild quest, member quest, or on offer. A guild quest
    // shows progress but none of the five buttons below.
    const bool memberQuest = !guildQuest && IsMemberQuest(quest.get());
    const bool offered = !guildQuest && !memberQuest;
    // An offered quest reads as not started, whatever value its record holds.
    ShowProgress(ProgressText.Get(), ProgressImage.Get(), offered ? 0 : value, target);
    ShowPart(GetQuestButton.Get(), offered);
    ShowPart(ResetQuestButton.Get(), offered);
    ShowPart(ReceiveQuestButton.Get(), memberQuest);
    ShowPart(GiveUpQuestButton.Get(), memberQuest);
    // Shown on top of the receive and give-up buttons until the target is met: at 3 of 5 all three
    // are on, at 5 of 5 this one goes.
    ShowPart(NotFinishButton.Get(), memberQuest && value < target);

    if (Game::ItemListUIControl* items = ItemListUIControl.Get()) {
        const AccountData* data = AccountRecord();
        // Without a quest row or an account the lookup is still made, with empty strings, so the
        // items of the previous selection are replaced.
        items->SetItems(DropManagerStaticData::GetShowItemDrops(questRow ? questRow->Drop : std::string(),
                                                                data ? data->VersionControlInfo : std::string()));
    }
}

// Independent of the selection. With 2 quests counted and a limit of 5 the count reads "2/5".
void GuildActivityQuestUIPanel::RefreshMemberInfo() {
    const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!manager || !manager->GuildActivityQuest_GuildInfo || !manager->GuildActivityQuest_MemberInfo) return;
    const auto& member = *manager->GuildActivityQuest_MemberInfo;
    SetQuestText(QuestCountText.Get(), std::to_string(member.QuestCount) + "/" +
                                           std::to_string(PublicVariableStaticData::GuildActivityQuestCount()));
    SetQuestText(GuildScore.Get(), std::to_string(manager->GuildActivityQuest_GuildInfo->Score));
    SetQuestText(MemberScore.Get(), std::to_string(member.Score));
}

void GuildActivityQuestUIPanel::ShowBox(const std::string& inText) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), inText);
}

void GuildActivityQuestUIPanel::OnGetQuest() {
    GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!_GuildActivityQuestData || !manager || !manager->GuildActivityQuest_MemberInfo) return;
    const auto& member = *manager->GuildActivityQuest_MemberInfo;
    // Tested before the limit, so a member who has a quest and has also reached the limit is told
    // about the quest.
    if (member.NowQuest) {
        ShowBox(LocalizationText::Get("UI_GuildActivityQuest_HasQuest"));
        return;
    }
    // Reaching the limit is enough to refuse: with a limit of 5, a count of 4 may take another and
    // 5 may not.
    if (member.QuestCount >= PublicVariableStaticData::GuildActivityQuestCount()) {
        ShowBox(LocalizationText::Get("UI_GuildActivityQuest_TimesLimit"));
        return;
    }
    manager->MemberGetQeust(_GuildActivityQuestData->StaticID, Bind(&GuildActivityQuestUIPanel::OnQuestChanged));
}

void GuildActivityQuestUIPanel::OnResetQuest() {
    GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!_GuildActivityQuestData || !manager) return;
    const auto row = _GuildActivityQuestData->StaticRow();
    const auto guild = GuildPanel::GuildData();
    const bool leaders = guild && guild->IsLeaders(GuildPanel::OwnId());
    // Levels from the limit upwards are reserved for leaders. With a limit of 3, anyone may reset
    // a level 2 quest, but a level 3 one needs IsLeaders to accept the player's id.
    if (row && row->Level >= PublicVariableStaticData::LeaderResetQuestLv() && !leaders) {
        ShowBox(NotLeaderText);
        return;
    }
    manager->ResetQeust(_GuildActivityQuestData->StaticID, Bind(&GuildActivityQuestUIPanel::OnQuestChanged));
}

// Common reply to taking and resetting a quest. The details are hidden, as the quest they describe
// has just changed.
void GuildActivityQuestUIPanel::OnQuestChanged() {
    SetData();
    ShowPart(InfoObject.Get(), false);
}

void GuildActivityQuestUIPanel::OnGiveUpQuest() {
    GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    if (!_GuildActivityQuestData || !manager) return;
    if (!manager->GuildActivityQuest_MemberInfo || !manager->GuildActivityQuest_MemberInfo->NowQuest) {
        ShowBox(NoQuestText);
        return;
    }
    // Looks at the selected quest, while the test above looks at the member's current one.
    if (_GuildActivityQuestData->QuestData && _GuildActivityQuestData->QuestData->IsComplated()) {
        ShowBox(CompletedText);
        return;
    }
    manager->GiveUpQuest(Bind(&GuildActivityQuestUIPanel::SetData));
}

void GuildActivityQuestUIPanel::OnReceiveQuest() {
    GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
    // Returns without a message; a quest that cannot be received yet simply does not react.
    if (!_GuildActivityQuestData || !manager || !_GuildActivityQuestData->QuestData ||
        !_GuildActivityQuestData->QuestData->IsCanReceieve())
        return;
    const auto row = _GuildActivityQuestData->StaticRow();
    // Read and bound before the request, because the reply message needs the score and the
    // selection may have moved on by then.
    const int guildScore = row ? row->GuildScore : 0;
    manager->ResolveQuest(Bind(&GuildActivityQuestUIPanel::OnQuestResolved, guildScore));
}

void GuildActivityQuestUIPanel::OnQuestResolved(int guildScore,
                                                const std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>& items) {
    // Null and empty lists both end here, leaving the selection and the details as they are.
    if (!items || items->empty()) return;
    OpenScreen(PetRewardScreen,
               {.message = "+" + LocalizationText::Get("UI_Guld_ActivityQuest_GuldScore") + std::to_string(guildScore),
                .items = *items,
                .onClose = [] {}});
    // Dropped before SetData, so that the refresh in OnRecords finds no selection and does not
    // fill in the received quest's details again.
    _GuildActivityQuestData.reset();
    ShowPart(InfoObject.Get(), false);
    SetData();
}

void GuildActivityQuestUIPanel::OnShowReward() {
    const bool world = _eRankType != eRankType::Guild;
    // Handed over as a function, so the rank is looked up when the screen calls it. The tab is
    // captured by value and stays as it was at the click; -1 stands for no manager.
    auto rank = [world] {
        const GuildActivityQuestManager* manager = Manager<GuildActivityQuestManager>();
        return manager ? manager->RewardRank(world) : -1;
    };
    OpenScreen(GuildQuestRewardsScreen, {.world = world, .rank = std::move(rank)});
}

} // namespace Game
