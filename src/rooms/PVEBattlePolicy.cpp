/*
 * Runs one co-operative room battle from the loaded level to the result screen. Start prepares the
 * score table and binds the fighters, then room messages arrive in OnCommand, which starts the
 * fight, records damage or launches the end sequence. KingFightScoreData holds the members' HP
 * shares, while the overlay shows damage, so DamageRows builds a separate copy for display. The
 * waiting parts run as coroutines on the RoomNetworkManager, since the policy itself is not a
 * component.
 */
#include "rooms/PVEBattlePolicy.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "net/http/GameNetworkHelper.h"
#include "net/json/JsonSerializer.h"
#include "presentation/HelpersControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/BossResultScreen.h"
#include "rooms/GNetCharacter.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/NetAISetting.h"
#include "rooms/NetFighterComponents.h"
#include "rooms/NetworkControl.h"
#include "rooms/PVEResult.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/RoomPolicySupport.h"
#include "rooms/data/KingScoreSyncData.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"
#include "rooms/data/RoomInfo.h"
#include "social/data/PVERankDataList.h"
#include "stage/BattleStageControl.h"
#include "stage/ChallengeLinks.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"
#include "stage/StageTimeControl.h"

namespace Game {

using nlohmann::ordered_json;

using RoomPolicySupport::ApplyStageTime;
using RoomPolicySupport::Level;
using RoomPolicySupport::NumberOf;
using RoomPolicySupport::ScoreSyncOf;

namespace {

// Uses no policy state, so message boxes and result panels can call it at any later time.
void BackToLobby() {
    ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
}

} // namespace

void PVEBattlePolicy::Start() {
    // The table is filled before the first DisplayScore, because DamageRows fills in only rows
    // that already exist.
    if (RoomControl->NetPlayerInfoMap) KingFightScoreData.Init(*RoomControl->NetPlayerInfoMap);
    PVERankDataList = RoomControl->PVERankDataList;
    const std::string ownId = RoomControl::NetID();
    // Found before the overlay opens, since DamageRows adds it to the local row. It stays 0 when
    // the ranking is absent or has no row for this account.
    thePlayerInitDamage = 0;
    if (PVERankDataList)
        for (const auto& row : PVERankDataList->Ranks)
            if (row && row->Player && row->Player->_id.value_or("") == ownId) thePlayerInitDamage = row->Damage;
    DisplayScore();
    RoomControl->SendMessage(ordered_json{{LevelLoadedKey, 1}});
    if (RoomNetworkManager* link = RoomNetworkManager::Instance()) link->StartCoroutine(ScoreSyncLoop());
    NewLoadingPanel::Hide({});
    RoomControl->StartProcessNetMainPlayer();
    // The AI fighters are handled in a callback, so nothing after this call may assume that they
    // exist; IsAIPlayersReady marks that point.
    RoomControl->PrcoessAIPlayers([this] {
        IsAIPlayersReady = true;
        for (const auto& ai : RoomControl->AIPlayers)
            if (GNetCharacter* character = ai.Get(); character && character->CharacterControl) {
                // The AI settings are applied first and the restart follows, so that the restarted
                // AI runs with them.
                NetAISetting::Instance().SetNewAI(character->CharacterControl.Get());
                character->RestartAI();
            }
    });
    std::vector<std::string> ids;
    if (RoomControl->NetPlayerInfoMap)
        for (const auto& [id, member] : *RoomControl->NetPlayerInfoMap)
            ids.push_back(id);
    // Sorting makes the index depend on the ids alone and not on the map's order, so clients with
    // the same member list agree on it. With the ids "a", "b" and "c", the member "b" gets 1; an
    // own id that is not in the list gives -1.
    std::sort(ids.begin(), ids.end());
    const auto own = std::find(ids.begin(), ids.end(), ownId);
    ClientServices::Current().Get<ChallengeLinks>().SetCoopMemberIndex(
        own == ids.end() ? -1 : static_cast<int>(own - ids.begin()));
}

void PVEBattlePolicy::ShowOverlay(const KingFightScoresData& inRows) const {
    // The rows are captured by value because the panel may be delivered after this call, when the
    // caller's temporary table is gone.
    KingBattlePanel::ShowKingBattlePanel([rows = inRows](KingBattlePanel* overlay) {
        if (overlay) overlay->ShowKingScoreData(rows, true);
    });
}

void PVEBattlePolicy::DisplayScore() {
    DisplayPVEScore(0);
}

void PVEBattlePolicy::DisplayPVEScore(int inDamage) {
    ShowOverlay(DamageRows(inDamage));
}

KingFightScoresData PVEBattlePolicy::DamageRows(int inDamage) const {
    // The rows show each member's damage in the ranking; the local member's adds this fight's.
    KingFightScoresData rows = KingFightScoreData;
    // The copied scores are HP shares, so they are zeroed first; a member without a ranking row
    // then shows 0 damage and not a share such as 7500.
    for (auto& [id, record] : rows.ScoreMap)
        record.ScoreData.Score = 0;
    if (PVERankDataList)
        for (const auto& row : PVERankDataList->Ranks)
            if (row && row->Player)
                if (KingScoreRecord* record = rows.Find(row->Player->_id.value_or("")))
                    record->ScoreData.Score = static_cast<int>(row->Damage);
    // Runs after the ranking loop and replaces the own value it wrote. With 5000 damage before the
    // fight and inDamage at 1200, the row shows 6200.
    if (KingScoreRecord* own = rows.Find(RoomControl::NetID()))
        own->ScoreData.Score = static_cast<int>(thePlayerInitDamage + inDamage);
    return rows;
}

void PVEBattlePolicy::SetHPValue(GNetCharacter& inCharacter) {
    // Monsters and characters without a score id have no member row to update.
    if (!inCharacter.Info || inCharacter.Info->IsMonster || inCharacter.Info->ScoreID.empty()) return;
    const Game::CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (!fighter || !fighter->CharacterData) return;
    const std::int64_t max = fighter->CharacterData->MaxHP();
    // The share is in ten-thousandths, so 750 of 1000 HP gives 7500. Multiplying before the
    // integer division keeps the fraction; dividing first would give 0 for anything below full HP.
    // A maximum of 0 is caught before the division.
    const std::int64_t share = max == 0 ? 0 : fighter->CharacterData->NowHP() * 10000 / max;
    KingFightScoreData.SetScore(inCharacter.Info->ScoreID, static_cast<int>(share));
}

// The list also holds players, so the monster flag is tested before control changes hands.
void PVEBattlePolicy::OnSetRoomMaster(bool inIsMaster) {
    for (GNetCharacter* character : RoomControl->GetAllCharacters())
        if (character->Info && character->Info->IsMonster && character->gameObject().activeInHierarchy())
            character->SetToBeServerMonster(inIsMaster);
}

bool PVEBattlePolicy::CheckReviveProcess(GNetCharacter& inCharacter) {
    if (inCharacter.Info && inCharacter.Info->IsMonster) return false;
    if (inCharacter.IsRemote()) return true;
    // The room hears of the death on the sender's main fighter, as a component command of it.
    if (RoomNetworkManager::Instance()) {
        // The dying fighter may be an AI member run by this client, so the local human player's
        // fighter is looked up and its object id is sent. If none is found, the dying fighter's
        // own id is used.
        GNetCharacter* main = &inCharacter;
        for (GNetCharacter* each : RoomControl->GetAllCharacters())
            if (each->isLocalPlayer() && each->Info && !each->Info->IsAI && !each->Info->IsMonster) {
                main = each;
                break;
            }
        RoomControl->SendMessage(ordered_json{{DeadEventKey, RoomControl::NetID()},
                                              {RoomControl::ComponentIndexKey, NetFighterComponents::Character},
                                              {RoomControl::NetObjIDKey, main->NetObjectID()}});
    }
    // The overlay is refreshed and true is returned even when there is no link to send the death
    // over.
    DisplayScore();
    return true;
}

void PVEBattlePolicy::OnDamaged(GNetCharacter& inCharacter, const DamageInfo&) {
    SetHPValue(inCharacter);
}

void PVEBattlePolicy::OnCommand(GNetCharacter&, const ordered_json& inData) {
    // This is the receiving side of the "Dead" message that CheckReviveProcess sends.
    if (inData.contains(DeadEventKey)) DisplayScore();
}

// One message may carry several keys: the score sync, the stage time and the end are each tested
// on their own. The fight start and the boss damage exclude each other, and the start wins when
// both are present.
void PVEBattlePolicy::OnCommand(const ordered_json& inData) {
    // The sync is read and let go: the co-operative overlay shows the damage ranking.
    if (auto sync = inData.find(ScoreMapKey); sync != inData.end()) ScoreSyncOf(*sync);
    if (auto time = inData.find(StageTimeKey); time != inData.end()) ApplyStageTime(*time);
    if (auto over = inData.find(GameOverKey); over != inData.end()) {
        if (RoomNetworkManager* link = RoomNetworkManager::Instance()) {
            // Set before the end sequence starts, so that a connection closing during its delay
            // does not raise the disconnect message.
            _IsGameOver = true;
            auto result = over->is_object() ? JsonSerializer::Deserialize<PVEResult>(*over) : nullptr;
            if (!result) {
                eng::log::Error("room: an end of the fight whose result cannot be read; the fight is lost");
                // A default result has Win false and no error, so the end sequence still runs to
                // its close and takes the path of a loss.
                result = std::make_shared<PVEResult>();
            }
            link->StartCoroutine(ProcessLevelOver(std::move(result)));
        }
    }
    if (inData.contains(PVEStartKey)) {
        StartFight();
    } else if (auto damage = inData.find(BossDamageKey); damage != inData.end()) {
        const auto value = NumberOf(*damage);
        if (value) {
            // The number arrives as a double, and casting one outside the int range is undefined,
            // so it is clamped first: 3000000000 becomes 2147483647.
            PVEDamage = static_cast<int>(std::clamp<double>(*value, INT32_MIN, INT32_MAX));
            DisplayPVEScore(PVEDamage);
        }
    }
}

void PVEBattlePolicy::StartFight() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // The wave needs only the level, so it starts even when there is no stage to take helpers
    // from.
    if (LevelDesignControl* level = Level()) level->StartFirstWave();
    if (!stage) return;
    // Helpers come from two places, the single helper slot and the list, and are gathered first so
    // that both get the same treatment.
    std::vector<Game::CharacterControl*> helpers;
    if (stage->HelperControl) helpers.push_back(stage->HelperControl.Get());
    if (HelpersControl* list = stage->HelpersControl.Get())
        for (const auto& helper : list->Helpers)
            if (helper) helpers.push_back(helper.Get());
    for (Game::CharacterControl* helper : helpers) {
        // A helper bound at creation keeps its object.
        if (!helper->GNetCharacter) RoomControl->InitPlayerCharacter(helper);
        if (FSMAIControl* ai = helper->gameObject().GetComponent<FSMAIControl>()) {
            ai->SetEnabled(true);
            ai->StartAI();
        }
    }
}

void PVEBattlePolicy::OnNewNetCharacter(GNetCharacter& inCharacter) {
    // The member's row is made first, so that the HP share set below has a place to go.
    if (inCharacter.Info) KingFightScoreData.OnPlayerConnect(inCharacter.Info->ScoreID);
    const Game::CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (fighter && fighter->gameObject().activeSelf()) SetHPValue(inCharacter);
    DisplayScore();
}

void PVEBattlePolicy::OnDestroyNetCharacter(GNetCharacter& inCharacter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Once the stage has ended or gone, fighters are torn down with it; the rows are kept then, so
    // that members do not drop out of the final table.
    if ((inCharacter.Info && inCharacter.Info->IsMonster) || !stage || stage->IsEndGame) return;
    KingFightScoreData.RemovePlayer(inCharacter);
    DisplayScore();
}

void PVEBattlePolicy::OnChangeVisible(GNetCharacter& inCharacter) {
    SetHPValue(inCharacter);
    DisplayScore();
}

void PVEBattlePolicy::OnConnectionClosed() {
    // After the end has arrived, the result sequence leads the player out, and a lost connection
    // is no longer news.
    if (_IsGameOver) return;
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_PVP_Disconnect"),
                                   [](MessageBoxControl::eMessageBoxResult) { BackToLobby(); });
}

void PVEBattlePolicy::ApplyResult(const PVEResult& inResult) {
    // Set before the early return, so it records that the step ran and not that rewards were
    // given.
    ResultApplied = true;
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    AccountManager* account = link ? link->Account : nullptr;
    if (!inResult.Result || !account) return;
    ClientServices::Current().Get<StageOutcomes>().ApplyRoomResult(*account, inResult.Result);
}

// The result is taken as a shared pointer by value, because the coroutine outlives the call that
// started it and must keep the result alive across its waits.
eng::Routine PVEBattlePolicy::ProcessLevelOver(std::shared_ptr<PVEResult> inResult) {
    Result = inResult;
    // The level is told of the end before the delay, not after it.
    if (LevelDesignControl* level = Level()) level->SetEndGame();
    // An invalid session leaves before the wait: no result is applied and no result screen is
    // shown.
    if (inResult->Error == PVEResult::SessionErrorID) {
        GameNetworkHelper::OnSessionError();
        co_return;
    }
    co_yield eng::WaitSeconds{ResultDelay};
    const auto scene = RoomControl->RoomInfo ? RoomControl->RoomInfo->SceneStaticData() : nullptr;
    // Panels may call this long after the coroutine has finished, so it holds a Ref and checks it
    // when called instead of capturing the policy.
    const auto endRoom = [control = eng::Ref<Game::RoomControl>(RoomControl)] {
        if (Game::RoomControl* room = control.Get()) room->OnGameOver();
    };
    // Fetched after the delay, since the link may have gone in the meantime; the account is then
    // null.
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    AccountManager* account = link ? link->Account : nullptr;
    // World boss and abyss are tested before Win, because their result screens serve a win and a
    // loss alike. A room without scene data skips both and takes the ordinary path.
    if (scene && scene->IsWorldBoss()) {
        ApplyResult(*inResult);
        ShowWorldBossResult(*inResult, account);
        endRoom();
        co_return;
    }
    if (scene && scene->IsAbyss()) {
        ApplyResult(*inResult);
        ClientServices::Current().Get<ChallengeLinks>().ShowAbyssResult(BattleStageControl::Instance(), account,
                                                                        inResult, BackToLobby);
        endRoom();
        co_return;
    }
    // From here on the screen is opened first and the result is applied at the end, the reverse of
    // the two modes above.
    if (inResult->Win) {
        // The victory show runs on the level's own object; the panel follows once it ends (or the level goes).
        if (LevelDesignControl* level = Level()) {
            const eng::RoutineHandle show = level->StartCoroutine(level->PlayVictorAnimation());
            // The handle is polled each time the wait is checked, so the panel cannot open over a
            // victory show that is still running.
            eng::WaitWhile showing{[show] { return show.IsRunning(); }};
            co_yield showing;
        }
        if (scene && scene->IsGuildBoss()) {
            // A guild boss room shows the race's own result; its close ends the room's game on the link (which the
            // lobby load closes), then goes back to the lobby, as the co-operative result's does.
            ClientServices::Current().Get<BossResultScreen>().ShowGuildBossResult(account, inResult, [endRoom] {
                endRoom();
                BackToLobby();
            });
        } else {
            ClientServices::Current().Get<ChallengeLinks>().ShowCoopResult(BattleStageControl::Instance(), *this,
                                                                           endRoom);
        }
    } else if (inResult->BossAlreadyDead) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Activity_CO_Over"),
                                       [](MessageBoxControl::eMessageBoxResult) { BackToLobby(); });
    } else {
        ClientServices::Current().Get<StageOutcomes>().ShowDefeat(BattleStageControl::Instance(), endRoom);
    }
    ApplyResult(*inResult);
}

void PVEBattlePolicy::ShowWorldBossResult(const PVEResult& inResult, AccountManager* inAccount) {
    // Only for the loaded level of the boss the account's world-boss reply names.
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    // Without a loaded level the lookup gets null, and without a matching boss no panel opens; the
    // caller ends the room either way.
    const auto playing = level ? level->StaticData() : nullptr;
    auto boss = ClientServices::Current().Get<ChallengeLinks>().WorldBossOf(playing.get(), inAccount);
    if (!boss) return;
    ClientServices::Current().Get<BossResultScreen>().ShowWorldBossResult(
        std::make_shared<PVEResult>(inResult), std::move(boss), inResult.BossDamage, BackToLobby);
}

eng::Routine PVEBattlePolicy::ScoreSyncLoop() {
    while (true) {
        // The wait comes first in the loop, so that the continue below still gives control back;
        // without it the loop would spin forever.
        co_yield eng::WaitSeconds{ScoreSyncInterval};
        // The guard is never cleared: the loop runs and sends nothing.
        if (IsMonsterHitSync || !RoomControl->IsRoomMaster || !RoomNetworkManager::Instance()) continue;
        ordered_json message = JsonSerializer::SerializeToJson(*KingFightScoreData.CreateKingScoreSyncData());
        LevelDesignControl* level = Level();
        const float seconds = level && level->StageTimeControl ? level->StageTimeControl->GetFinishTime() : 0.0f;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
        message[StageTimeKey] = text;
        RoomControl->SendMessage(message);
    }
}

} // namespace Game
