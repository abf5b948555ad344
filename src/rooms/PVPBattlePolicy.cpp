/*
 * Runs the king fight on the client and holds static helpers that the one-against-one policy uses
 * too. Room messages come in through the two OnCommand overloads: one for the whole room, the
 * other for a command addressed to a fighter, which is how a new king arrives. NowKingScoreID in
 * the score table is the central state: while it is empty the fight hasn't begun, and SetKing
 * fills it before it works out statuses, camps and the HUD. Work that must wait, such as starting
 * the AIs or returning a dead fighter, runs in routines. ProcessLevelOver sets _IsGameOver, which
 * silences death toasts and the disconnect box.
 */
#include "rooms/PVPBattlePolicy.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/data/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/KingResult.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/NetAISetting.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/RoomPolicySupport.h"
#include "rooms/data/KingScoreSyncData.h"
#include "rooms/data/NetCharacterInfo.h"
#include "rooms/data/NetPlayerInfo.h"
#include "stage/BattleItems.h"
#include "stage/BattleStageControl.h"
#include "stage/ChallengeLinks.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageEntry.h"
#include "stage/StageTimeControl.h"

namespace Game {

using nlohmann::ordered_json;

using RoomPolicySupport::IsAIPlayer;
using RoomPolicySupport::Level;

namespace {

// Gives empty text for a character without a fighter, so the toasts can still be formatted.
std::string NameOf(const GNetCharacter& inCharacter) {
    const CharacterControl* fighter = inCharacter.CharacterControl.Get();
    return fighter ? fighter->CharacterName() : std::string();
}

} // namespace

// ---- shared with the one-against-one policy ----

std::size_t PVPBattlePolicy::SpawnIndex(const Game::RoomControl& inRoom, const std::string& inScoreID,
                                        std::size_t inSpawnCount) {
    std::vector<std::string> ids;
    if (inRoom.NetPlayerInfoMap)
        for (const auto& [id, member] : *inRoom.NetPlayerInfoMap)
            ids.push_back(id);
    // The map's own order may differ between clients, so the ids are sorted to give each client
    // the same index without a message. The order is by text: "10", "9" and "2" become "10", "2",
    // "9".
    std::sort(ids.begin(), ids.end());
    const auto found = std::find(ids.begin(), ids.end(), inScoreID);
    const auto index = static_cast<std::size_t>(found - ids.begin());
    // In that example "9" has index 2, which needs at least three spawn points; with two it falls
    // back to 0. An unknown id also gives 0, so members can end up sharing the first point.
    return found != ids.end() && index < inSpawnCount ? index : 0;
}

void PVPBattlePolicy::LowerEntryItem(const std::string& inItemID) {
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    AccountManager* account = link ? link->Account : nullptr;
    // Without a link or an account there is no local count to lower, and the fight goes on
    // regardless.
    if (!account) return;
    // Only the local count: the game server spends its own when the room server ends the fight.
    ClientServices::Current().Get<BattleItems>().SpendOneLocally(*account, inItemID);
}

void PVPBattlePolicy::ShowDisconnectBox() {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                   LocalizationText::Get("UI_PVP_Disconnect"),
                                   [](MessageBoxControl::eMessageBoxResult) {
                                       // The box's result isn't looked at, so whichever way it is
                                       // answered leads to the lobby.
                                       ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
                                   });
}

CharacterControl* PVPBattlePolicy::MainFighter() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

// ---- the king fight ----

void PVPBattlePolicy::Start() {
    // The table is filled and shown before the ready message goes out, so the server's answers
    // meet a table that already has its members.
    if (RoomControl && RoomControl->NetPlayerInfoMap) KingFightScoreData.Init(*RoomControl->NetPlayerInfoMap);
    DisplayScore();
    if (RoomControl) RoomControl->SendMessage(ordered_json{{GameReadyKey, 1}});
}

bool PVPBattlePolicy::IsMainPlayerKing() const {
    const CharacterControl* main = MainFighter();
    const GNetCharacter* net = main ? main->GNetCharacter.Get() : nullptr;
    // The test for an empty id matters before the first king is set: a member whose ScoreID is
    // empty would otherwise match and pass for the king.
    return net && net->Info && !KingFightScoreData.NowKingScoreID.empty() &&
           net->Info->ScoreID == KingFightScoreData.NowKingScoreID;
}

void PVPBattlePolicy::DisplayScore() {
    // The rows are copied into the lambda, so a panel that opens later shows the table as it was
    // at this call.
    KingBattlePanel::ShowKingBattlePanel([rows = KingFightScoreData](KingBattlePanel* overlay) {
        if (overlay) overlay->ShowKingScoreData(rows, true);
    });
}

void PVPBattlePolicy::OnCommand(const ordered_json& inData) {
    // The branches exclude each other, so one message is handled as one kind. If it carried both
    // scores and a game over, only the scores would be taken.
    if (auto start = inData.find(GameStartKey); start != inData.end()) {
        // An id sent as a number is dumped to its digits, so it compares with the text of NetID
        // like one sent as text.
        const std::string master = start->is_string() ? start->get<std::string>() : start->dump();
        // Set directly: the start message names the master, nothing else changes with it.
        if (RoomControl) RoomControl->IsRoomMaster = master == RoomControl::NetID();
        OnGameStart();
    } else if (inData.contains(KingResult::RealScoreKey)) {
        Result = JsonSerializer::Deserialize<KingResult>(inData);
        if (Result)
            ClientServices::Current().Get<ChallengeLinks>().OnKingResult(Result);
        else
            eng::log::Error("room: a king result that cannot be read");
    } else if (auto sync = inData.find(ScoreSyncDataKey); sync != inData.end()) {
        if (const auto data = RoomPolicySupport::ScoreSyncOf(*sync)) RpcSyncScores(*data);
        // The time is read only along with scores; a message with the time alone does nothing
        // here, unlike in the one-against-one policy.
        if (auto time = inData.find(StageTimeKey); time != inData.end()) RoomPolicySupport::ApplyStageTime(*time);
    } else if (inData.contains(IsGameOverKey)) {
        ProcessLevelOver();
    }
}

void PVPBattlePolicy::OnCommand(GNetCharacter& inCharacter, const ordered_json& inData) {
    if (inData.contains(KingKey)) RPCSetKing(inCharacter, inData);
}

void PVPBattlePolicy::OnGameStart() {
    if (!RoomControl) return;
    RoomControl->StartProcessNetMainPlayer();
    RoomControl->PrcoessAIPlayers([] { NewLoadingPanel::Hide({}); });
    // Comes after StartProcessNetMainPlayer, because placing the main fighter needs its
    // GNetCharacter. If that isn't bound yet, the step is skipped.
    if (CharacterControl* main = MainFighter())
        if (GNetCharacter* net = main->GNetCharacter.Get()) SetRandomPosition(*net);
    // Only the room master starts the AI members' fighters, so that a single client drives them.
    if (RoomControl->IsRoomMaster)
        if (RoomNetworkManager* link = RoomNetworkManager::Instance()) link->StartCoroutine(AIStartRoutine());
    DisplayScore();
    if (CharacterControl* main = MainFighter())
        EffectControl::ProcessEffect(PlayerEffectFile, &main->gameObject(), true, [](eng::GameObject* effect) {
            if (effect) effect->transform().localPosition = {0, 0.75f, 0};
        });
    LowerEntryItem(MatchRoomManager::KingEnterItemID);
}

eng::Routine PVPBattlePolicy::AIStartRoutine() {
    // The AIs stay idle while the loading panel is up, so they don't act before the local player
    // can see the arena. The panel is polled ten times a second.
    while (NewLoadingPanel::IsShow())
        co_yield eng::WaitSeconds{0.1f};
    if (RoomControl)
        for (const auto& ai : RoomControl->AIPlayers)
            if (GNetCharacter* character = ai.Get(); character && character->CharacterControl) {
                // Each AI is moved to its spawn point before it restarts, so its first decisions
                // are made from there.
                SetRandomPosition(*character);
                NetAISetting::Instance().SetNewAI(character->CharacterControl.Get());
                character->RestartAI();
            }
    co_yield eng::WaitSeconds{4.0f};
}

void PVPBattlePolicy::SetRandomPosition(GNetCharacter& inCharacter) {
    LevelDesignControl* level = Level();
    CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (!RoomNetworkManager::Instance() || !RoomControl || !level || !fighter || !inCharacter.Info) return;
    const auto& points = level->RandomPlayerBornPositions;
    if (points.empty()) return;
    // The point depends on the member's id, so a member comes back to the same one after each
    // death as long as the room's members stay the same.
    eng::GameObject* point = points[SpawnIndex(*RoomControl, inCharacter.Info->ScoreID, points.size())].Get();
    if (!point) return;
    fighter->Rotation(point->transform().rotation(), true);
    fighter->DirectChangePosition(point->transform().position());
    BattleStageControl* stage = BattleStageControl::Instance();
    if (GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr) camera->SetForward();
}

void PVPBattlePolicy::RPCSetKing(GNetCharacter& inKing, const ordered_json& inData) {
    // Has to be checked before SetKing, which records the king's id and so makes
    // IsKingBattleStarted true. This keeps the first wave, the timer message and the start toast
    // to the first king.
    if (!IsKingBattleStarted()) {
        if (LevelDesignControl* level = Level()) {
            level->StartFirstWave();
            if (level->StageTimeControl)
                level->StageTimeControl->SetTimeMessage(DoubleScoreTime,
                                                        LocalizationText::Get("UI_PVP_KingScoreDouble"));
        }
        ShowStartKingMessage(inKing);
    }
    // at() throws when the key is missing. The fighter's OnCommand has checked for it, and any
    // other caller must do the same.
    const ordered_json& value = inData.at(KingKey);
    const std::string status = value.is_string() ? value.get<std::string>() : value.dump();
    SetKing(inKing, status);
    if (auto old = inData.find(OldKingObjectIDKey); old != inData.end() && old->is_string())
        if (GNetCharacter* previous = RoomControl::GetCharacterByObjectID(old->get<std::string>());
            previous && previous != &inKing)
            ProcessOldKing(*previous, inKing, status);
}

void PVPBattlePolicy::ShowStartKingMessage(GNetCharacter& inKing) {
    const CharacterControl* main = MainFighter();
    // The local player is told about becoming king in its own words; for others the toast names
    // the king.
    if (main && inKing.CharacterControl.Get() == main)
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_PVP_KingStart"), false);
    else
        FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_PVP_OtherStart", NameOf(inKing)), false);
}

void PVPBattlePolicy::SetKing(GNetCharacter& inKing, const std::string& inStatusID) {
    CharacterControl* king = inKing.CharacterControl.Get();
    // Recorded even when the character has no fighter, so the score table and IsMainPlayerKing
    // know the king although nothing below can be applied.
    if (inKing.Info) KingFightScoreData.NowKingScoreID = inKing.Info->ScoreID;
    if (!king) return;
    if (CharacterStatusControl* statuses = king->CharacterStatusControl.Get()) {
        // The king starts with a clean slate: earlier statuses are removed first, since clearing
        // after the add would drop the king's status too.
        statuses->RemoveAllStatus();
        if (auto row = StatusStaticData::GetStaticData(inStatusID))
            statuses->AddStatusNoNetSync(row, king, nullptr);
        else if (!inStatusID.empty())
            eng::log::Warning("room: no king status {}", eng::log::Outside(inStatusID, 40));
    }
    // Done after the status change, so HP is reset with the king's status already in place.
    king->ResetHP();
    const CharacterControl* main = MainFighter();
    const bool mainIsKing = main && king == main;
    // The AI is renewed only on the room master's client, and not for the local main fighter,
    // which the player controls.
    if (RoomControl && RoomControl->IsRoomMaster && !mainIsKing && IsAIPlayer(inKing))
        NetAISetting::Instance().SetNewAIToAICharacter(king);
    if (RoomControl)
        for (GNetCharacter* each : RoomControl->GetAllCharacters()) {
            CharacterControl* fighter = each->CharacterControl.Get();
            if (!fighter) continue;
            // Camps are set from the local player's view. If the main fighter is king, it gets
            // PLAYER_CAMP and the rest ENEMY_CAMP. If another is king, that one gets ENEMY_CAMP,
            // and the rest, the main fighter among them, get PLAYER_CAMP.
            const bool isKing = each == &inKing;
            // The king and every other networked fighter, monsters included, are enemies; the others are allies
            // among themselves.
            fighter->SetCamp(isKing == mainIsKing ? CampEnum::PLAYER_CAMP : CampEnum::ENEMY_CAMP);
        }
    BattleStageControl* stage = BattleStageControl::Instance();
    if (BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr) {
        // The HUD shows the king as the boss to beat; a local king has no such target, so the boss
        // is cleared.
        hud->SetBoss(mainIsKing ? nullptr : king);
        hud->OnForwardClick();
    }
}

void PVPBattlePolicy::ProcessOldKing(GNetCharacter& inOld, GNetCharacter& inKing, const std::string& inStatusID) {
    CharacterControl* old = inOld.CharacterControl.Get();
    // The id is the one from the current command, so this relies on both kings being given the
    // same status.
    if (old && old->CharacterStatusControl) old->CharacterStatusControl->RemoveStatus(inStatusID);
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_PVP_KingChange", NameOf(inOld), NameOf(inKing)),
                                   false);
    // Runs after SetKing, so the old king's new AI starts with the camps already changed.
    if (old && RoomControl && RoomControl->IsRoomMaster && old != MainFighter() && IsAIPlayer(inOld))
        NetAISetting::Instance().SetNewAIToAICharacter(old);
}

bool PVPBattlePolicy::CheckReviveProcess(GNetCharacter& inCharacter) {
    if (inCharacter.Info && inCharacter.Info->IsMonster) return false;
    // Each client returns only its own fighters; a remote one is moved by the client that owns it.
    if (inCharacter.isLocalPlayer())
        if (BattleStageControl* stage = BattleStageControl::Instance())
            stage->StartCoroutine(ReviveRoutine(eng::Ref<GNetCharacter>(&inCharacter)));
    return true;
}

// Takes a Ref rather than a reference, because the fighter may be destroyed during the countdown.
// It is looked up again after the wait, and a missing one is left alone.
eng::Routine PVPBattlePolicy::ReviveRoutine(eng::Ref<GNetCharacter> inCharacter) {
    const GNetCharacter* character = inCharacter.Get();
    const CharacterControl* main = MainFighter();
    // The countdown is shown for the main fighter alone; another local fighter waits the same time
    // without it.
    if (character && main && character->CharacterControl.Get() == main)
        KingBattlePanel::ShowKingBattlePanel([](KingBattlePanel* overlay) {
            if (overlay) overlay->StartCountDown(CountDown);
        });
    co_yield eng::WaitSeconds{static_cast<float>(CountDown)};
    if (GNetCharacter* still = inCharacter.Get()) SetRandomPosition(*still);
}

void PVPBattlePolicy::OnRevive(GNetCharacter& inCharacter, const ordered_json&) {
    CharacterControl* fighter = inCharacter.CharacterControl.Get();
    // The main fighter is left out because the player controls it; an AI member's fighter needs a
    // fresh AI to go on fighting.
    if (fighter && fighter != MainFighter() && IsAIPlayer(inCharacter))
        NetAISetting::Instance().SetNewAIToAICharacter(fighter);
}

void PVPBattlePolicy::OnDamaged(GNetCharacter& inCharacter, const DamageInfo&) {
    const CharacterControl* fighter = inCharacter.CharacterControl.Get();
    // Damage matters here only when it killed another player's fighter while the fight is still
    // on. The main fighter's own death brings no toast, as its countdown already tells of it.
    if (_IsGameOver || !fighter || !fighter->IsDead() || fighter == MainFighter()) return;
    // The king's death gets no toast here, since the change of king brings one from
    // ProcessOldKing.
    if (inCharacter.Info && inCharacter.Info->ScoreID == KingFightScoreData.NowKingScoreID) return;
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_PVP_KingOtherDeath", NameOf(inCharacter)), false);
}

void PVPBattlePolicy::OnNewNetCharacter(GNetCharacter& inCharacter) {
    if (inCharacter.Info) KingFightScoreData.OnPlayerConnect(inCharacter.Info->ScoreID);
    DisplayScore();
}

void PVPBattlePolicy::OnDestroyNetCharacter(GNetCharacter& inCharacter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    // After the end the table keeps members who leave, so the final ranking isn't thinned out.
    // Monsters don't count as members.
    if ((inCharacter.Info && inCharacter.Info->IsMonster) || !stage || stage->IsEndGame) return;
    KingFightScoreData.RemovePlayer(inCharacter);
    DisplayScore();
}

void PVPBattlePolicy::RpcSyncScores(const KingScoreSyncData& inData) {
    KingFightScoreData.SetKingScoreSyncData(inData);
    // Follows the update because DisplayScore copies the table; shown earlier, the panel would
    // have the old scores.
    DisplayScore();
    ClientServices::Current().Get<ChallengeLinks>().OnScoresChanged();
}

void PVPBattlePolicy::ProcessLevelOver() {
    // Set first, so a link that closes while the result is on screen doesn't bring up the
    // disconnect box.
    _IsGameOver = true;
    if (RoomControl) RoomControl->StopAllAI();
    if (LevelDesignControl* level = Level()) level->SetEndGame();
    KingBattlePanel::GetKingBattlePanel([](KingBattlePanel* overlay) {
        if (overlay) overlay->Hide();
    });
    // Passes the policy rather than Result, which stays null until a readable "RealScore" message
    // has come in.
    ClientServices::Current().Get<ChallengeLinks>().ShowKingResult(
        *this, [control = eng::Ref<Game::RoomControl>(RoomControl)] {
            // The room can disappear while the result is open, so it is checked at that point; the
            // way back to the lobby doesn't depend on it.
            if (Game::RoomControl* room = control.Get()) room->OnGameOver();
            ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
        });
}

void PVPBattlePolicy::OnConnectionClosed() {
    if (!_IsGameOver) ShowDisconnectBox();
}

} // namespace Game
