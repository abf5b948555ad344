/*
 * Shows the ranking after a won co-operative fight and leads the player out of the room. ShowPanel
 * copies what it needs from the policy into the panel and RefreshData turns the ranking into rows
 * cloned from a hidden template; OnScoreUpdate rebuilds them later. OK, Exit and Close share one
 * stored closing action, which RunCallbackOnce lets run a single time whichever comes first. A
 * coroutine started in OnAwake reveals the exit button and may offer another fight.
 */
#include "challenges/ui/CoGameResultPanel.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/RoomResultText.h"
#include "challenges/ui/PVPKingPanel.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "content/AssetBundleControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "items/ItemManager.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "net/http/GameNetworkHelper.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/KingResult.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/PVEResult.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/data/RoomInfo.h"
#include "social/AccountSubInfoUI.h"
#include "social/data/PVERankDataList.h"
#include "stage/BattleStageControl.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"

namespace Game {

ENG_RECORD_DEFINE(CoGamePlayerInfoUI, ENG_LISTED_FIELDS(GC_CO_GAME_PLAYER_INFO_UI_FIELDS))
ENG_RECORD_DEFINE(CoGameResultPanel, ENG_LISTED_FIELDS(GC_CO_GAME_RESULT_PANEL_FIELDS))

void CoGamePlayerInfoUI::OnAwake() {
    if (NameText) NameColo = NameText->color;
}

// Follows the battle to its level and on to the boss. On false outHP is left untouched, and
// RefreshData then leaves the damages uncapped.
bool CoGameResultPanel::BossMaxHP(std::int64_t& outHP) const {
    const BattleStageControl* stage = Battle.Get();
    const LevelDesignControl* level = stage ? stage->LevelDesignControl.Get() : nullptr;
    const CharacterControl* boss = level ? level->Boss.Get() : nullptr;
    if (!boss || !boss->CharacterData) return false;
    outHP = boss->CharacterData->MaxHP();
    return true;
}

std::int64_t CoGameResultPanel::ScoreOf(std::int64_t inDamage, std::int64_t inTranslation) {
    // The zero check avoids a division by zero. A damage of 2999 with a translation of 1000 gives
    // 2.
    return inTranslation == 0 ? 0 : inDamage / inTranslation;
}

void CoGameResultPanel::ShowPanel(const Game::PVEBattlePolicy& inPolicy, BattleStageControl* inBattle,
                                  std::function<void()> inCallback) {
    // Everything taken from the policy is read here and captured by value, because the setup
    // function may run after the policy is gone.
    const auto room = inPolicy.RoomControl ? inPolicy.RoomControl->RoomInfo : nullptr;
    const auto scene = room ? room->SceneStaticData() : nullptr;
    const std::string sceneName = scene ? scene->SceneName() : std::string();
    const std::string reward = RoomRewardText(inPolicy.Result ? inPolicy.Result->Result : nullptr);
    Open(
        PanelCanvas::Top,
        [=, ranks = inPolicy.PVERankDataList,
         battle = eng::Ref<BattleStageControl>(inBattle)](CoGameResultPanel& panel) {
            if (panel.SceneNameText) panel.SceneNameText->text = sceneName;
            if (panel.RewardText) panel.RewardText->text = reward;
            panel.PVERankDataList = ranks;
            panel.RoomInfo = room;
            panel.Battle = battle;
            // Needs the ranking, the room and the battle set just above: they give the rows, the
            // guild boss columns and the damage cap.
            panel.RefreshData();
            panel.Callback = inCallback;
        },
        inCallback);
}

void CoGameResultPanel::OnScoreUpdate() {
    CanvasControl* canvas = CanvasControl::Instance();
    // Nothing to rebuild while the canvas does not hold the panel; a later showing builds its rows
    // itself.
    if (!canvas || !canvas->ContainPanel(Name)) return;
    if (auto* panel = dynamic_cast<CoGameResultPanel*>(canvas->FindPanel(Name))) panel->RefreshData();
}

void CoGameResultPanel::ProcessKingResult(const std::shared_ptr<KingResult>& inResult) {
    if (!inResult) return;
    // A session error ends the handling here, so nothing of such a result reaches the account.
    if (inResult->Error == KingResult::SessionErrorID) {
        GameNetworkHelper::OnSessionError();
        return;
    }
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    // The room link's account comes first; the panel's own account model is used when there is no
    // link.
    AccountManager* account = link ? link->Account : AccountModel();
    if (inResult->ResultData && account)
        ClientServices::Current().Get<StageOutcomes>().ApplyRoomResult(*account, inResult->ResultData);
}

void CoGameResultPanel::RefreshData() {
    // The old rows go first, so that refreshing repeatedly does not pile up duplicates. This also
    // happens when there is no ranking to show.
    for (const auto& row : CoGamePlayerInfoUIList)
        if (row) eng::Destroy(row->gameObject());
    CoGamePlayerInfoUIList.clear();
    if (!PVERankDataList || !PlayerInfoTemplate) return;
    auto& ranks = PVERankDataList->Ranks;
    // Highest damage first, ties in their former order, a null entry counting as 0. Sorting comes
    // before the capping below, so true order survives it: with a cap of 1000, damages 1500 and
    // 1200 both show 1000 but keep places 1 and 2, and the stable sort keeps them so on the next
    // refresh.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return (a ? a->Damage : 0) > (b ? b->Damage : 0); });
    std::int64_t cap = 0;
    const bool capped = BossMaxHP(cap);
    const bool guildBoss = RoomInfo && RoomInfo->IsGuildBoss();
    const std::int64_t translation = PublicVariableStaticData::PVEScoreTranslation();
    const AccountData* data = AccountRecord();
    // Without loaded account data the room's net ID is used to recognise the player's own row.
    const std::string ownId = data && data->Info ? data->Info->_id.value_or("") : RoomControl::NetID();
    eng::GameObject& source = PlayerInfoTemplate->gameObject();
    int place = 0;
    for (const auto& rank : ranks) {
        if (!rank) continue;
        eng::GameObject* copy = eng::Instantiate(source, source.parent());
        auto* row = copy ? copy->GetComponent<CoGamePlayerInfoUI>() : nullptr;
        if (!row) continue;
        // The template is switched off in OnAwake, so its copy has to be switched on to be seen.
        copy->SetActive(true);
        const AccountInfo* player = rank->Player.get();
        if (player)
            AccountSubInfoUI::SetHeadIcon(player->HeadPic, player->HeadFrame, row->HeadPic.Get(), row->HeadFrame.Get());
        // Names come from other players: their markup is dropped, the own name gets the panel's.
        const std::string name = player ? eng::ui::Text::StripRichText(player->Name) : std::string();
        const bool own = player && player->_id.value_or("") == ownId;
        if (row->NameText) row->NameText->text = own ? OwnNameColorOpen + name + OwnNameColorClose : name;
        if (capped && rank->Damage > cap) rank->Damage = cap;
        if (row->Damage) row->Damage->text = std::to_string(rank->Damage);
        // The place is counted here and not taken from the list index, so skipped null entries
        // leave no gap in the numbering.
        if (row->Rank) row->Rank->text = std::to_string(++place);
        if (row->ScoreBanner) row->ScoreBanner->SetActive(guildBoss);
        if (row->ScoreItem) row->ScoreItem->SetActive(guildBoss);
        // Worked out from the damage after capping, so damage beyond the boss's HP earns no score.
        if (guildBoss && row->Score) row->Score->text = std::to_string(ScoreOf(rank->Damage, translation));
        CoGamePlayerInfoUIList.emplace_back(row);
    }
    // Comes after the loop so that the texts of the new rows are covered too.
    AssetBundleControl::ResetFont(&gameObject());
}

void CoGameResultPanel::OnOK() {
    // The closing action ends the room's game on the room link, which the lobby load closes as it leaves the
    // battle scene: the action runs first, then the lobby loads and the panel hides once the load is under way (or
    // was refused).
    RunCallbackOnce();
    ClientServices::Current().Get<StageEntry>().BackToLobby("", [self = Self()](bool) {
        if (CoGameResultPanel* panel = self.Get()) panel->Hide();
    });
}

void CoGameResultPanel::OnExit() {
    RunCallbackOnce();
}

void CoGameResultPanel::Close() {
    Hide();
    RunCallbackOnce();
}

void CoGameResultPanel::RunCallbackOnce() {
    // Callback is emptied before the action runs, so an action that leads back into OnOK, OnExit
    // or Close does not start itself again.
    if (auto action = std::exchange(Callback, nullptr)) action();
}

eng::Routine CoGameResultPanel::StartShowExit() {
    // The delay runs in full even when the result comes sooner; after it the flag is checked once
    // a frame.
    co_yield eng::WaitSeconds{ExitRevealDelay};
    while (!IsGotResult)
        co_yield eng::WaitEndOfFrame{};
    if (ExitButton) ExitButton->SetActive(true);
    PrcoessContinueFight();
}

void CoGameResultPanel::PrcoessContinueFight() {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    const ItemManager* items = level && level->IsContinuousFight ? Manager<ItemManager>() : nullptr;
    // Another fight is offered just when the current level is a continuous fight and the player
    // holds at least one KingEnterItemID item.
    if (!items || items->GetItemCount(MatchRoomManager::KingEnterItemID) < 1) return;
    // The flag outlives this panel: the king page reopened after the lobby load starts matching by it.
    ContinueFightPanel::ShowPanel([self = Self()](bool fightOn) {
        if (!fightOn) return;
        PVPKingPanel::IsContinueFight = true;
        if (CoGameResultPanel* panel = self.Get()) panel->OnExit();
    });
}

void CoGameResultPanel::OnAwake() {
    Listen(CloseButton, &CoGameResultPanel::OnOK);
    Listen(ExitButtonClick, &CoGameResultPanel::OnExit);
    if (PlayerInfoTemplate) PlayerInfoTemplate->gameObject().SetActive(false);
    // The panel has no ranking before its first showing, so this call then merely clears the rows;
    // ShowPanel's setup function calls it again with data.
    RefreshData();
    StartCoroutine(StartShowExit());
}

} // namespace Game
