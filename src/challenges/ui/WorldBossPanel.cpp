/*
 * Shows the world boss page: the boss, the player's damage and remaining plays, the ranking, and
 * the way into the fight. WorldBossManager holds the data; QueryServerData either asks it for a
 * new query or, while the time gate is closed, redraws at once from what it has. A redraw runs
 * DisplayWorldBossInfo before DisplayRanking, because the first sets WorldBossData and MyRank,
 * which the ranking reads. Matching runs as a task of the page, so a lost room can stop it.
 */
#include "challenges/ui/WorldBossPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/ChallengeScreenParts.h"
#include "challenges/SoloRoomMatch.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/KingRankData.h"
#include "challenges/data/PlayerWorldBossDamage.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/ShowObject.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/core/Time.h"
#include "progression/data/SceneStaticData.h"
#include "shops/data/Screens.h"

namespace Game {

ENG_RECORD_DEFINE(WorldBossInfoUI, ENG_LISTED_FIELDS(GC_WORLD_BOSS_INFO_UI_FIELDS))
ENG_RECORD_DEFINE(WorldBossPanel, ENG_LISTED_FIELDS(GC_WORLD_BOSS_PANEL_FIELDS))

namespace {

// The highlight of the player's row in the ranking.
constexpr eng::Color MyRankColor{0.6f, 0.4f, 0.0f, 1.0f};

// A ranking row as the king row widget draws it, with the score text given (the damage).
void ShowRankRow(KingPlayerInfoUI* inRow, const KingRankData& inData, const std::string& inScore) {
    if (!inRow) return;
    // SetKingScore goes first, so that the given text is what stays in the score field.
    inRow->SetKingScore(inData);
    SetText(inRow->Score, inScore);
}

std::shared_ptr<ActivityStaticData> ActivityOf(const SceneStaticData* inScene) {
    return inScene ? ActivityStaticData::GetStaticData(inScene->Activity) : nullptr;
}

} // namespace

void WorldBossInfoUI::SetWorldBossData(std::shared_ptr<Game::WorldBossData> inData) {
    WorldBossData = std::move(inData);
    if (!WorldBossData || !WorldBossData->Info) return;
    const WorldBossInfo& info = *WorldBossData->Info;
    const auto scene = info.SceneStaticData();
    if (NameText) NameText->text = scene ? scene->SceneName() : std::string();
    if (LevelValue) {
        // A scene with a minimum level of 0, or no scene, hides the level line.
        const bool leveled = scene && scene->MinLevel != 0;
        LevelValue->gameObject().SetActive(leveled);
        if (leveled)
            LevelValue->text = LocalizationText::Get("UI_GuildBossFightValue") + std::to_string(scene->MinLevel);
    }
    if (MonsterIcon && scene) DayActivitySceneUI::StartLoadMonsterImage(MonsterIcon.Get(), scene->BossPicture);
    // The widget is drawn again and again, so what a dead boss hid or showed in an earlier draw is
    // set back before the state is looked at.
    Show(ValueBarRoot, !info.IsDead);
    if (Damage) Damage->gameObject().SetActive(true);
    Show(KilledMarker, false);
    if (info.IsDead) {
        Show(KilledMarker, true);
        Show(ValueBarRoot, false);
        if (Damage) {
            // The reward title stands in place of the damage until the boss's EndTime; from then
            // on the line is hidden.
            const bool rewardTime = TimeHelper::NowTime() < info.EndTime;
            Damage->gameObject().SetActive(rewardTime);
            if (rewardTime) Damage->text = LocalizationText::Get("UI_GuildBossRewardTitle");
        }
        Show(TimeOutMarker, true);
        return;
    }
    Show(ValueBarRoot, true);
    // One value feeds both the bar's fill and the damage text, so the two agree.
    const float left = info.NowLeaveTime();
    if (ValueBar) ValueBar->SetFillAmount(left);
    if (Damage) Damage->text = LocalizationText::GetFormat("UI_WorldBossDamageTitle", left);
}

void WorldBossInfoUI::Update() {
    if (WorldBossData) Show(TimeOutMarker, false);
}

void WorldBossPanel::ShowPanel(std::function<void(WorldBossPanel*)> inCallback) {
    // The second function lets the opener run this same showing again with a callback of its
    // choice.
    LobbyPanelOpener::Open<WorldBossPanel>(
        std::move(inCallback), [](std::function<void(WorldBossPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void WorldBossPanel::SetNextQueryTime() {
    NextQueryTime = static_cast<float>(eng::Time::time()) + QueryInterval;
}

void WorldBossPanel::OnAwake() {
    Listen(StartButton, &WorldBossPanel::OnEnterScene);
    Listen(RewardButton, &WorldBossPanel::OnReward);
    Listen(StoreButton, &WorldBossPanel::OnStore);
    // Until this is set, OnEnable and OnToggle do nothing, so neither can query before the buttons
    // and the ranking list are ready.
    IsStart = true;
    if (RankingScrollView) ListCells(RankingScrollView.Get(), RankingCell.Get(), &WorldBossPanel::DisplayRankingItem);
    // Puts dashes in the texts until data is there; the query below may fill them at once if the
    // gate is closed.
    SetWorldBossData(nullptr);
    QueryServerData();
}

void WorldBossPanel::OnEnable() {
    // The showing right after the creation redraws from the query the creation sent (the shared gate).
    if (IsStart) QueryServerData();
}

void WorldBossPanel::OnToggle(bool inOn) {
    if (inOn && IsStart) QueryServerData();
}

void WorldBossPanel::QueryServerData() {
    // The gate opens at exactly NextQueryTime. Before that, switching pages back and forth redraws
    // the held data without a new request.
    if (static_cast<float>(eng::Time::time()) < NextQueryTime) {
        DisplayWorldBossInfo();
        DisplayRanking();
        return;
    }
    // The gate closes before the request goes out, so another showing while the answer is pending
    // sends no second one.
    SetNextQueryTime();
    OnQueryServerData();
}

void WorldBossPanel::OnQueryServerData() {
    WorldBossManager* bosses = Manager<WorldBossManager>();
    if (!bosses) return;
    // The answer's own arguments are ignored: the page reads its data from the manager, whatever
    // the query returned.
    bosses->QueryWorldBossDatas(Bind([](WorldBossPanel& page, auto, auto) {
        page.DisplayWorldBossInfo();
        page.DisplayRanking();
    }));
}

void WorldBossPanel::DisplayWorldBossInfo() {
    const WorldBossManager* bosses = Manager<WorldBossManager>();
    // Without a manager the page falls back to its empty state.
    SetWorldBossData(bosses ? bosses->WorldBossData : nullptr);
}

std::string WorldBossPanel::OwnId() const {
    const AccountData* data = AccountRecord();
    return data && data->Info ? data->Info->_id.value_or("") : std::string();
}

int WorldBossPanel::PlayerLevel() const {
    // Level 0 stands for having no boss data yet.
    return WorldBossData ? WorldBossData->GetPlayerWorldBossLevel(OwnId()) : 0;
}

void WorldBossPanel::SetWorldBossData(std::shared_ptr<Game::WorldBossData> inData) {
    WorldBossData = std::move(inData);
    KingPlayerInfoUI* own = MyKingPlayerInfoUI.Get();
    // The empty state: dashes for the numbers and a blank tip. It returns early because everything
    // below reads Info.
    if (!WorldBossData || !WorldBossData->Info) {
        for (const auto& text : {RankText, DamageTotalText, DamageMaxText, JoinCountText})
            if (text) text->text = "-";
        if (StatusTipText) StatusTipText->text.clear();
        KingRankData none;
        none.Rank = 9999;
        ShowRankRow(own, none, "-");
        // Written after ShowRankRow, so the dash replaces any rank text that the placeholder rank
        // of 9999 produced.
        if (own) {
            SetText(own->Rank, "-");
            SetText(own->Guild, "");
        }
        return;
    }
    const std::string levelText = LocalizationText::Get("UI_Activity_ScoreLevel") + ":" + std::to_string(PlayerLevel());
    if (own) {
        SetText(own->Name, LocalizationText::Get("UI_Activity_PVPMyRank"));
        SetText(own->Guild, levelText);
    }

    const auto scene = WorldBossData->Info->SceneStaticData();
    const auto activity = ActivityOf(scene.get());
    ActivityManager* activities = activity ? Manager<ActivityManager>() : nullptr;
    // No activity or no manager counts as no plays left, which blocks the start button below.
    const int playsLeft = activities ? activities->GetNowCanJoinCount(activity) : 0;
    // Plays left come before the activity's total, so two left of three reads "2 / 3".
    if (JoinCountText)
        JoinCountText->text = std::to_string(playsLeft) + " / " + std::to_string(activity ? activity->Count : 0);
    if (const auto mine = WorldBossData->GetPlayerWorldBossDamage(OwnId())) {
        // Kept for the ranking: DisplayRankingItem highlights the row with this rank, and
        // ProcessKingPlayerInfoUI looks for it.
        MyRank = mine->Rank;
        if (RankText) RankText->text = std::to_string(mine->Rank);
        if (DamageTotalText) DamageTotalText->text = std::to_string(mine->Damage);
        if (DamageMaxText) DamageMaxText->text = std::to_string(mine->MaxDamage);
    }
    AccountData* data = AccountRecord();
    const int energy = scene && data ? data->GetSceneEnergy(*scene) : 0;
    // The reward shown depends on the player's FightValue, which picks the row whose drop is
    // displayed.
    if (Reward && data && data->Info)
        if (const auto row = KingPVPRewardStaticData::GetSingleWorldBossStaticData(data->Info->FightValue))
            Reward->SetData(row->DropID);
    if (energy > 0) {
        Show(EnergyMarker, true);
        if (NeedEnergyText) {
            if (eng::GameObject* line = NeedEnergyText->gameObject().parent()) line->SetActive(true);
            NeedEnergyText->text = std::to_string(energy);
        }
    } else {
        Show(EnergyMarker, false);
    }
    // Blocks the start whether the boss is alive or dead. The energy cost is then written to the
    // second text as well.
    if (playsLeft < 1) {
        if (StartButton) StartButton->interactable = false;
        Show(BlockStartButton, true);
        if (NeedEnergyText2) NeedEnergyText2->text = std::to_string(energy);
    }
    if (StatusTipText) StatusTipText->gameObject().SetActive(true);
    if (WorldBossData->Info->IsDead) {
        if (StartText) StartText->text = LocalizationText::Get("UI_WorldBossClose");
        if (StatusTipText) StatusTipText->text = LocalizationText::Get("UI_Activity_TimeRebirth");
    } else {
        // Undoes a block left by an earlier draw; this takes both a living boss and at least one
        // play left.
        if (playsLeft > 0) {
            if (StartButton) StartButton->interactable = true;
            Show(BlockStartButton, false);
        }
        if (StartText) StartText->text = LocalizationText::Get("UI_WorldBossEnterScene");
        if (StatusTipText) StatusTipText->text = LocalizationText::Get("UI_Activity_TimeEnd");
    }
    // The boss widget shares this data object and does not copy it.
    if (WorldBossInfoUI) WorldBossInfoUI->SetWorldBossData(WorldBossData);
}

void WorldBossPanel::DisplayRanking() {
    if (!WorldBossData) return;
    RankDataList.clear();
    if (RankingScrollView) {
        // The view is set to no rows while the list is empty and gets its new count only once the
        // list is filled, because DisplayRankingItem looks rows up by cell index.
        RankingScrollView->SetTotalCount(0);
        RankingScrollView->RefillCells(0);
    }
    RankDataList = WorldBossData->GetRankDatas();
    if (RankingScrollView) {
        RankingScrollView->SetTotalCount(static_cast<int>(RankDataList.size()));
        RankingScrollView->RefillCells(0);
    }
    ProcessKingPlayerInfoUI();
}

namespace {

// The damage of a shown row as its ranking record holds it: 64-bit, where the king row's score is 32-bit.
std::string RowDamage(const WorldBossData& inData, std::size_t inIndex, const KingRankData& inRow) {
    // Relies on the ranking rows and Damages having the same order. A damage of 5,000,000,000 does
    // not fit in 32 bits, so the row's Score is used only when there is no record at this index.
    return inIndex < inData.Damages.size() && inData.Damages[inIndex] ? std::to_string(inData.Damages[inIndex]->Damage)
                                                                      : std::to_string(inRow.Score);
}

} // namespace

void WorldBossPanel::DisplayRankingItem(eng::GameObject& inCell, int inIndex) {
    // An index outside the current list leaves the cell as it is.
    if (!WorldBossData || inIndex < 0 || static_cast<std::size_t>(inIndex) >= RankDataList.size()) return;
    const auto index = static_cast<std::size_t>(inIndex);
    const KingRankData& row = *RankDataList[index];
    auto* widget = inCell.GetComponent<KingPlayerInfoUI>();
    ShowRankRow(widget, row, RowDamage(*WorldBossData, index, row));
    if (widget && widget->Name) {
        const auto* plainRow = RankingCell ? RankingCell->GetComponent<KingPlayerInfoUI>() : nullptr;
        const eng::ui::Text* plain = plainRow ? plainRow->Name.Get() : nullptr;
        // The colour is set for other rows too, since a cell that once showed the player's row
        // would otherwise stay highlighted. The cell template supplies the plain colour, and
        // without it the cell keeps its own.
        widget->Name->color = row.Rank == MyRank ? MyRankColor : plain ? plain->color : widget->Name->color;
    }
}

void WorldBossPanel::ProcessKingPlayerInfoUI() {
    if (RankDataList.empty() || !WorldBossData) return;
    // The row of the player's rank, else the last row (also for a player without a ranking row).
    std::size_t index = RankDataList.size() - 1;
    // With MyRank 3 and rows ranked 1 to 4, index 2 is taken; with MyRank 40 and twenty rows none
    // matches and index 19 stays.
    for (std::size_t i = 0; i < RankDataList.size(); ++i)
        if (RankDataList[i] && RankDataList[i]->Rank == MyRank) {
            index = i;
            break;
        }
    KingPlayerInfoUI* own = MyKingPlayerInfoUI.Get();
    ShowRankRow(own, *RankDataList[index], RowDamage(*WorldBossData, index, *RankDataList[index]));
    // The guild field of the player's own row carries the level, so it is written after
    // ShowRankRow has filled the row.
    if (own) SetText(own->Guild, LocalizationText::Get("UI_Activity_ScoreLevel") + ":" + std::to_string(PlayerLevel()));
}

void WorldBossPanel::OnReward() {
    // The callback shares ownership of the data, so the reward panel gets the boss shown at the
    // press even if a query replaces it meanwhile.
    KingRewardInfoPanel::ShowPanel(KingRewardInfoPanel::ERewardType::WorldBoss,
                                   [data = WorldBossData](KingRewardInfoPanel* panel) {
                                       if (panel) panel->OnGuildBossReward(data, false);
                                   });
}

void WorldBossPanel::OnStore() {
    const auto scene = WorldBossData && WorldBossData->Info ? WorldBossData->Info->SceneStaticData() : nullptr;
    // Without boss data the scene is null, and the store screen is opened with a null activity.
    OpenScreen(ActivityStoreScreen, {.activity = ActivityOf(scene.get())});
}

void WorldBossPanel::OnEnterScene() {
    const auto scene = WorldBossData && WorldBossData->Info ? WorldBossData->Info->SceneStaticData() : nullptr;
    // The callback holds a reference that it checks first, so matching does not start on a page
    // that is gone by then.
    EnterSoloRoomFight(eng::Ref<eng::Component>(this), scene, [self = Self(), scene] {
        if (WorldBossPanel* page = self.Get()) page->StartCoroutine(page->MatchRoom(scene));
    });
}

eng::Routine WorldBossPanel::MatchRoom(std::shared_ptr<SceneStaticData> inScene) {
    const eng::Ref<WorldBossPanel> self = Self();
    // The scene must not be null here, as its ID is read at once. This method only builds the
    // matching routine; OnEnterScene starts it on the page.
    return SoloRoomMatch(eng::Ref<eng::Component>(this), inScene->ID,
                         std::make_shared<PageLobbyContext<WorldBossPanel>>(self), [self] {
                             if (WorldBossPanel* page = self.Get()) page->OnRoomDisconnect();
                         });
}

void WorldBossPanel::OnRoomDisconnect() {
    // The tasks are stopped first, so matching does not carry on behind the disconnect message.
    StopAllCoroutines();
    ShowRoomDisconnect();
}

void WorldBossPanel::CheckReBorn() {
    if (!WorldBossData || !WorldBossData->Info || !BossReBornCheck) return;
    const WorldBossManager* bosses = Manager<WorldBossManager>();
    if (!bosses || !bosses->WorldBossData) return;
    const eng::DateTime now = TimeHelper::NowTime();
    const eng::DateTime reborn = bosses->GetNextReBornTime(now);
    // True from the rebirth time until ReBornCheckMinutes after it. If that were 5 and the rebirth
    // 12:00, then 12:00 and 12:04 pass, while 11:59 and 12:05 do not.
    if (now >= reborn && reborn > now.AddMinutes(-ReBornCheckMinutes)) {
        // Cleared so that repeated checks within the window send one query. The query skips the
        // time gate, because data held from before the rebirth would still show the old boss.
        BossReBornCheck = false;
        OnQueryServerData();
    }
}

} // namespace Game
