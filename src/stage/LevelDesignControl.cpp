/*
 * Sets a stage up, starts its battle and hands the battle's outcome events to the policy of the
 * mode. Init starts a coroutine that picks the policy first, then registers waves, breakables and
 * triggers and links doors, triggers and transfer points to their waves; the first waves start
 * only after that. The mode questions read the current load's stage row on each call and have a
 * fixed answer when there is no row. Time-up, death and wave events pass only while the battle
 * stage has IsGameStart set and IsEndGame clear.
 */
#include "stage/LevelDesignControl.h"

#include "content/FileSystem.h"
#include "core/ClientServices.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "presentation/HelpersControl.h"
#include "presentation/SoundControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomNetLevelDesignPolicy.h"
#include "rooms/RoomNetworkManager.h"
#include "stage/BattlePiece.h"
#include "stage/BattleStageControl.h"
#include "stage/ChallengeLinks.h"
#include "stage/DoorControl.h"
#include "stage/ILevelDesignPolicy.h"
#include "stage/LoadLevelInfo.h"
#include "stage/NormalLevelDesignPolicy.h"
#include "stage/StageEntry.h"
#include "stage/StageTimeControl.h"
#include "stage/StoryLevelDesignPolicy.h"
#include "stage/TransferPointControl.h"

namespace Game {

// Lists the authored fields only; the registries, the policies, Boss and the other values filled
// at run time stay out of the record.
ENG_RECORD_DEFINE(LevelDesignControl, ENG_FIELD(BGM), ENG_FIELD(PlayerBornPosition),
                  ENG_FIELD(RandomPlayerBornPositions), ENG_FIELD(IsShowBossWarning),
                  ENG_FIELD(IsReloadMusicAfterDialog), ENG_FIELD(IsShowPauseUI), ENG_FIELD(LimitTime),
                  ENG_FIELD(IsAutoLock), ENG_FIELD(BattlePauseToExit), ENG_FIELD(IsChangeViewByTarget),
                  ENG_FIELD(_PreviewMonster), ENG_FIELD(IsMultiPlayer), ENG_FIELD(CameraHDRThreshold),
                  ENG_FIELD(CameraHDRMaxIntensity), ENG_FIELD(AIPVPControl), ENG_FIELD(IsShowStartGame))

namespace {
// The running load's stage row, read without a share of the load or the row (asked on every hit).
const SceneStaticData* CurrentSceneRow() {
    // The row belongs to the load info, so callers use the pointer within one call and do not
    // carry it across a yield.
    LoadLevelInfo* level = ClientServices::Current().Get<StageEntry>().CurrentLevelInfo();
    return level ? level->StaticRow() : nullptr;
}

// A manager without a RoomControl does not count as a room; set-up then takes the local road.
bool IsRoomInUse() {
    RoomNetworkManager* room = RoomNetworkManager::Instance();
    return room && room->RoomControl;
}

// Adds `item` to `list` unless it is there already.
template <class T> void AddOnce(std::vector<eng::Ref<T>>& list, T* item) {
    // Compares by object, so a door that names the same wave twice, or a second set-up, still
    // gives one entry.
    for (const auto& held : list)
        if (held.Get() == item) return;
    list.emplace_back(item);
}
} // namespace

// ---- answered from the current level info ----

bool LevelDesignControl::IsStoryMode() {
    const auto row = CurrentSceneRow();
    return row && row->IsStory();
}

bool LevelDesignControl::IsAIPVP() {
    const auto row = CurrentSceneRow();
    return row && row->IsAIPVP();
}

bool LevelDesignControl::IsExpedition() {
    const auto row = CurrentSceneRow();
    return row && row->Type() == SceneStaticData::eType::Expedition;
}

// Without a row the answer is true, the opposite of the three questions above.
bool LevelDesignControl::IsTimeUpFail() {
    const auto row = CurrentSceneRow();
    return !row || row->IsTimeUpFail();
}

// ---- set-up ----

void LevelDesignControl::Init() {
    // The single born point is only a fallback: authored random points are left alone, and a
    // repeated Init finds the list filled and adds nothing.
    if (RandomPlayerBornPositions.empty() && PlayerBornPosition)
        RandomPlayerBornPositions.push_back(PlayerBornPosition);
    IsFinalWaveOver = false;
    gameObject().SetActive(true);
    StartCoroutine(CoInitLevelData(IsShowPauseUI));
}

eng::Routine LevelDesignControl::CoInitLevelData(bool inIsShowPauseUI) {
    // Chosen before the first yield, so a policy is in place before any wave can raise an event.
    CreatePolicy();
    // The extra frame is spent only when PlayBGM returns true; with an empty BGM the sound control
    // is not called at all.
    if (!BGM.empty() && SoundControl::PlayBGM(BGM)) co_yield eng::WaitEndOfFrame{};
    co_yield InitWaveMap();
    InitDoorAndTrigger();
    InitBreakObjectMap();
    InitDirectionFlagMap();

    // Without a loading panel on show there is nobody to tap; the stage then starts as if no prompt was asked for.
    // A room battle never waits for the tap: the room starts it once every member has loaded.
    if (inIsShowPauseUI && NewLoadingPanel::IsShow() && !IsRoomInUse()) {
        // The player taps to start; the helpers are not started on this road.
        const eng::Ref<LevelDesignControl> self(this);
        // The tap may come after this level design is gone, so the callback holds a Ref and does
        // nothing once it is empty.
        NewLoadingPanel::ShowTapPause([self] {
            if (LevelDesignControl* design = self.Get()) design->StartFirstWave();
        });
        co_return;
    }
    // In a room this routine only reports that the level is ready and ends; it does not start the
    // waves itself.
    if (IsRoomInUse()) {
        StartHelper();
        RoomNetworkManager::Instance()->RoomControl->OnLevelInit();
        co_return;
    }
    // The flag lives on the heap because the panel may answer after this routine has been stopped,
    // when a plain local would no longer exist.
    auto hidden = std::make_shared<bool>(false);
    NewLoadingPanel::Hide([hidden] { *hidden = true; });
    // Without a loading panel Hide never answers: there is nothing to wait for then.
    while (!*hidden && NewLoadingPanel::IsShow())
        co_yield eng::WaitEndOfFrame{};
    StartFirstWave();
    // On this road the helpers follow the first waves by a second and a half.
    co_yield eng::WaitSeconds{1.5f};
    StartHelper();
}

eng::Routine LevelDesignControl::InitWaveMap() {
    // Marks only the first enabled wave in child order: with A disabled and B and C enabled, B
    // alone gets IsFirst. With no enabled wave, none is marked.
    bool first = true;
    const auto waves = gameObject().GetComponentsInChildren<WaveControl>(true);
    for (WaveControl* wave : waves) {
        wave->LevelDesign.Reset(this);
        WaveMap.Add(*wave);
        if (first && wave->WaveEnable) {
            wave->IsFirst = true;
            first = false;
        }
    }
    // The only yield in the body, which is what makes this function a coroutine; when there are
    // waves it finishes without waiting.
    if (waves.empty()) co_yield nullptr;
}

void LevelDesignControl::InitDoorAndTrigger() {
    // The authored links run from a door, trigger or transfer point to its waves. These loops turn
    // them round, so that each wave can reach what depends on it; empty links are skipped.
    for (DoorControl* door : gameObject().GetComponentsInChildren<DoorControl>(true))
        for (const auto& wave : door->TriggerWaveList)
            if (WaveControl* w = wave.Get()) AddOnce(w->DoorList, door);
    for (TriggerEventControl* trigger : gameObject().GetComponentsInChildren<TriggerEventControl>(true))
        for (const auto& wave : trigger->TriggerWaveList)
            if (WaveControl* w = wave.Get()) AddOnce(w->TriggerList, trigger);
    // This list is rebuilt whole and has no duplicate check of its own, so it is emptied first.
    TransferPointControls.clear();
    for (TransferPointControl* point : gameObject().GetComponentsInChildren<TransferPointControl>(true)) {
        TransferPointControls.emplace_back(point);
        for (const auto& wave : point->TriggerWaveList)
            if (WaveControl* w = wave.Get()) AddOnce(w->TransferPointList, point);
    }
}

void LevelDesignControl::InitBreakObjectMap() {
    for (BreakObjectControl* item : gameObject().GetComponentsInChildren<BreakObjectControl>(true))
        BreakObjectMap.Add(*item);
}

// Registers the same trigger components that InitDoorAndTrigger has linked to the waves, here for
// lookup by name.
void LevelDesignControl::InitDirectionFlagMap() {
    for (TriggerEventControl* item : gameObject().GetComponentsInChildren<TriggerEventControl>(true))
        TriggerEventControlMap.Add(*item);
}

// The order of the tests decides overlaps: a story stage keeps the story policy even in a room,
// and a room wins over an expedition. Without a stage row the normal policy is used, whatever the
// room state.
void LevelDesignControl::CreatePolicy() {
    // The expedition branch returns without filling this pointer again, so a policy from an
    // earlier call must not remain here.
    LevelDesignPolicy.reset();
    if (const auto row = CurrentSceneRow()) {
        if (IsStoryMode()) {
            LevelDesignPolicy = std::make_shared<StoryLevelDesignPolicy>(this);
            return;
        }
        if (IsRoomInUse()) {
            LevelDesignPolicy = std::make_shared<RoomNetLevelDesignPolicy>(this);
            return;
        }
        if (IsExpedition()) {
            const ChallengeLinks::Attached rules =
                ClientServices::Current().Get<ChallengeLinks>().AttachExpedition(*this);
            // Owner is kept beside the raw policy pointer because Policy() follows that pointer
            // only while Owner is still there.
            ExpeditionBattleControl.Reset(rules.Owner);
            ExpeditionPolicy = rules.Policy;
            // The expedition's fight belongs to this stage's battle.
            auto* piece = dynamic_cast<BattlePiece*>(rules.Owner);
            if (BattleStageControl* stage = BattleStageControl::Instance(); piece && stage) piece->JoinBattle(*stage);
            return;
        }
    }
    // Reached without a row and for every mode not picked out above, stored-team fights included.
    LevelDesignPolicy = std::make_shared<NormalLevelDesignPolicy>(this);
}

// Can return null, for instance when an expedition's component has gone and LevelDesignPolicy was
// left empty; the event methods therefore test the result.
ILevelDesignPolicy* LevelDesignControl::Policy() const {
    if (ExpeditionBattleControl && ExpeditionPolicy) return ExpeditionPolicy;
    // The stored-team fight's replay (the challenges' component on the replay object) decides its end itself.
    if (eng::GameObject* replay = AIPVPControl.Get())
        if (auto* control = replay->GetComponent<ILevelDesignPolicy>(); control && IsAIPVP()) return control;
    return LevelDesignPolicy.get();
}

void LevelDesignControl::StartFirstWave() {
    // Added at most once. With LimitTime at 0 or below there is no time control, and
    // StartLimitTime and StopLimitTime then do nothing.
    if (LimitTime > 0 && !StageTimeControl) StageTimeControl.Reset(gameObject().AddComponent<Game::StageTimeControl>());
    if (IsAIPVP()) {
        // The replay object starts the stored-team fight; it is the scene's only actor.
        if (eng::GameObject* replay = AIPVPControl.Get()) {
            // The pieces join the battle before the replay object is activated, so they already
            // belong to the stage when it comes alive. This road returns without setting
            // IsGameStart or starting a wave.
            if (BattleStageControl* stage = BattleStageControl::Instance())
                for (BattlePiece* piece : replay->GetComponents<BattlePiece>())
                    piece->JoinBattle(*stage);
            replay->SetActive(true);
        }
        return;
    }
    BattleStageControl* stage = BattleStageControl::Instance();
    // The start flag is set before the waves run, because an event raised from within StartWave
    // would otherwise be dropped by IsEventWindowOpen.
    if (stage) {
        stage->IsGameStart = true;
        stage->GameStartTime = static_cast<float>(eng::Time::time());
    }
    bool opensWithShow = false;
    // Every enabled wave starts here, not just the one marked IsFirst. One wave with an opening
    // show or start camera is enough to suppress the scene name below.
    for (WaveControl* wave : WaveMap.Items()) {
        if (!wave->WaveEnable) continue;
        if (!wave->BeginShowID.empty() || !wave->StartCameraAnimatorControlPrefab.empty()) opensWithShow = true;
        wave->StartWave();
    }
    const auto row = CurrentSceneRow();
    // Tests for the manager alone, which is wider than IsRoomInUse: the name stays hidden even
    // when the manager has no RoomControl.
    if (!opensWithShow && row && !RoomNetworkManager::Instance())
        FloatingUpMessage::ShowMessage(row->SceneName(), true, 0);
}

void LevelDesignControl::StartLimitTime() {
    if (StageTimeControl) StageTimeControl->StartLimitTime();
}

void LevelDesignControl::StopLimitTime() {
    if (StageTimeControl) StageTimeControl->StopLimitTime();
}

// Setting IsEndGame also closes the event window, so a death or wave result arriving later no
// longer reaches the policy.
void LevelDesignControl::SetEndGame() {
    StopLimitTime();
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->IsEndGame = true;
}

// A missing row starts no helpers, just like a story row.
void LevelDesignControl::StartHelper() {
    const auto row = CurrentSceneRow();
    if (row && !row->IsStory()) HelpersControl::InitAtLevelStart();
}

// ---- stage events ----

bool LevelDesignControl::IsEventWindowOpen() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage && stage->IsGameStart && !stage->IsEndGame;
}

void LevelDesignControl::OnTimeUp() {
    if (!IsEventWindowOpen()) return;
    eng::log::Debug("Timeout Wave Failed...");
    if (ILevelDesignPolicy* policy = Policy()) policy->OnTimeUp();
}

void LevelDesignControl::OnPlayerDead() {
    if (!IsEventWindowOpen()) return;
    eng::log::Error("Player Dead Wave Failed...");
    if (ILevelDesignPolicy* policy = Policy()) policy->OnPlayerDead();
}

void LevelDesignControl::OnWaveFail(MissionComplateType inFailType) {
    if (!IsEventWindowOpen()) return;
    if (ILevelDesignPolicy* policy = Policy()) policy->OnWaveFail(inFailType);
}

void LevelDesignControl::OnWaveCompleted() {
    if (!IsEventWindowOpen()) return;
    if (ILevelDesignPolicy* policy = Policy()) policy->OnWaveCompleted();
}

// ---- monster templates ----

eng::Routine
LevelDesignControl::GetMonsterPrefab(std::string inName,
                                     std::function<void(std::shared_ptr<const eng::Template>)> inCallback) {
    // A remembered failure counts as a hit too: the callback then gets null at once and nothing is
    // loaded.
    if (auto it = MonsterPrefabMap.find(inName); it != MonsterPrefabMap.end()) {
        if (inCallback) inCallback(it->second);
        co_return;
    }
    FileSystem* files = FileSystem::Instance();
    // Shared with the load callback, so the result survives the yield and the callback never
    // writes into a routine that has ended.
    auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
    // For "Wolf" this tries "Monster/Wolf" and then "Player/Wolf"; the first one found wins, so a
    // monster hides a player template of the same name.
    for (const char* folder : {"Monster/", "Player/"}) {
        if (!files) break;
        eng::Routine load = files->CoLoadGameObjectAsync(
            folder + inName, [loaded](std::shared_ptr<const eng::Template> t) { *loaded = std::move(t); });
        co_yield std::move(load);
        if (*loaded) break;
    }
    if (!*loaded) eng::log::Error("monster \"{}\" found neither under Monster/ nor under Player/", inName);
    // Stored before the callback runs, so a callback that asks for the same name again is answered
    // from the map. A failed load is stored as null.
    MonsterPrefabMap[inName] = *loaded;
    if (inCallback) inCallback(*loaded);
}

// ---- clean-up ----

void LevelDesignControl::OnDestroy() {
    // Stopped first, so that a set-up or template load in progress cannot resume while the
    // registries are being emptied.
    StopAllCoroutines();
    for (WaveControl* wave : WaveMap.Items())
        eng::Destroy(wave);
    for (BreakObjectControl* item : BreakObjectMap.Items())
        eng::Destroy(item);
    for (TriggerEventControl* item : TriggerEventControlMap.Items())
        eng::Destroy(item);
    // The registries are cleared only now because the loops above still walk their items.
    WaveMap.Clear();
    BreakObjectMap.Clear();
    TriggerEventControlMap.Clear();
    // StartFirstWave added this component at run time, so it is removed together with the level
    // design.
    if (StageTimeControl) eng::Destroy(StageTimeControl.Get());
}

} // namespace Game
