/*
 * Turns the room server's messages into the steps of a one-against-one fight. OnCommand reads each
 * message and starts a stage routine for the game start, the fight start and the end, while a
 * score message goes straight into the score table. New fighters are sorted into two team lists,
 * and ComputeScore sums a team's HP from them again whenever one of its fighters joins or is hurt.
 * The score table, the lists and _IsGameOver are shared by these paths; once the flag is set,
 * damage no longer changes scores and a closed link raises no box.
 */
#include "rooms/PVP1V1BattlePolicy.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "account/model/AccountManager.h"
#include "challenges/data/PVP1V1Result.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "net/json/JsonSerializer.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/GNetCharacter.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/NetAISetting.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetworkManager.h"
#include "rooms/RoomPolicySupport.h"
#include "rooms/data/KingScoreSyncData.h"
#include "rooms/data/NetCharacterInfo.h"
#include "stage/BattleStageControl.h"
#include "stage/ChallengeLinks.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"
#include "stage/StageTimeControl.h"

namespace Game {

using nlohmann::ordered_json;

using RoomPolicySupport::IsAIPlayer;
using RoomPolicySupport::Level;

namespace {

// Collects the stage's helpers that still exist as raw pointers. The list is empty without a stage
// or helper control. Callers use it at once and don't keep it over a routine's wait, during which
// a helper could go away.
std::vector<CharacterControl*> StageHelpers() {
    std::vector<CharacterControl*> helpers;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (HelpersControl* list = stage ? stage->HelpersControl.Get() : nullptr)
        for (const auto& helper : list->Helpers)
            if (helper) helpers.push_back(helper.Get());
    return helpers;
}

} // namespace

void PVP1V1BattlePolicy::Start() {
    if (RoomControl && RoomControl->NetPlayerInfoMap) KingFightScoreData.Init(*RoomControl->NetPlayerInfoMap);
    DisplayScore();
    // Sent last, so the score table is already filled when the server answers with the game start.
    if (RoomControl) RoomControl->SendMessage(ordered_json{{PVPBattlePolicy::GameReadyKey, 1}});
    // Loaded now, shown at the game start.
    ClientServices::Current().Get<ChallengeLinks>().SetOneOnOneStart(ChallengeLinks::OneOnOneStart::Load);
}

void PVP1V1BattlePolicy::DisplayScore() {
    // The lambda holds its own copy of the table, so it needs nothing from this policy if the
    // panel calls back later. The price is that later changes need another DisplayScore call.
    KingBattlePanel::ShowKingBattlePanel([rows = KingFightScoreData](KingBattlePanel* overlay) {
        if (overlay) overlay->ShowHPData(rows);
    });
}

void PVP1V1BattlePolicy::OnCommand(const ordered_json& inData) {
    if (auto start = inData.find(PVPBattlePolicy::GameStartKey); start != inData.end()) {
        // The master's id may come as text or as a number. A number such as 17 is dumped to "17",
        // so it can be compared with the text of NetID.
        const std::string master = start->is_string() ? start->get<std::string>() : start->dump();
        if (RoomControl) RoomControl->IsRoomMaster = master == RoomControl::NetID();
        if (BattleStageControl* stage = BattleStageControl::Instance()) stage->StartCoroutine(ProcessGameStart());
    } else if (auto sync = inData.find(PVPBattlePolicy::ScoreSyncDataKey); sync != inData.end()) {
        if (const auto data = RoomPolicySupport::ScoreSyncOf(*sync)) RpcSyncScores(*data);
    }
    // The room server sends the time alone: with a stage clock nothing else of this message is handled.
    if (auto time = inData.find(PVPBattlePolicy::StageTimeKey); time != inData.end())
        if (RoomPolicySupport::ApplyStageTime(*time)) return;
    // Checked apart from the chain above, so a message that carried a game start or scores still
    // gets here unless the stage time was applied.
    if (inData.contains(PVPStartKey)) {
        if (RoomNetworkManager* link = RoomNetworkManager::Instance()) link->StartCoroutine(ProcessPVPStart());
    } else if (inData.contains(PVP1V1Result::IsWinKey)) {
        auto result = JsonSerializer::Deserialize<PVP1V1Result>(inData);
        if (!result) {
            eng::log::Error("room: a one-against-one result that cannot be read; the fight is lost");
            // ProcessLevelOver dereferences its result without a check, so a default one takes the
            // place of a null. The player still sees the end and gets back to the lobby.
            result = std::make_shared<PVP1V1Result>();
        }
        // Set before the routine starts, because the end sequence waits ResultDelay seconds.
        // Damage or a closed link in that time must already count as after the fight.
        _IsGameOver = true;
        Result = result;
        if (BattleStageControl* stage = BattleStageControl::Instance())
            stage->StartCoroutine(ProcessLevelOver(std::move(result)));
    }
}

eng::Routine PVP1V1BattlePolicy::ProcessGameStart() {
    PVPBattlePolicy::LowerEntryItem(EntryItemID);
    if (RoomControl) RoomControl->PrcoessAIPlayers([] { NewLoadingPanel::Hide({}); });
    BattleStageControl* stage = BattleStageControl::Instance();
    // Waits a frame at a time until the helpers are initialised. The stage is fetched again after
    // each wait since it may have gone; without a stage or helper control the loop ends and the
    // rest still runs.
    while (stage && stage->HelpersControl && !stage->HelpersControl->IsInit()) {
        co_yield eng::WaitFrames{1};
        stage = BattleStageControl::Instance();
    }
    if (RoomControl) RoomControl->StartProcessNetMainPlayer();
    ClientServices::Current().Get<ChallengeLinks>().SetOneOnOneStart(ChallengeLinks::OneOnOneStart::Show);
    DisplayScore();
    IsGameStarted = true;
}

// The start panel closes two seconds before the first wave and the AIs begin, and its hiding
// follows one second after them. Until this routine runs, the helpers' AI isn't started here.
eng::Routine PVP1V1BattlePolicy::ProcessPVPStart() {
    ClientServices::Current().Get<ChallengeLinks>().SetOneOnOneStart(ChallengeLinks::OneOnOneStart::Close);
    co_yield eng::WaitSeconds{2.0f};
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Activity_AIPVPStart"), false);
    if (LevelDesignControl* level = Level()) level->StartFirstWave();
    for (CharacterControl* helper : StageHelpers())
        if (FSMAIControl* ai = helper->gameObject().GetComponent<FSMAIControl>()) {
            ai->SetEnabled(true);
            ai->StartAI();
        }
    if (RoomControl)
        for (const auto& ai : RoomControl->AIPlayers)
            if (GNetCharacter* character = ai.Get(); character && character->CharacterControl) {
                NetAISetting::Instance().SetNewAI(character->CharacterControl.Get());
                character->RestartAI();
            }
    BattleStageControl* stage = BattleStageControl::Instance();
    if (GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
        if (camera->CameraTargetControl) camera->CameraTargetControl->OnTargetViewClick();
    IsFightStarted = true;
    co_yield eng::WaitSeconds{1.0f};
    ClientServices::Current().Get<ChallengeLinks>().SetOneOnOneStart(ChallengeLinks::OneOnOneStart::Hide);
}

void PVP1V1BattlePolicy::OnNewNetCharacter(GNetCharacter& inCharacter) {
    // Done before the checks below, so the member counts as connected even when this character is
    // a monster or has no fighter yet.
    if (inCharacter.Info) KingFightScoreData.OnPlayerConnect(inCharacter.Info->ScoreID);
    DisplayScore();
    CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (!fighter || !inCharacter.Info || inCharacter.Info->IsMonster) return;
    // Compares the member's id, not the fighter, so the local player's helpers count as own
    // fighters along with the main one.
    if (inCharacter.Info->ScoreID == RoomControl::NetID()) {
        // Read now and captured by value, because the effect callback may run later. A fighter
        // hidden at this moment gets an inactive marker.
        const bool visible = fighter->Visible();
        EffectControl::ProcessEffect(
            PVPBattlePolicy::PlayerEffectFile, &fighter->gameObject(), true, [visible](eng::GameObject* effect) {
                if (!effect) return;
                effect->transform().localPosition = {0, 0.01f, 0};
                for (eng::Transform* child : effect->GetComponentsInChildren<eng::Transform>(true))
                    child->localPosition = {0, 0.01f, 0};
                if (!visible) effect->SetActive(false);
            });
        SetPosition(inCharacter);
        // ComputeScore sums over the team lists, so the fighter has to be in its list before the
        // call, here and for the enemy below.
        AllMyCharacters.emplace_back(&inCharacter);
        ComputeScore(inCharacter);
        return;
    }
    // The camp is set before ComputeScore, which compares it with the main fighter's camp to
    // choose the team.
    fighter->SetCamp(CampEnum::ENEMY_CAMP);
    AllEnemyCharacters.emplace_back(&inCharacter);
    ComputeScore(inCharacter);
    // Only AI members' fighters are placed here; a remote player's fighters keep the position they
    // came with.
    if (IsAIPlayer(inCharacter)) SetPosition(inCharacter);
}

void PVP1V1BattlePolicy::ComputeScore(GNetCharacter& inCharacter) {
    const CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (!fighter || !inCharacter.Info) return;
    const CharacterControl* main = PVPBattlePolicy::MainFighter();
    // Without a main fighter there is no camp to compare, so the member id decides the side
    // instead.
    const bool mine = main ? fighter->Camp == main->Camp : inCharacter.Info->ScoreID == RoomControl::NetID();
    std::int64_t hp = 0;
    std::int64_t max = 0;
    for (const auto& each : mine ? AllMyCharacters : AllEnemyCharacters) {
        const GNetCharacter* net = each.Get();
        const CharacterControl* member = net ? net->CharacterControl.Get() : nullptr;
        // Fighters that are gone or have no data are left out of both sums, so they lower neither
        // the HP nor the maximum.
        if (!member || !member->CharacterData) continue;
        // HP below zero counts as zero, so an overkill doesn't eat into a teammate's HP. With
        // fighters at 300 of 1000 and -50 of 1000 the sums are 300 and 2000, a score of 1500
        // ten-thousandths.
        hp += std::max<std::int64_t>(member->CharacterData->NowHP(), 0);
        max += member->CharacterData->MaxHP();
    }
    // Multiplied before dividing, as an integer hp / max would give 0 for a hurt team. The product
    // is why the sums are 64-bit: 300000 HP times 10000 no longer fits 32 bits.
    const std::int64_t score = max == 0 ? 0 : hp * KingBattlePanel::HPRateBase / max;
    KingFightScoreData.SetScore(inCharacter.Info->ScoreID, static_cast<int>(score));
    DisplayScore();
}

void PVP1V1BattlePolicy::SetPosition(GNetCharacter& inCharacter) {
    LevelDesignControl* level = Level();
    CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (!RoomNetworkManager::Instance() || !RoomControl || !level || !fighter || !inCharacter.Info) return;
    const auto& points = level->RandomPlayerBornPositions;
    if (points.empty()) return;
    // The index belongs to the member, so all fighters of one team share a spawn point and are
    // spread around it below.
    eng::GameObject* point =
        points[PVPBattlePolicy::SpawnIndex(*RoomControl, inCharacter.Info->ScoreID, points.size())].Get();
    if (!point) return;
    const eng::Vector3 p = point->transform().position();
    const eng::Quaternion q = point->transform().rotation();
    // The offsets are turned by the point's rotation, so right and left are meant as seen from the
    // spawn point's facing, not along the world axes.
    const eng::Vector3 right = p + 2.0f * (q * eng::Vector3::right);
    const eng::Vector3 left = p + 2.0f * (q * eng::Vector3::left);
    fighter->Rotation(q, true);
    if (fighter == PVPBattlePolicy::MainFighter()) {
        BattleStageControl* stage = BattleStageControl::Instance();
        if (GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr) camera->SetForward();
        fighter->DirectChangePosition(p);
        return;
    }
    const std::vector<CharacterControl*> helpers = StageHelpers();
    if (helpers.empty() || IsAIPlayer(inCharacter)) {
        const auto& ais = RoomControl->AIPlayers;
        const auto found = std::find_if(ais.begin(), ais.end(),
                                        [&](const eng::Ref<GNetCharacter>& ai) { return ai.Get() == &inCharacter; });
        // The place in AIPlayers picks the spot: 0 stands on the point, 1 to its right, and later
        // ones to its left. A fighter not in the list gets -1 and also goes left.
        const auto j = found == ais.end() ? -1 : found - ais.begin();
        fighter->DirectChangePosition(j == 0 ? p : j == 1 ? right : left);
        return;
    }
    // The first helper goes right; another helper or a remote fighter goes left.
    fighter->DirectChangePosition(fighter == helpers.front() ? right : left);
}

void PVP1V1BattlePolicy::OnDamaged(GNetCharacter& inCharacter, const DamageInfo&) {
    if (!_IsGameOver) ComputeScore(inCharacter);
}

void PVP1V1BattlePolicy::RpcSyncScores(const KingScoreSyncData& inData) {
    KingFightScoreData.SetKingScoreSyncData(inData);
    DisplayScore();
    ClientServices::Current().Get<ChallengeLinks>().OnScoresChanged();
}

// The result is taken by value so that the routine shares ownership of it over the wait. It must
// not be null, which OnCommand ensures.
eng::Routine PVP1V1BattlePolicy::ProcessLevelOver(std::shared_ptr<PVP1V1Result> inResult) {
    ClientServices::Current().Get<ChallengeLinks>().SetOneOnOneStart(ChallengeLinks::OneOnOneStart::Hide);
    if (RoomControl) RoomControl->StopAllAI();
    const RoomNetworkManager* link = RoomNetworkManager::Instance();
    AccountManager* account = link ? link->Account : nullptr;
    // Applied before the wait, so the account is up to date before the result panel opens.
    if (inResult->ResultData && account)
        ClientServices::Current().Get<StageOutcomes>().ApplyRoomResult(*account, inResult->ResultData);
    if (LevelDesignControl* level = Level()) level->SetEndGame();
    co_yield eng::WaitSeconds{ResultDelay};
    ClientServices::Current().Get<ChallengeLinks>().ShowOneOnOneResult(
        inResult, [control = eng::Ref<Game::RoomControl>(RoomControl)] {
            // The room may be gone by the time the panel is closed, hence the check; the return to
            // the lobby happens either way.
            if (Game::RoomControl* room = control.Get()) room->OnGameOver();
            ClientServices::Current().Get<StageEntry>().BackToLobby("", nullptr);
        });
}

void PVP1V1BattlePolicy::OnRevive(GNetCharacter& inCharacter, const ordered_json&) {
    CharacterControl* fighter = inCharacter.CharacterControl.Get();
    if (fighter && fighter != PVPBattlePolicy::MainFighter() && IsAIPlayer(inCharacter))
        NetAISetting::Instance().SetNewAIToAICharacter(fighter);
}

void PVP1V1BattlePolicy::OnDestroyNetCharacter(GNetCharacter& inCharacter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    // Once the stage has ended, members who leave stay in the table, so the final scores remain
    // complete. Monsters have no row to remove.
    if ((inCharacter.Info && inCharacter.Info->IsMonster) || !stage || stage->IsEndGame) return;
    KingFightScoreData.RemovePlayer(inCharacter);
    DisplayScore();
}

void PVP1V1BattlePolicy::OnConnectionClosed() {
    if (!_IsGameOver) PVPBattlePolicy::ShowDisconnectBox();
}

} // namespace Game
