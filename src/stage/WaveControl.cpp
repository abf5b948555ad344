/*
 * Runs one wave of a battle as a routine, from its opening camera and dialog through the fight to
 * its end actions, or only its shows in story mode. WaveEnable means the wave is running, and the
 * fight loops end when it is cleared; WaveFinish means it was cleared or stopped. Waves are
 * linked: RunEndActions notifies areas, transfer points and doors, stops some waves and starts
 * others. A final or failing wave then reports the outcome to the level design.
 */
#include "stage/WaveControl.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/DamageInfo.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "presentation/CameraSetting.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HelpersControl.h"
#include "presentation/SoundControl.h"
#include "progression/data/SceneData.h"
#include "stage/BattleStageControl.h"
#include "stage/DoorControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/MissionComplateType.h"
#include "stage/ShowPanel.h"
#include "stage/StageEntry.h"
#include "stage/TeachingHooks.h"
#include "stage/TransferPointControl.h"
#include "stage/TriggerEventControl.h"
#include "stage/data/DialogStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(WaveControl, ENG_FIELD(WaveName), ENG_FIELD(IsDestoryWave), ENG_FIELD(WaveEnable),
                  ENG_FIELD(DirectAutoFight), ENG_FIELD(BGM), ENG_FIELD(Camp), ENG_FIELD(BeginWaitTime),
                  ENG_FIELD(EndWaitTime), ENG_FIELD(EndWaveTriggerTime), ENG_FIELD(BornLimit), ENG_FIELD(BornInterval),
                  ENG_FIELD(IsUnlimitedRevive), ENG_FIELD(ReviveWaitTime), ENG_FIELD(StartReviveDeadCount),
                  ENG_FIELD(BeginShowID), ENG_FIELD(EndShowID), ENG_FIELD(BeginTeachID), ENG_FIELD(CameraSetting),
                  ENG_FIELD(StartCameraAnimatorControlPrefab), ENG_FIELD(PreviewMonster),
                  ENG_FIELD(BornPositionReference), ENG_FIELD(InSituBorn), ENG_FIELD(IsFinalWave),
                  ENG_FIELD(IsFailWave), ENG_FIELD(NextWaveList), ENG_FIELD(CloseWaveList), ENG_FIELD(MiddleWaveList),
                  ENG_FIELD(MiddleDeadMonsterCount), ENG_FIELD(DoorList), ENG_FIELD(TriggerList),
                  ENG_FIELD(TransferPointList), ENG_FIELD(ObjectList), ENG_FIELD(FloatUpMessage_OnEnd),
                  ENG_FIELD(ShowObjectList_OnStart), ENG_FIELD(HideObjectList_OnStart), ENG_FIELD(ShowObjectList_OnEnd),
                  ENG_FIELD(HideObjectList_OnEnd), ENG_FIELD(MonsterIsDropItem))

namespace {

// The whole text has to be a number that fits an int: "12" gives 12, while an empty text, "12a", "
// 12" and "+12" are refused.
bool ParseDecimal(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

void SetTeachingOverlayShown(bool shown) {
    ClientServices::Current().Get<TeachingHooks>().SetOverlayShown(shown);
}

} // namespace

// ---- starting and stopping ----

void WaveControl::StartWave() {
    // A start from outside begins with an empty chain; RunEndActions is what hands a filled one
    // on.
    StartAfter({});
}

void WaveControl::StartAfter(std::vector<eng::Ref<Game::WaveControl>> emptyChain) {
    emptyChain_ = std::move(emptyChain);
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::LevelDesignControl* design = LevelDesign.Get();
    // A wave whose level design is not the one the stage is running switches itself off instead of
    // starting.
    if (!design || !stage || stage->LevelDesignControl.Get() != design) {
        gameObject().SetActive(false);
        return;
    }
    eng::log::Info("StartWave[{}]", gameObject().name());
    gameObject().SetActive(true);
    // A restarted wave drops its earlier routine first; two at once would wait on the same
    // monsters and both run the end actions.
    StopAllCoroutines();
    if (LevelDesignControl::IsStoryMode())
        StartCoroutine(RunStory());
    else
        StartCoroutine(RunWave());
}

void WaveControl::StopWave() {
    // A wave that is not running has no monsters killed, but it is still marked finished, so
    // AreTriggerWavesOver no longer sees it as blocking. RunWave is not cut off here: once
    // WaveEnable is cleared, its fight loops fall through to the end actions.
    if (gameObject().activeInHierarchy() && WaveEnable) {
        // Twice the maximum HP through the damage routine: the monsters die with their death reaction, and a
        // shell soaks the hit as it soaks any other. A fighter without a damage component loses the HP alone.
        for (const auto& entry : MonsterList) {
            CharacterControl* fighter = entry.Get();
            if (!fighter || !fighter->CharacterData || fighter->IsDead()) continue;
            const std::int64_t damage = 2 * fighter->CharacterData->MaxHP();
            if (Game::CharacterDamageControl* reception = fighter->CharacterDamageControl.Get()) {
                auto record = std::make_shared<DamageInfo>();
                record->Damage = damage;
                reception->DirectDamage(record, false);
            } else {
                fighter->CharacterData->AddHP(-damage, 0);
            }
        }
        WaveEnable = false;
    }
    WaveFinish = true;
    ClientServices::Current().Get<TeachingHooks>().OnWaveEnd(WaveName);
    ApplyObjectLists(ShowObjectList_OnEnd, HideObjectList_OnEnd);
    if (!FloatUpMessage_OnEnd.empty()) FloatingUpMessage::ShowMessage(LocalizationText::Get(FloatUpMessage_OnEnd));
}

void WaveControl::OnCharacterDead(CharacterControl* /*inCharacter*/) {
    // Tests the whole wave, not the fighter passed in, so only a death that leaves no monster
    // alive goes on. The flag is set at once, while RunWave notices the cleared wave at its next
    // poll, up to a second later.
    if (!IsFinalWave || !IsAllMonsterDead()) return;
    if (Game::LevelDesignControl* design = LevelDesign.Get()) design->IsFinalWaveOver = true;
    StartCoroutine(ProcessSlowMotion());
}

// ---- the wave routine ----

eng::Routine WaveControl::RunWave() {
    WaveEnable = true;
    co_yield ProcessPrefabLink();
    spawned_ = !MonsterList.empty();

    // 2. the opening camera animation; its skip button shows from the second showing on
    if (!StartCameraAnimatorControlPrefab.empty()) {
        eng::log::Info("StartCameraAnimatorControlPrefab[{}]", StartCameraAnimatorControlPrefab);
        // The holder is shared with the load callback, so the routine can read the template
        // afterwards. It stays null when no template arrives or there is no file system, and the
        // wave then goes on without an animation.
        auto loaded = std::make_shared<std::shared_ptr<const eng::Template>>();
        if (FileSystem* files = FileSystem::Instance()) {
            eng::Routine load = files->CoLoadGameObjectAsync(
                StartCameraAnimatorControlPrefab,
                [loaded](std::shared_ptr<const eng::Template> t) { *loaded = std::move(t); });
            co_yield std::move(load);
        }
        eng::GameObject* animation = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr;
        cameraAnimation_.Reset(animation);
        const CameraAnimatorControl* control = animation ? animation->GetComponent<CameraAnimatorControl>() : nullptr;
        BattleStageControl* stage = BattleStageControl::Instance();
        BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
        eng::GameObject* skip = hud ? hud->CameraTrackSkipButton.Get() : nullptr;
        // On the first showing the key is missing, so the button is hidden and the key stored;
        // from then on the button appears if the animation itself allows cancelling.
        if (IsCameraCanCancel() && control && control->CanByCancel) {
            if (skip) skip->SetActive(true);
        } else {
            if (skip) skip->SetActive(false);
            SetIsCameraCanCancel(true);
        }
    }

    // 3. to 7. the opening
    const bool bossWave = IsBossWave();
    eng::log::Info("BeginWaitTime[{}]", BeginWaitTime);
    co_yield eng::WaitSeconds{BeginWaitTime};
    // The tutorial hears of the wave only after this show has ended, so its steps do not start
    // over the dialog.
    eng::Routine opening = ProcessDialog(BeginShowID);
    co_yield std::move(opening);
    ClientServices::Current().Get<TeachingHooks>().OnWaveStart(WaveName);
    ApplyObjectLists(ShowObjectList_OnStart, HideObjectList_OnStart);
    PlayWaveBG();
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->SetWaveInitCameraSetting(CameraSetting);
    if (Game::LevelDesignControl* design = LevelDesign.Get(); bossWave && design && design->IsShowBossWarning)
        co_yield eng::WaitSeconds{1.5f};
    if (BattleStageControl* stage = BattleStageControl::Instance(); DirectAutoFight && stage)
        stage->DirectStartAutoFight();
    if (int teachId = 0; ParseDecimal(BeginTeachID, teachId))
        ClientServices::Current().Get<TeachingHooks>().StartTeach(teachId);

    // A wave without monsters skips the fight and counts as cleared at once, so it can serve for
    // dialogs, doors or starting other waves.
    if (!MonsterList.empty()) {
        // 8. to 13. the fight
        co_yield CoInitAllMonster();
        if (Game::LevelDesignControl* design = LevelDesign.Get()) design->ProcessRealShadows();
        LockCameraOnWaveStart();
        // The reference empties when the animation's object is destroyed, and the fight goes no
        // further until then.
        while (cameraAnimation_)
            co_yield eng::WaitEndOfFrame{};
        if (BattleStageControl* stage = BattleStageControl::Instance(); IsFinalWave && stage && stage->HelpersControl)
            stage->HelpersControl->InitAtFinalWave();
        // With IsUnlimitedRevive this loop ends only when WaveEnable is cleared. With a
        // StartReviveDeadCount of 2, one dead monster means another look after 0.3 s; the second
        // leads to the ReviveWaitTime pause and a revival.
        while (WaveEnable && IsUnlimitedRevive) {
            if (GetDeadCount() < StartReviveDeadCount) {
                co_yield eng::WaitSeconds{0.3f};
            } else {
                co_yield eng::WaitSeconds{ReviveWaitTime};
                PrcoessReviveMonster();
            }
        }
        // Middle waves start once per run: with a count of 3, two dead monsters keep the loop
        // polling and the third starts them. The count has to be reachable, since otherwise only
        // closing the wave ends the loop. A middle wave already running is left alone.
        if (WaveEnable && MiddleDeadMonsterCount > 0) {
            bool started = false;
            while (WaveEnable && !started) {
                co_yield eng::WaitSeconds{1};
                if (GetDeadCount() < MiddleDeadMonsterCount) continue;
                started = true;
                for (const auto& entry : MiddleWaveList)
                    if (WaveControl* wave = entry.Get(); wave && !wave->WaveEnable) wave->StartWave();
            }
        }
        while (WaveEnable && !IsAllMonsterDead())
            co_yield eng::WaitSeconds{1};
    }

    // 14. and 15. cleared
    WaveFinish = true;
    ClientServices::Current().Get<TeachingHooks>().OnWaveEnd(WaveName);
    co_yield eng::WaitSeconds{EndWaveTriggerTime};
    eng::Routine closing = ProcessDialog(EndShowID);
    co_yield std::move(closing);

    // 16. to 18. the end actions, the outcome and the clean-up
    RunEndActions();
    co_yield eng::WaitSeconds{EndWaitTime};
    // A wave marked both final and failing completes the stage, because the final flag is tested
    // first.
    if (IsFinalWave)
        ProcessFinal();
    else if (IsFailWave)
        ProcessFail();
    co_yield eng::WaitSeconds{10};
    // Only the children go. The wave's own object stays, so conditions that list this wave can
    // still read its flags.
    for (eng::GameObject* child : gameObject().Children()) {
        if (IsDestoryWave)
            eng::Destroy(child);
        else
            child->SetActive(false);
    }
}

void WaveControl::LockCameraOnWaveStart() {
    const Game::LevelDesignControl* design = LevelDesign.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    // A target the camera already has is kept, and nothing is locked when the player has
    // auto-targeting off.
    if (!design || !design->IsAutoLock || !camera || !camera->CameraTargetControl || camera->FocusTarget() ||
        !Game::CustomSetting().IsAutoTarget())
        return;
    const BattleHUDControl* hud = stage->BattleHUDControl.Get();
    CharacterControl* boss = hud ? hud->Boss.Get() : nullptr;
    if (boss && boss->Visible() && boss->gameObject().activeInHierarchy())
        camera->CameraTargetControl->DirectSetSelect(boss);
    else
        camera->CameraTargetControl->SelectNewTarget();
}

void WaveControl::RunEndActions() {
    // Cleared before the lists are walked, because the areas and transfer points below test
    // whether their waves are over, and a wave still running blocks them. Moved further down, this
    // line would make them refuse.
    WaveEnable = false;
    for (const auto& entry : TriggerList)
        if (TriggerEventControl* trigger = entry.Get()) trigger->TriggerActive();
    for (const auto& entry : TransferPointList)
        if (TransferPointControl* point = entry.Get()) point->Active();
    // Passing false makes each door test its own condition before it changes.
    for (const auto& entry : DoorList)
        if (DoorControl* door = entry.Get()) door->Change(false);
    // Stopping comes before starting, so a wave on both lists is stopped and then started anew.
    for (const auto& entry : CloseWaveList)
        if (WaveControl* wave = entry.Get()) wave->StopWave();
    // A wave that spawned nothing hands its next waves the chain of such waves that led to it. A next wave already
    // in that chain (the wave itself, say) would run the loop again at once, spawning nothing, for as long as the
    // stage lasts: the chain ends there with an error, and the stage goes on as its other rules say.
    std::vector<eng::Ref<Game::WaveControl>> chain;
    // If A leads to B and B back to A without monsters, A ends with the chain {A} and starts B; B
    // ends with {A, B}, finds A in it and does not start it. Had B spawned monsters, its chain
    // would be empty and A would run again.
    if (!spawned_) {
        chain = emptyChain_;
        chain.emplace_back(this);
    }
    for (const auto& entry : NextWaveList) {
        WaveControl* wave = entry.Get();
        if (!wave) continue;
        const bool again = std::any_of(chain.begin(), chain.end(),
                                       [wave](const eng::Ref<Game::WaveControl>& seen) { return seen.Get() == wave; });
        if (again) {
            eng::log::Error("wave {}: its next wave {} would start again without a monster spawned since it last "
                            "ran; the wave chain ends here",
                            gameObject().name(), wave->gameObject().name());
            continue;
        }
        wave->StartAfter(chain);
    }
    for (const auto& entry : ObjectList)
        if (eng::GameObject* object = entry.Get()) object->SetActive(!object->activeSelf());
    if (IsFinalWave || IsFailWave) SetTeachingOverlayShown(false);
}

eng::Routine WaveControl::RunStory() {
    // Story mode uses no monsters and no end lists, and it completes the stage whether or not the
    // wave is marked final.
    WaveEnable = true;
    co_yield eng::WaitSeconds{BeginWaitTime};
    // Story mode plays its show whether or not the player skips stories.
    eng::Routine story = ShowPanel::CoBeginShow(DialogStaticData::GetShowData(BeginShowID), 0.5f);
    co_yield std::move(story);
    WaveEnable = false;
    ProcessFinal();
}

// Takes the id by value, so that the text lives as long as the suspended routine. With no such
// show, or a skipped story, it ends at once and leaves the tutorial overlay as it was.
eng::Routine WaveControl::ProcessDialog(std::string inShowID) {
    auto show = DialogStaticData::GetShowData(inShowID);
    if (!show || !IsShowBattleStory()) co_return;
    eng::log::Info("ProcessDialog[{}]", inShowID);
    SetTeachingOverlayShown(false);
    eng::Routine dialog =
        ShowPanel::CoBeginShow(std::move(show), 1, [](const std::string&) { SetTeachingOverlayShown(true); });
    co_yield std::move(dialog);
}

void WaveControl::ProcessFinal() {
    Game::LevelDesignControl* design = LevelDesign.Get();
    // Outside story mode the closing show has already had its turn in RunWave, through
    // ProcessDialog, so it is not repeated here.
    if (auto show = DialogStaticData::GetShowData(EndShowID); show && Game::LevelDesignControl::IsStoryMode()) {
        // The stage completes once the closing show has ended.
        ShowPanel::BeginShow(show, [level = eng::Ref<Game::LevelDesignControl>(design)](const std::string&) {
            if (Game::LevelDesignControl* ended = level.Get()) ended->OnWaveCompleted();
        });
        // The callback above completes the stage; going on would complete it before the show has
        // ended.
        return;
    }
    if (design) design->OnWaveCompleted();
}

void WaveControl::ProcessFail() {
    BattleStageControl* stage = BattleStageControl::Instance();
    // The waits at the end of a wave leave time for the battle to end another way; a failure is
    // then no longer reported.
    if (!stage || !stage->IsGameStart || stage->IsEndGame || !IsFailWave) return;
    if (Game::LevelDesignControl* design = LevelDesign.Get()) design->OnWaveFail(MissionComplateType::Fail_NpcDead);
}

eng::Routine WaveControl::ProcessSlowMotion() {
    eng::Time::SetTimeScale(0.2f);
    // Read before it is shortened, because the routine puts this value back when the slow motion
    // ends.
    const float fixedStep = eng::Time::fixedDeltaTime();
    eng::Time::SetFixedDeltaTime(0.006f);
    co_yield eng::WaitSeconds{0.8f};
    GameControl::ResumeGame();
    eng::Time::SetFixedDeltaTime(fixedStep);
}

void WaveControl::PlayWaveBG() {
    if (BGM.empty()) return;
    SoundControl::PlayBGM(BGM);
    eng::log::Info("PlayWaveBG[{}]", BGM);
}

void WaveControl::ApplyObjectLists(const std::vector<std::string>& inShow, const std::vector<std::string>& inHide) {
    eng::Engine* engine = eng::Engine::TryCurrent();
    // The show list goes first, so an object named in both lists ends up hidden. A name that is
    // not found is logged and skipped, and the rest are still handled.
    for (const auto* list : {&inShow, &inHide}) {
        for (const std::string& name : *list) {
            if (name.empty()) continue;
            eng::GameObject* object = engine ? engine->FindObject(name) : nullptr;
            if (!object) {
                eng::log::Error("找不到元件 : {}", name);
                continue;
            }
            object->SetActive(list == &inShow);
        }
    }
}

bool WaveControl::IsBossWave() const {
    for (const auto& entry : MonsterList)
        if (CharacterControl* fighter = entry.Get(); fighter && fighter->IsBoss) return true;
    return false;
}

// ---- dialogs and the opening camera key ----

bool WaveControl::IsShowBattleStory() {
    const auto info = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    if (!info) return true;
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    const auto record = account ? account->GetSceneData(info->SceneStaticID) : nullptr;
    // The story is left out only for a scene already passed with at least one star and with
    // skipping switched on. A scene with 0 stars still shows it.
    return !(record && record->Star() >= 1 && info->IsSkipStory);
}

std::string WaveControl::CanShowCameraAniSkipKey() const {
    GameControl* client = GameControl::Existing();
    const auto account = client ? client->AccountData() : nullptr;
    const std::string accountId = account && account->Info ? account->Info->ID() : std::string();
    const eng::GameObject* parent = gameObject().parent();
    // For account 7, parent object Map1 and wave object Wave2 the key is "7_Map1=Wave2ShowAniKey".
    // Renaming either object gives a new key, so the animation counts as never shown.
    return accountId + "_" + (parent ? parent->name() : std::string()) + "=" + gameObject().name() + "ShowAniKey";
}

bool WaveControl::IsCameraCanCancel() const {
    return eng::StoredSettings::Instance().HasKey(CanShowCameraAniSkipKey());
}

void WaveControl::SetIsCameraCanCancel(bool /*value*/) {
    // The argument is ignored: a call with false also marks the animation as shown, since
    // IsCameraCanCancel looks only for the key and not at its number.
    eng::StoredSettings::Instance().SetInt(CanShowCameraAniSkipKey(), 1);
}

} // namespace Game
