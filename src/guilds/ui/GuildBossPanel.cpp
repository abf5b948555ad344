/*
 * Draws the guild boss race and its boss rows from the race held in the account's guild boss
 * container. QueryServerData either asks the server or, while the shared time gate is shut, uses
 * the held race; both ways lead through DisplayBossInfo and SetSelectGuildBossData to Redraw,
 * which ends by rebuilding the ranking. The ranking cells read RankDataList by index and take
 * their side from the selection, so the two have to change together. The room buttons run the
 * entry checks first and act in the callback.
 */
#include "guilds/ui/GuildBossPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/data/Screens.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "guilds/GuildBossManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/MatchRoomControl.h"
#include "social/data/RankData.h"
#include "social/ui/widgets/RankItemUI.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossPanel, ENG_LISTED_FIELDS(GC_GUILD_BOSS_PANEL_FIELDS))
ENG_RECORD_DEFINE(GuildBossInfoUI, ENG_LISTED_FIELDS(GC_GUILD_BOSS_INFO_UI_FIELDS))

namespace {

// Looked up anew on each call, so the caller sees the container the manager holds now. Null
// without a manager, so callers have to test it.
std::shared_ptr<GuildBossContainer> HeldContainer() {
    GuildBossManager* bosses = GuildBossPanel::Manager<GuildBossManager>();
    return bosses ? bosses->GuildBossContainer() : nullptr;
}

std::string VersionInfo() {
    const AccountData* data = GuildBossPanel::AccountRecord();
    return data ? data->VersionControlInfo : std::string();
}

std::string SceneName(const GuildBossInfo& inInfo) {
    const auto scene = inInfo.SceneStaticData();
    return scene ? scene->SceneName() : std::string();
}

// HP left as a fraction for sliders and fill bars: 250 of 1000 gives 0.25. A maximum of 0 gives 0
// rather than a division by zero. It divides in double because a float keeps only about seven
// digits of a 64-bit HP.
float HPShare(const GuildBossInfo& inInfo) {
    const std::int64_t max = inInfo.BossMaxHP();
    return max == 0 ? 0.0f : static_cast<float>(static_cast<double>(inInfo.NowHP()) / static_cast<double>(max));
}

void Show(eng::Component* inControl, bool inShown) {
    if (inControl) inControl->gameObject().SetActive(inShown);
}

void ShowDrops(ItemListUIControl* inList, const std::string& inDrop) {
    if (inList) inList->SetItems(DropManagerStaticData::GetShowItemDrops(inDrop, VersionInfo()));
}

// The room checks of the selected boss scene, then the step.
void AfterEntryChecks(const std::shared_ptr<GuildBossData>& inRace,
                      std::function<void(std::shared_ptr<SceneStaticData>)> inThen) {
    // Without a selected race, its Info or a scene row the press does nothing. The lambda holds
    // the scene by shared pointer, so it lives until the check answers, and the step runs only on
    // a pass.
    const auto scene = inRace && inRace->Info ? inRace->Info->SceneStaticData() : nullptr;
    if (!scene) return;
    ClientServices::Current().Get<StageEntry>().CheckLimit(scene, "", 1, [scene, then = std::move(inThen)](bool pass) {
        if (pass) then(scene);
    });
}

} // namespace

void GuildBossPanel::SetNextQueryTime() {
    // The gate is static, so a push from outside the page holds back its queries too: pushed at
    // 100 s, it opens at 130 s.
    NextQueryTime = static_cast<float>(eng::Time::time()) + QueryInterval;
}

// The own part of both scores: 300 against 100 gives 0.75. When the sum is not positive there is
// no ratio to take; 0 against 0 gives an empty bar, and an own score of at least 1 a full one.
float GuildBossPanel::ScoreShare(std::int64_t inOwn, std::int64_t inEnemy) {
    if (inOwn + inEnemy > 0)
        return static_cast<float>(static_cast<double>(inOwn) / static_cast<double>(inOwn + inEnemy));
    return inOwn >= 1 ? 1.0f : 0.0f;
}

void GuildBossPanel::OnAwake() {
    // The cells are wired before QueryServerData below, because with the gate shut that call
    // redraws at once and fills the list.
    if (RankingScrollView) ListCells(RankingScrollView.Get(), RankingCell.Get(), &GuildBossPanel::DisplayRankingItem);
    Listen(CreateRoomButton, &GuildBossPanel::OnCreateRoom);
    Listen(EnterSceneButton, &GuildBossPanel::OnEnterScene);
    Listen(OnTimeRewardButton, &GuildBossPanel::OnReward, true);
    Listen(RewardButton, &GuildBossPanel::OnReward, false);
    SelectGuildBossData = nullptr;
    QueryServerData();
}

void GuildBossPanel::OnEnable() {
    // Without a selection there is nothing to bring up to date; Update picks up the race as soon
    // as one is held.
    if (SelectGuildBossData) QueryServerData();
}

void GuildBossPanel::Update() {
    // Takes a race that reached the container without this page's own query. One without Info
    // becomes the selection but is not drawn.
    if (!SelectGuildBossData)
        if (const auto held = HeldContainer(); held && held->Data) SetSelectGuildBossData(held->Data);
    const auto now = static_cast<float>(eng::Time::time());
    // Past the gate this call sends a query and moves the gate on, so an active page asks again
    // about every 30 s and not on each frame.
    if (now > NextQueryTime) QueryServerData();
    if (now >= NextTimeUpdate) {
        NextTimeUpdate = now + 1.0f;
        if (LastTime) LastTime->text = TimeHelper::GetTimeStringToNextWeek();
    }
}

void GuildBossPanel::QueryServerData() {
    if (static_cast<float>(eng::Time::time()) < NextQueryTime) {
        DisplayBossInfo();
        return;
    }
    // Pushed before the query goes out, so the frames that pass until the answer do not send more.
    // A failed query therefore waits the full interval as well.
    SetNextQueryTime();
    // Both answer arguments are ignored: DisplayBossInfo reads the container again, so a failure
    // simply redraws what is held.
    if (GuildBossManager* bosses = Manager<GuildBossManager>())
        bosses->QueryGuildBossDatas(Bind([](GuildBossPanel& page, auto, auto) { page.DisplayBossInfo(); }));
}

void GuildBossPanel::DisplayBossInfo() {
    const auto held = HeldContainer();
    // With no held race the selection becomes null and the widgets keep their last content, since
    // only a race with Info is redrawn.
    SetSelectGuildBossData(held ? held->Data : nullptr);
    if (SelectGuildBossData && SelectGuildBossData->Enemy)
        eng::log::Debug("GuildBossPanel: rival {} damage {}", SelectGuildBossData->Enemy->GuildName,
                        SelectGuildBossData->Enemy->Damage);
}

void GuildBossPanel::SetSelectGuildBossData(std::shared_ptr<GuildBossData> inData) {
    SelectGuildBossData = std::move(inData);
    if (SelectGuildBossData && SelectGuildBossData->Info) Redraw();
}

// Needs a selection with Info, which SetSelectGuildBossData, its one caller, has tested. Without a
// scene row the boss name is empty, the picture stays as it was and the plays show as 0/0.
void GuildBossPanel::Redraw() {
    const GuildBossInfo& own = *SelectGuildBossData->Info;
    const auto scene = own.SceneStaticData();
    if (MyBossName) MyBossName->text = SceneName(own);
    if (MyGuildName) MyGuildName->text = own.GuildName;
    RankItemUI::DisplayGuildIcon(own.Icon, MyGuildIcon.Get());
    if (MyScore) MyScore->text = std::to_string(own.NowScore);
    if (BossImage && scene) DayActivitySceneUI::StartLoadMonsterImage(BossImage.Get(), scene->BossPicture);
    if (MyBossHPSlider) MyBossHPSlider->SetValueWithoutNotify(HPShare(own));

    // The rank-1 rewards; without that row the lists keep what they showed.
    if (const auto rewards = GuildBossRewardStaticData::GetKillBossRewardDrop(own.Scene, 1)) {
        ShowDrops(KillBossReward.Get(), rewards->KillDropID);
        ShowDrops(WinReward.Get(), rewards->DropID_OnTime);
        ShowDrops(FailReward.Get(), rewards->DropID_NoOnTime);
    }

    // Stays 0 without a rival, so ScoreShare then fills the bar from an own score of 1 upwards and
    // leaves it empty at 0.
    std::int64_t enemyScore = 0;
    if (const auto& enemy = SelectGuildBossData->Enemy) {
        if (EnemyBossName) EnemyBossName->text = SceneName(*enemy);
        if (EnemyGuildName) EnemyGuildName->text = enemy->GuildName;
        if (EnemyScore) EnemyScore->text = std::to_string(enemy->NowScore);
        // Icon and slider have to be switched on again here, because an earlier draw without a
        // rival hid them.
        if (EnemyGuildIcon) EnemyGuildIcon->SetActive(true);
        RankItemUI::DisplayGuildIcon(enemy->Icon, EnemyGuildIcon.Get());
        Show(EnemyBossHPSlider.Get(), true);
        if (EnemyBossHPSlider) EnemyBossHPSlider->SetValueWithoutNotify(HPShare(*enemy));
        enemyScore = enemy->NowScore;
    } else {
        if (EnemyBossName) EnemyBossName->text.clear();
        if (EnemyGuildName) EnemyGuildName->text.clear();
        if (EnemyScore) EnemyScore->text = "0";
        if (EnemyGuildIcon) EnemyGuildIcon->SetActive(false);
        Show(EnemyBossHPSlider.Get(), false);
    }
    if (ScoreSlider) ScoreSlider->SetValueWithoutNotify(ScoreShare(own.NowScore, enemyScore));

    if (CountInfo) {
        const ActivityManager* activities = Manager<ActivityManager>();
        const auto activity = scene ? ActivityStaticData::GetStaticData(scene->Activity) : nullptr;
        // Plays left come from the activity manager, the total from the activity row. Without a
        // manager the left part is 0 while the total still shows, such as 0/3.
        const int left = activities && activity ? activities->GetNowCanJoinCount(activity) : 0;
        CountInfo->text = LocalizationText::Get("UI_GuildBossCountTitle") + std::to_string(left) + "/" +
                          std::to_string(activity ? activity->Count : 0);
    }
    DisplayRanking();
}

void GuildBossPanel::DisplayRanking() {
    if (!SelectGuildBossData) return;
    RankDataList.clear();
    // Own rows, then the rival's, in the server's order: no sorting.
    for (const auto* rows : {&SelectGuildBossData->Damages, &SelectGuildBossData->EnemyDamages})
        for (const auto& damage : *rows) {
            auto row = std::make_shared<RankData>();
            // The size before the push gives the rank, and it runs on across both guilds: with
            // three own rows and two of the rival's, the rival's start at 4. A null entry still
            // takes a rank, but has no id.
            row->Rank = static_cast<int>(RankDataList.size()) + 1;
            if (damage) row->_id = damage->_id;
            RankDataList.push_back(std::move(row));
        }
    if (RankingScrollView) {
        // The count is set once the list is complete, so the cells refilled from the top find
        // their rows in RankDataList.
        RankingScrollView->SetTotalCount(static_cast<int>(RankDataList.size()));
        RankingScrollView->RefillCells(0);
    }
}

void GuildBossPanel::DisplayRankingItem(eng::GameObject& inCell, int inIndex) {
    auto* row = inCell.GetComponent<RankItemUI>();
    if (!row || !SelectGuildBossData || inIndex < 0 || static_cast<std::size_t>(inIndex) >= RankDataList.size()) return;
    const RankData& data = *RankDataList[static_cast<std::size_t>(inIndex)];
    row->SetRankData(data);
    const auto& own = SelectGuildBossData->Damages;
    // The side is found by player id, not by position; a row without an id matches nobody and
    // takes the rival's side.
    const bool ours = std::any_of(own.begin(), own.end(),
                                  [&](const auto& damage) { return damage && data._id && damage->_id == *data._id; });
    const auto& side = ours ? MySideIcon : EnemySideIcon;
    const auto& guild = ours ? SelectGuildBossData->Info : SelectGuildBossData->Enemy;
    // This appends, so SetRankData has to run before it: a reused cell would otherwise keep the
    // guild name of its former row.
    if (row->Name) row->Name->text += "(" + (guild ? guild->GuildName : std::string()) + ")";
    if (eng::ui::Image* crown = row->Crown.Get()) {
        if (side) crown->sprite = side->sprite;
        crown->gameObject().SetActive(true);
    }
}

void GuildBossPanel::OnReward(bool inOnTime) {
    OpenScreen(GuildBossRewardsScreen, {.boss = SelectGuildBossData, .onTime = inOnTime});
}

void GuildBossPanel::OnCreateRoom() {
    AfterEntryChecks(SelectGuildBossData,
                     [](std::shared_ptr<SceneStaticData> scene) { MatchRoomControl::ProcessCreateRoom(scene, true); });
}

void GuildBossPanel::OnEnterScene() {
    // The room list of the boss scene, preselected on it and its activity.
    AfterEntryChecks(SelectGuildBossData, [](std::shared_ptr<SceneStaticData> scene) {
        OpenScreen(NetRoomListScreen, {.scene = std::move(scene)});
    });
}

// With a limit of 24 hours, 20.5 hours since the start leave 3.5; 30 hours leave 0 instead of -6.
float GuildBossInfoUI::OnTimeHoursLeft(int inOnTimeHours, double inHoursSinceStart) {
    return static_cast<float>(std::max(static_cast<double>(inOnTimeHours) - inHoursSinceStart, 0.0));
}

// Compares the pointers, not the contents: another object with the same values does not count as
// selected.
bool GuildBossInfoUI::IsSelected() const {
    return GuildBossPanel && GuildBossData && GuildBossPanel->SelectGuildBossData == GuildBossData;
}

void GuildBossInfoUI::SetGuildBossData(std::shared_ptr<Game::GuildBossData> inData) {
    GuildBossData = std::move(inData);
    if (!GuildBossData || !GuildBossData->Info) return;
    const GuildBossInfo& info = *GuildBossData->Info;
    const auto scene = info.SceneStaticData();
    if (NameText) NameText->text = SceneName(info);
    // The mark is set only when the row gets its data, so after a change of the page's selection
    // the rows need SetGuildBossData again.
    if (Select) Select->SetActive(IsSelected());
    if (MonsterIcon && scene) DayActivitySceneUI::StartLoadMonsterImage(MonsterIcon.Get(), scene->BossPicture);
    if (ValueBarRoot) ValueBarRoot->SetActive(info.IsOpen);
    // A closed boss has no bar and no hours; its text becomes the reward reminder, visible only
    // while a reward can be collected.
    if (!info.IsOpen) {
        Show(OnTimeValue.Get(), false);
        if (Damage) {
            Damage->text = LocalizationText::Get("UI_GuildBossRewardTitle");
            Damage->gameObject().SetActive(info.IsCanGetReward);
        }
        return;
    }
    const float share = HPShare(info);
    if (ValueBar) ValueBar->SetFillAmount(share);
    if (Damage) {
        // Switched on again because the closed state may have hidden it. The share in the text is
        // the HP left, the same value as the bar's.
        Damage->gameObject().SetActive(true);
        Damage->text = LocalizationText::GetFormat("UI_GuildBossDamageTitle", share);
    }
    if (OnTimeValue) {
        const int onTime = GuildBossRewardStaticData::GetRewardOnTimeValue(info.Scene);
        const double since = GuildBossRewardStaticData::GetNowDiffTime(info.StartTime).TotalHours();
        OnTimeValue->gameObject().SetActive(true);
        OnTimeValue->text =
            LocalizationText::GetFormat("UI_GuildBossOnTimeRewardRemind", OnTimeHoursLeft(onTime, since), onTime);
    }
}

} // namespace Game
