/*
 * Runs the guild activity quest page: it lists the quests, shows the tapped one in detail, sends
 * the player's actions on it and shows a ranking. OnEnable leads to SetData, which asks for the
 * guild record, then the member record, and draws both in OnRecords; the ranking loads beside
 * them. The take, reset, give-up and hand-in buttons check what they can here, call
 * GuildActivityQuestManager and come back to SetData. The page keeps its own quest list and
 * selection, while the records and rankings stay in the manager. Callbacks hold the page as a Ref
 * and stop when it is gone.
 */
#include "guilds/GuildActivityQuestUIPanel.h"

#include <cstdio>
#include <string>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/KingRewardInfoPanel.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Time.h"
#include "engine/ui/ToggleGroup.h"
#include "guilds/GuildActivityQuestItem.h"
#include "guilds/GuildActivityQuestManager.h"
#include "guilds/GuildActivityQuestRankItem.h"
#include "guilds/GuildPanel.h"
#include "guilds/data/GuildActivityQuestData.h"
#include "guilds/data/GuildActivityQuestGuildRankData.h"
#include "guilds/data/GuildActivityQuestMemberRankData.h"
#include "guilds/data/GuildActivityQuestStaticData.h"
#include "guilds/data/GuildActivityQuest_GuildInfo.h"
#include "guilds/data/GuildActivityQuest_MemberInfo.h"
#include "guilds/data/GuildData.h"
#include "items/ItemListUIControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "pets/PetRewardUIControl.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(GuildActivityQuestUIPanel, ENG_FIELD(_UpdateCD),
                  ENG_LISTED_FIELDS(GC_GUILD_ACTIVITY_QUEST_UI_PANEL_FIELDS))

namespace {

void SetText(eng::ui::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The page's objects may be unset in a layout, so this and SetText skip a null one.
void ShowPart(eng::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

double DeviceNow() {
    return eng::Time::realtimeSinceStartup();
}

AccountData* Data() {
    AccountManager* account = GameControl::HeldAccountManager();
    return account ? account->AccountData.get() : nullptr;
}

// The two ranking tabs share their parent's group when it has one; the member ranking is the first shown.
void GroupTabs(eng::ui::Toggle* guild, eng::ui::Toggle* world) {
    for (eng::ui::Toggle* tab : {guild, world}) {
        eng::GameObject* parent = tab ? tab->gameObject().parent() : nullptr;
        // A tab whose parent has no group keeps the group it has.
        if (auto* group = parent ? parent->GetComponent<eng::ui::ToggleGroup>() : nullptr) tab->SetGroup(group);
    }
    // Set without notifying, so picking the first tab sends no ranking request; the first load is
    // left to SetData.
    if (guild) guild->SetIsOnWithoutNotify(true);
}

std::string TwoDigits(int value) {
    char buffer[16];
    // 7 gives "07", 123 stays "123" and a negative value gives "00".
    std::snprintf(buffer, sizeof buffer, "%02d", value < 0 ? 0 : value);
    return buffer;
}

} // namespace

GuildActivityQuestManager* GuildActivityQuestUIPanel::Manager() {
    AccountManager* account = GameControl::HeldAccountManager();
    // Looked up anew on each use and null while no account is held, so callers test it each time,
    // also inside callbacks.
    return account ? account->GuildActivityQuestManager.get() : nullptr;
}

bool GuildActivityQuestUIPanel::IsActivityOpen() {
    AccountManager* account = GameControl::HeldAccountManager();
    if (!account || !account->ActivityManager) return false;
    return account->ActivityManager->ActivityGroupSettingContainer.CheckActivity(
        ActivityStaticData::GuildQuestActivityStaticData());
}

bool GuildActivityQuestUIPanel::IsGuildQuest(const GuildActivityQuestData* inQuest) {
    const GuildActivityQuestManager* manager = Manager();
    // Compares the objects themselves, not their StaticID: a quest on offer with the same id as
    // the guild's current quest is not taken for it.
    return inQuest && manager && manager->GuildActivityQuest_GuildInfo &&
           manager->GuildActivityQuest_GuildInfo->NowQuest.get() == inQuest;
}

bool GuildActivityQuestUIPanel::IsMemberQuest(const GuildActivityQuestData* inQuest) {
    const GuildActivityQuestManager* manager = Manager();
    return inQuest && manager && manager->GuildActivityQuest_MemberInfo &&
           manager->GuildActivityQuest_MemberInfo->NowQuest.get() == inQuest;
}

int GuildActivityQuestUIPanel::Target(const GuildActivityQuestData& inQuest) {
    const auto row = inQuest.QuestRow();
    // A quest without a table row gets target 0, which ShowProgress accepts.
    return row ? row->Target() : 0;
}

void GuildActivityQuestUIPanel::ShowProgress(eng::ui::Text* inText, eng::ui::Image* inFill, int inValue, int inTarget) {
    SetText(inText, std::to_string(inValue) + "/" + std::to_string(inTarget));
    // A target of 0 would divide by zero, so the bar is left empty. The casts keep the fraction: 3
    // of 4 shows "3/4" and fills 0.75, where whole numbers would give 0.
    if (inFill)
        inFill->SetFillAmount(inTarget == 0 ? 0.0f : static_cast<float>(inValue) / static_cast<float>(inTarget));
}

void GuildActivityQuestUIPanel::RecomputeMemberQuest(GuildActivityQuestData& inQuest) {
    AccountData* data = Data();
    // Works on the progress record inside the held member quest, so the page and the manager see
    // the same result.
    if (data && inQuest.QuestData) QuestManager::ProcessNonSaveQuestData(*inQuest.QuestData, *data);
}

void GuildActivityQuestUIPanel::OnAwake() {
    // The waits start out as run down, so the first refresh counts as due once the clock has moved
    // on. Even before that, an unforced query still asks the server when nothing is held.
    const double now = DeviceNow();
    _NextGuildInfoUpdataTime = now;
    _NextRankingUpdataTime_Guild = now;
    _NextRankingUpdataTime_World = now;
    ListCells(QuestList.Get(), QuestItem.Get(), &GuildActivityQuestUIPanel::DisplayItem);
    ListCells(RankList.Get(), RankItem.Get(), &GuildActivityQuestUIPanel::DisplayRank);
    Listen(GetQuestButton, &GuildActivityQuestUIPanel::OnGetQuest);
    Listen(ResetQuestButton, &GuildActivityQuestUIPanel::OnResetQuest);
    Listen(ReceiveQuestButton, &GuildActivityQuestUIPanel::OnReceiveQuest);
    Listen(GiveUpQuestButton, &GuildActivityQuestUIPanel::OnGiveUpQuest);
    Listen(ShowRewardButton, &GuildActivityQuestUIPanel::OnShowReward);
    // Runs before the tabs get their listeners below, so setting up the group can't reach the tab
    // handlers.
    GroupTabs(GuildRankToggle.Get(), WorldRankToggle.Get());
    Listen(GuildRankToggle, &GuildActivityQuestUIPanel::OnTab_GuildRank);
    Listen(WorldRankToggle, &GuildActivityQuestUIPanel::OnTab_WorldRank);
}

void GuildActivityQuestUIPanel::OnEnable() {
    // The page closes itself on a day without the activity, before any request is sent.
    if (!IsActivityOpen()) {
        gameObject().SetActive(false);
        return;
    }
    ShowPart(InfoObject.Get(), false);
    // Drops the selection of the last showing along with its detail part and marks, so the page
    // opens with no quest chosen.
    _GuildActivityQuestData.reset();
    ClearSelectMarks();
    SetData();
}

void GuildActivityQuestUIPanel::Update() {
    const GuildActivityQuestManager* manager = Manager();
    AccountManager* account = GameControl::HeldAccountManager();
    // Nothing is checked or counted down until the first guild record has arrived.
    if (!manager || !manager->GuildActivityQuest_GuildInfo || !account || !account->ActivityManager) return;
    if (!IsActivityOpen()) {
        gameObject().SetActive(false);
        return;
    }
    const eng::DateTime now = TimeHelper::NowTime();
    // MinValue stands for an end not worked out yet. The container gives the time left, so it is
    // added to now once and kept as a fixed end: at 10:00 with two hours left, the end is 12:00.
    // The text is first written on the next frame. Without an activity row the end is now and the
    // countdown shows zero.
    if (_EndTime == eng::DateTime::MinValue) {
        const auto row = ActivityStaticData::GuildQuestActivityStaticData();
        _EndTime = now + (row ? account->ActivityManager->ActivityGroupSettingContainer.GetEndTimeSpan(*row)
                              : eng::TimeSpan());
        return;
    }
    eng::TimeSpan left = _EndTime - now;
    // Held at zero once the end has passed, so the text stays at 0:00:00:00 and shows no negative
    // days.
    if (left.ticks < 0) left = eng::TimeSpan();
    // The days are unpadded and the other parts have two digits: 1 day, 2 hours, 3 minutes and 4
    // seconds show as "1:02:03:04".
    SetText(TimeText.Get(), std::to_string(left.Days()) + ":" + TwoDigits(left.Hours()) + ":" +
                                TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds()));
}

void GuildActivityQuestUIPanel::SetData() {
    GuildActivityQuestManager* manager = Manager();
    if (!manager) return;
    const double now = DeviceNow();
    // Limits how often the records are forced from the server. With _UpdateCD at 60 and a forced
    // query at 100, the next is forced after 160; calls in between accept the held copies.
    const bool due = _NextGuildInfoUpdataTime < now;
    // The wait starts when the query is sent, not when it is answered, so a second call during the
    // request is not forced as well.
    if (due) _NextGuildInfoUpdataTime = now + _UpdateCD;
    auto self = Self();
    // The member query starts from the guild query's callback, so both answers are in before the
    // page draws. The guild argument is ignored because OnRecords reads the held record, which is
    // still there after a failed refresh.
    manager->QueryGuildQuestInfo(due, [self, due](std::shared_ptr<GuildActivityQuest_GuildInfo>) {
        GuildActivityQuestManager* held = Manager();
        if (!self.Get() || !held) return;
        held->QueryMemberQuestInfo(due, [self](std::shared_ptr<GuildActivityQuest_MemberInfo> member) {
            GuildActivityQuestUIPanel* page = self.Get();
            if (!page) return;
            // Done before OnRecords, so the progress it draws is the recomputed one. A failed
            // query gives null here and skips the step.
            if (member && member->NowQuest) RecomputeMemberQuest(*member->NowQuest);
            page->OnRecords();
        });
    });
    // Doesn't wait for the two record queries; the ranking fills in whenever its own reply comes.
    RefreshRankData();
}

void GuildActivityQuestUIPanel::OnRecords() {
    const GuildActivityQuestManager* manager = Manager();
    // Both records are needed, since the list and the detail part mix the guild's and the player's
    // quests.
    if (!manager || !manager->GuildActivityQuest_GuildInfo || !manager->GuildActivityQuest_MemberInfo) return;
    const auto& guild = *manager->GuildActivityQuest_GuildInfo;
    const auto& member = *manager->GuildActivityQuest_MemberInfo;
    // Rebuilt in a fixed order: the guild's current quest, the player's, then those on offer. With
    // both current quests and three on offer the list has five cells. Null entries are left out,
    // so a cell index is an index into this list.
    _GuildActivityQuestDataList.clear();
    if (guild.NowQuest) _GuildActivityQuestDataList.push_back(guild.NowQuest);
    if (member.NowQuest) _GuildActivityQuestDataList.push_back(member.NowQuest);
    for (const auto& quest : guild.Quests)
        if (quest) _GuildActivityQuestDataList.push_back(quest);
    RefreshQuestInfo();
    RefreshMemberInfo();
    if (eng::ui::RecyclingList* list = QuestList.Get()) {
        // The count is set after the list is rebuilt, because DisplayItem reads the list by index
        // as the cells are filled.
        list->SetTotalCount(static_cast<int>(_GuildActivityQuestDataList.size()));
        list->RefillCells(0);
    }
}

void GuildActivityQuestUIPanel::RefreshRankData() {
    GuildActivityQuestManager* manager = Manager();
    if (!manager) return;
    const double now = DeviceNow();
    auto self = Self();
    if (_eRankType == eRankType::World) {
        const bool due = _NextRankingUpdataTime_World < now;
        if (due) _NextRankingUpdataTime_World = now + _UpdateCD;
        manager->QueryGuildWorldRank(due, [self](std::shared_ptr<GuildActivityQuestGuildRankData> ranking) {
            GuildActivityQuestUIPanel* page = self.Get();
            GuildActivityQuestManager* held = Manager();
            // A failed query leaves the cells as they were drawn last.
            if (!page || !ranking || !held) return;
            if (eng::ui::RecyclingList* list = page->RankList.Get()) {
                list->SetTotalCount(static_cast<int>(ranking->List.size()));
                list->RefillCells(0);
            }
            // Unforced, so a guild record already held answers without another request. It
            // supplies the page's own row below the condition that the page still exists.
            held->QueryGuildQuestInfo(false, [self, ranking](std::shared_ptr<GuildActivityQuest_GuildInfo> guild) {
                GuildActivityQuestUIPanel* again = self.Get();
                if (!again || !guild) return;
                if (GuildActivityQuestRankItem* row = again->SelfGuildActivityQuestRankItem.Get()) {
                    row->gameObject().SetActive(true);
                    row->SetData(guild);
                    // Written after SetData, so the place given by the ranking is the text that
                    // stays.
                    SetText(row->RankText.Get(), std::to_string(ranking->MyRank));
                }
            });
        });
        return;
    }
    if (_NextRankingUpdataTime_Guild < now) _NextRankingUpdataTime_Guild = now + _UpdateCD;
    manager->QueryMemberGuildRank(true, [self](std::shared_ptr<GuildActivityQuestMemberRankData> ranking) {
        GuildActivityQuestUIPanel* page = self.Get();
        if (!page || !ranking) return;
        if (eng::ui::RecyclingList* list = page->RankList.Get()) {
            list->SetTotalCount(static_cast<int>(ranking->List.size()));
            list->RefillCells(0);
        }
        GuildActivityQuestRankItem* row = page->SelfGuildActivityQuestRankItem.Get();
        if (!row) return;
        // The reply has no separate entry for the player, so the own row is found by account id
        // among the ranked members.
        const std::string own = GuildPanel::OwnId();
        std::shared_ptr<GuildActivityQuest_MemberInfo> mine;
        for (const auto& entry : ranking->List)
            if (entry && entry->AID == own) mine = entry;
        // A player who is not in the ranking gets no own row, rather than one left over from
        // earlier data.
        row->gameObject().SetActive(mine != nullptr);
        if (mine) row->SetData(mine);
    });
}

void GuildActivityQuestUIPanel::OnTab_GuildRank(bool isOn) {
    // The listener also runs for the tab being switched off; without this test one tap would
    // refresh twice.
    if (!isOn) return;
    // Set before the refresh, because RefreshRankData and DisplayRank both choose their ranking by
    // it.
    _eRankType = eRankType::Guild;
    RefreshRankData();
}

void GuildActivityQuestUIPanel::OnTab_WorldRank(bool isOn) {
    if (!isOn) return;
    _eRankType = eRankType::World;
    RefreshRankData();
}

void GuildActivityQuestUIPanel::DisplayItem(eng::GameObject& cell, int index) {
    // An index outside the list leaves the cell as it is.
    if (index < 0 || index >= static_cast<int>(_GuildActivityQuestDataList.size())) return;
    auto* row = cell.GetComponent<GuildActivityQuestItem>();
    if (!row) return;
    row->GuildActivityQuestUIPanel = Self();
    row->SetData(_GuildActivityQuestDataList[static_cast<std::size_t>(index)]);
    auto self = Self();
    // Cells are reused, so the handler is set again on each fill. It gets the tapped row as its
    // argument and reads the quest from there.
    row->onClick = [self](GuildActivityQuestItem& tapped) {
        if (GuildActivityQuestUIPanel* page = self.Get()) page->OnQuestItemClick(tapped);
    };
    // Set on each fill, on or off, because a reused cell would otherwise carry its mark over to
    // another quest.
    ShowPart(row->Select.Get(), _GuildActivityQuestData && row->GuildActivityQuestData == _GuildActivityQuestData);
}

void GuildActivityQuestUIPanel::DisplayRank(eng::GameObject& cell, int index) {
    const GuildActivityQuestManager* manager = Manager();
    auto* row = cell.GetComponent<GuildActivityQuestRankItem>();
    if (!manager || !row || index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Reads the manager's held ranking for the current tab, as the page keeps no copy. The size is
    // checked here since the cells and the held ranking can differ in length.
    if (_eRankType == eRankType::World) {
        const auto& ranking = manager->GuildActivityQuestGuildRankData;
        if (ranking && at < ranking->List.size()) row->SetData(ranking->List[at]);
        return;
    }
    const auto& ranking = manager->GuildActivityQuestRankData;
    if (ranking && at < ranking->List.size()) row->SetData(ranking->List[at]);
}

void GuildActivityQuestUIPanel::ClearSelectMarks() {
    eng::ui::RecyclingList* list = QuestList.Get();
    if (!list) return;
    // Cells out of view need no clearing: DisplayItem sets their mark when they are filled again.
    for (eng::GameObject* cell : list->ActiveCells())
        if (auto* row = cell ? cell->GetComponent<GuildActivityQuestItem>() : nullptr)
            ShowPart(row->Select.Get(), false);
}

void GuildActivityQuestUIPanel::OnQuestItemClick(GuildActivityQuestItem& inItem) {
    // Stored first, because RefreshQuestInfo draws whatever is selected.
    _GuildActivityQuestData = inItem.GuildActivityQuestData;
    RefreshQuestInfo();
    // All marks are cleared before the tapped one is set; the other order would wipe the new mark
    // as well.
    ClearSelectMarks();
    ShowPart(inItem.Select.Get(), true);
    ShowPart(InfoObject.Get(), true);
}

void GuildActivityQuestUIPanel::RefreshQuestInfo() {
    const GuildActivityQuestManager* manager = Manager();
    const auto& quest = _GuildActivityQuestData;
    // Without a selection the detail part keeps its last content; the callers decide whether it is
    // visible.
    if (!quest || !manager || !manager->GuildActivityQuest_GuildInfo || !manager->GuildActivityQuest_MemberInfo) return;
    const auto row = quest->StaticRow();
    const auto questRow = quest->QuestRow();
    SetText(QuestInfoText.Get(), questRow ? LocalizationText::Get(questRow->Info) : std::string());
    const int score = row ? row->Score : 0;
    SetText(GuildAddScore.Get(), "+" + std::to_string(row ? row->GuildScore : 0));
    SetText(MemberAddScore.Get(), "+" + std::to_string(score));
    // The member score part is hidden when the quest gives the player no score.
    ShowPart(MemberAddScoreObject.Get(), score != 0);

    const int target = Target(*quest);
    const int value = quest->QuestData ? quest->QuestData->Value : 0;
    // A quest is the guild's, the player's or on offer, tested in that order, so just one of the
    // three flags is true.
    const bool guildQuest = IsGuildQuest(quest.get());
    const bool memberQuest = !guildQuest && IsMemberQuest(quest.get());
    const bool offered = !guildQuest && !memberQuest;
    // A quest on offer shows 0 of its target, whatever its progress record says.
    ShowProgress(ProgressText.Get(), ProgressImage.Get(), offered ? 0 : value, target);
    // An offered quest can be taken or reset and the player's own handed in or given up; the
    // guild's current quest shows none of these buttons.
    ShowPart(GetQuestButton.Get(), offered);
    ShowPart(ResetQuestButton.Get(), offered);
    ShowPart(ReceiveQuestButton.Get(), memberQuest);
    ShowPart(GiveUpQuestButton.Get(), memberQuest);
    // Shown on top of the hand-in button while the goal is not reached: at 3 of 5 it is visible,
    // at 5 of 5 it is hidden.
    ShowPart(NotFinishButton.Get(), memberQuest && value < target);

    if (Game::ItemListUIControl* items = ItemListUIControl.Get()) {
        const AccountData* data = Data();
        // A missing quest row or account passes an empty string, so the item list is still set
        // again and doesn't keep the last quest's rewards.
        items->SetItems(DropManagerStaticData::GetShowItemDrops(questRow ? questRow->Drop : std::string(),
                                                                data ? data->VersionControlInfo : std::string()));
    }
}

void GuildActivityQuestUIPanel::RefreshMemberInfo() {
    const GuildActivityQuestManager* manager = Manager();
    if (!manager || !manager->GuildActivityQuest_GuildInfo || !manager->GuildActivityQuest_MemberInfo) return;
    const auto& member = *manager->GuildActivityQuest_MemberInfo;
    // Quests counted against the limit, such as "2/5".
    SetText(QuestCountText.Get(), std::to_string(member.QuestCount) + "/" +
                                      std::to_string(PublicVariableStaticData::GuildActivityQuestCount()));
    SetText(GuildScore.Get(), std::to_string(manager->GuildActivityQuest_GuildInfo->Score));
    SetText(MemberScore.Get(), std::to_string(member.Score));
}

void GuildActivityQuestUIPanel::ShowBox(const std::string& inText) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), inText);
}

void GuildActivityQuestUIPanel::OnGetQuest() {
    GuildActivityQuestManager* manager = Manager();
    // Missing data ends the press silently; the two refusals below tell the player why.
    if (!_GuildActivityQuestData || !manager || !manager->GuildActivityQuest_MemberInfo) return;
    const auto& member = *manager->GuildActivityQuest_MemberInfo;
    if (member.NowQuest) {
        ShowBox(LocalizationText::Get("UI_GuildActivityQuest_HasQuest"));
        return;
    }
    // Reaching the limit is enough to refuse: with a limit of 5, a count of 5 stops here and no
    // request is sent.
    if (member.QuestCount >= PublicVariableStaticData::GuildActivityQuestCount()) {
        ShowBox(LocalizationText::Get("UI_GuildActivityQuest_TimesLimit"));
        return;
    }
    manager->MemberGetQeust(_GuildActivityQuestData->StaticID, [self = Self()] {
        if (GuildActivityQuestUIPanel* page = self.Get()) {
            // The manager has stored the new records by now, so SetData shows them even when its
            // own query is not due and is answered from the held copies. This also runs after a
            // failure.
            page->SetData();
            ShowPart(page->InfoObject.Get(), false);
        }
    });
}

void GuildActivityQuestUIPanel::OnResetQuest() {
    GuildActivityQuestManager* manager = Manager();
    if (!_GuildActivityQuestData || !manager) return;
    const auto row = _GuildActivityQuestData->StaticRow();
    const auto guild = GuildPanel::GuildData();
    const bool leaders = guild && guild->IsLeaders(GuildPanel::OwnId());
    // The level decides who may reset: with LeaderResetQuestLv at 3, any member can reset a level
    // 2 quest, but level 3 needs a leader. Without a table row the level is unknown and the
    // request goes out.
    if (row && row->Level >= PublicVariableStaticData::LeaderResetQuestLv() && !leaders) {
        ShowBox(NotLeaderText);
        return;
    }
    manager->ResetQeust(_GuildActivityQuestData->StaticID, [self = Self()] {
        if (GuildActivityQuestUIPanel* page = self.Get()) {
            page->SetData();
            ShowPart(page->InfoObject.Get(), false);
        }
    });
}

void GuildActivityQuestUIPanel::OnGiveUpQuest() {
    GuildActivityQuestManager* manager = Manager();
    if (!_GuildActivityQuestData || !manager) return;
    // The held member record decides whether there is a quest to give up, not the selection.
    if (!manager->GuildActivityQuest_MemberInfo || !manager->GuildActivityQuest_MemberInfo->NowQuest) {
        ShowBox(NoQuestText);
        return;
    }
    // A completed quest is refused here, before any request is sent.
    if (_GuildActivityQuestData->QuestData && _GuildActivityQuestData->QuestData->IsComplated()) {
        ShowBox(CompletedText);
        return;
    }
    manager->GiveUpQuest([self = Self()] {
        if (GuildActivityQuestUIPanel* page = self.Get()) page->SetData();
    });
}

void GuildActivityQuestUIPanel::OnReceiveQuest() {
    GuildActivityQuestManager* manager = Manager();
    // A quest that is not ready to be handed in ends the press without a message.
    if (!_GuildActivityQuestData || !manager || !_GuildActivityQuestData->QuestData ||
        !_GuildActivityQuestData->QuestData->IsCanReceieve())
        return;
    const auto row = _GuildActivityQuestData->StaticRow();
    // Copied now, because the reply comes later and the selection may have changed by then.
    const int guildScore = row ? row->GuildScore : 0;
    manager->ResolveQuest([self = Self(), guildScore](std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> items) {
        GuildActivityQuestUIPanel* page = self.Get();
        if (!page || !items || items->empty()) return;
        // ResolveQuest has already merged these items into the bag, so the window just shows them,
        // with the guild score in its title.
        PetRewardUIControl::ShowPanel(
            "+" + LocalizationText::Get("UI_Guld_ActivityQuest_GuldScore") + std::to_string(guildScore), *items,
            std::string(), [] {}, false);
        // Dropped before SetData, so the redraw finds no selection and leaves the hidden detail
        // part alone.
        page->_GuildActivityQuestData.reset();
        ShowPart(page->InfoObject.Get(), false);
        page->SetData();
    });
}

void GuildActivityQuestUIPanel::OnShowReward() {
    // The current tab picks the reward list: the member ranking's or the world ranking's.
    KingRewardInfoPanel::ShowPanel(_eRankType == eRankType::Guild
                                       ? KingRewardInfoPanel::ERewardType::GulidQuestRank_Guild
                                       : KingRewardInfoPanel::ERewardType::GulidQuestRank_World,
                                   [](KingRewardInfoPanel*) {});
}

} // namespace Game
