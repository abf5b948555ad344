/*
 * Connects the battle's on-screen widgets to the stage, the current level and the controlled
 * fighter. InitHUD shows the display and starts a routine that asks for the floating-bar canvas,
 * waits for the client to be ready and then applies what the level permits. InitHUDSetting binds
 * the parts that depend on the fighter. From then on Update polls stage and fighter, so most
 * read-outs need no notification when something changes. Some state reaches beyond the display:
 * the level toggles also write the level's continuous-fight flag and switch the stage's auto-fight
 * component.
 */
#include "presentation/BattleHUDControl.h"

#include <cmath>
#include <string>
#include <tuple>

#include "account/model/AccountManager.h"
#include "account/model/AccountModelLinks.h"
#include "character/data/BattleBuff.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/FileSystem.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/HeadlessConfirm.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "events/data/BattlePassBuyRecord.h"
#include "presentation/AutoFightControl.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BloodControl.h"
#include "presentation/CameraAnimatorControl.h"
#include "presentation/CameraControlSkipPanel.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HitValueControl.h"
#include "progression/data/SceneStaticData.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageMissionControl.h"

namespace Game {

namespace {

// A borrowed pointer, null while no level is current, so callers test it before use.
LoadLevelInfo* CurrentLevel() {
    return ClientServices::Current().Get<StageEntry>().CurrentLevel().get();
}

// A missing GameControl counts as not ready, so the start-up routine keeps waiting and Update
// keeps returning early.
bool IsGameReady() {
    GameControl* control = GameControl::Instance();
    return control && control->GameReady;
}

// Accepts null because the widgets are optional references; a template without one simply skips
// the change.
void Show(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole game object, not the component alone, so its children appear and
// vanish with it.
template <class C> void ShowComponent(C* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Yields 0 when the fighter has no data or no static row. SetBoss relies on this: 0 lies below
// Light, so such a boss gets the last icon instead of an out-of-range index.
int ElementOf(const CharacterControl& fighter) {
    const auto row = fighter.CharacterData ? fighter.CharacterData->CharacterStaticData() : nullptr;
    return row ? row->Element : 0;
}

} // namespace

float BattleHUDControl::GameNow() {
    return static_cast<float>(eng::Time::time());
}

// Looked up on every call and not kept, so a change of the stage's main character is seen by the
// next caller.
CharacterControl* BattleHUDControl::ControlledFighter() {
    BattleStageControl* stage = BattleStageControl::Instance();
    return stage ? stage->MainPlayerControl.Get() : nullptr;
}

void BattleHUDControl::Awake() {
    // Needs no fighter yet: with false the king group is hidden, and the method returns before it
    // reads any fighter data.
    SetIsMonsterKingMode(false);
    ShowComponent(AddTime.Get(), false);
    if (LoadLevelInfo* level = CurrentLevel(); level && level->IsTeachingStage())
        for (const auto& object : TeachStageDefaultHideUIs)
            Show(object.Get(), false);
}

void BattleHUDControl::Start() {
    using eng::ui::Listen;
    Listen(PetSkillButton, *this, &BattleHUDControl::OnPetSkill);
    Listen(PetSkillMaskObject, *this, &BattleHUDControl::OnPetSkillMaskClick);
    Listen(BoostButton, *this, &BattleHUDControl::OnBoostSkill);
    Listen(HPItemButton, *this, &BattleHUDControl::OnClickHPItem);
    Listen(PauseButton, *this, &BattleHUDControl::OnPauseButtonClick);
    Listen(ChargeButton, *this, &BattleHUDControl::OnChargeButtonClick);
    Listen(ForwardButton, *this, &BattleHUDControl::OnForwardClick);
    // Both groups lead to the same handler, which tells the normal from the king mode itself.
    for (WarriorsStyleControl* style : {WarriorsButtonStyle.Get(), KingWarriorsButtonStyle.Get()})
        if (style) Listen(style->ChangeButton, *this, &BattleHUDControl::ChangePlayer);
    // Holding matters for these two, so they bind press and release separately instead of a click.
    // An object without a Button component is passed over.
    for (auto [object, down, up] :
         {std::tuple{LeftViewButton.Get(), &BattleHUDControl::OnLeftViewDown, &BattleHUDControl::OnLeftViewUp},
          std::tuple{RightViewButton.Get(), &BattleHUDControl::OnRightViewDown, &BattleHUDControl::OnRightViewUp}})
        if (eng::ui::Button* button = object ? object->GetComponent<eng::ui::Button>() : nullptr) {
            Listen(button->onPress, *this, down);
            Listen(button->onRelease, *this, up);
        }
    // The listener is attached to a member of the toggle, so the toggle has to exist before it is
    // reached into.
    if (AIButton) Listen(AIButton->OnValueChange, *this, &BattleHUDControl::OnAutoFight);
    if (ContinuousFightToggle)
        Listen(ContinuousFightToggle->OnValueChange, *this, &BattleHUDControl::OnContinuousFightToggle);
}

bool BattleHUDControl::IsPauseButtonShown() const {
    eng::GameObject* button = PauseButton.Get();
    return button && button->activeInHierarchy();
}

void BattleHUDControl::InitHUD() {
    if (KingWarriorsButtonStyle) KingWarriorsButtonStyle->IsKingMode = true;
    SetVisiable(true);
    StartCoroutine(CoInitHUD());
}

eng::Routine BattleHUDControl::CoInitHUD() {
    // Only a joystick left unset is searched for. One named "JoystickControl" wins; otherwise the
    // last one found serves, and with none in the scene the reference stays empty.
    if (!MoveJoystick) {
        Game::JoystickControl* named = nullptr;
        Game::JoystickControl* any = nullptr;
        for (Game::JoystickControl* joystick : eng::Engine::Current().FindObjectsOfType<Game::JoystickControl>()) {
            any = joystick;
            if (joystick->gameObject().name() == "JoystickControl") named = joystick;
        }
        MoveJoystick.Reset(named ? named : any);
    }
    // The canvas may arrive after the display is gone, so the callback holds a Ref instead of
    // using this. If the display no longer exists, the new canvas is destroyed, as nothing would
    // hold it.
    const eng::Ref<BattleHUDControl> self(this);
    BattleHPBarCanvas::GetCanvas([self](Game::BattleHPBarCanvas* canvas) {
        if (BattleHUDControl* hud = self.Get())
            hud->OnHPBarCanvas(canvas);
        else if (canvas)
            eng::Destroy(&canvas->gameObject());
    });
    // The canvas request above does not wait for this; only the steps below need a ready client.
    // Readiness is tested again after each frame's end.
    while (!IsGameReady())
        co_yield eng::WaitEndOfFrame{};
    // The time widgets stay hidden until InitTimeUI. A call to it before this point would be
    // undone here.
    Show(TimeBg.Get(), false);
    ShowComponent(TimeText.Get(), false);
    ApplyLevelToggles();
    // Kept as the tables give it: a buff larger than the cooldown leaves a negative length, which never runs.
    LoadLevelInfo* level = CurrentLevel();
    // Without a level or a battle buff the reduction is 0. With a base of 10 and a buff of 3 the
    // cooldown lasts 7. SetIsMonsterKingMode writes the same CDTime from the change skill, so the
    // later of the two writes holds.
    const int buff = level && level->BattleBuff ? level->BattleBuff->ChangeRoleCD : 0;
    if (KingChangeCDTimeControl)
        KingChangeCDTimeControl->CDTime = PublicVariableStaticData::ChangeCoolDown() - static_cast<float>(buff);
}

// The field of the same name hides the type inside the class, hence the Game:: prefix here and in
// similar signatures. A null canvas clears the field, and the forwarding methods then drop their
// requests.
void BattleHUDControl::OnHPBarCanvas(Game::BattleHPBarCanvas* canvas) {
    BattleHPBarCanvas.Reset(canvas);
    if (!canvas) return;
    // The pools fill on the client object, which outlives the display.
    if (FileSystem* host = FileSystem::Instance())
        host->StartCoroutine(canvas->Init());
    else
        canvas->StartCoroutine(canvas->Init());
}

// Decides auto-fight first and continuous fight second, because the second can switch auto-fight
// on again. Does nothing without a level.
void BattleHUDControl::ApplyLevelToggles() {
    LoadLevelInfo* level = CurrentLevel();
    if (!level) return;
    const auto scene = level->StaticData();
    const bool canAutoFight = scene && scene->CanAutoFight;
    ShowComponent(AIButton.Get(), canAutoFight);
    BattleStageControl* stage = BattleStageControl::Instance();
    // No headless answer counts as not forced. A forced run gets auto-fight even where the scene
    // forbids it, though the button above stays hidden there.
    const bool forced = HeadlessConfirm::YesFor(AutoFightAnswer).value_or(false);
    if ((canAutoFight || forced) && stage) {
        // An existing component is reused, so running this twice does not add a second one to the
        // stage.
        if (!stage->AutoFightControl)
            stage->AutoFightControl.Reset(stage->gameObject().GetOrAddComponent<Game::AutoFightControl>());
        // The stored choice counts only when nothing is forced: forced gives on whatever was
        // stored, otherwise InitAutoFight decides.
        const bool on = forced || AutoFightControl::InitAutoFight();
        stage->AutoFightControl->SetEnabled(on);
        if (AIButton) AIButton->SetIsOn(on);
    }
    // Must come before the toggle and the last block read the flag; otherwise an account without
    // membership would start with continuous fight on.
    if (!_BattlePassBuyRecord().IsMemberEnable()) level->IsContinuousFight = false;
    if (ContinuousFightToggle) {
        ContinuousFightToggle->SetIsOn(level->IsContinuousFight);
        if (!scene || !scene->CanContinue) ContinuousFightToggle->gameObject().SetActive(false);
    }
    // Continuous fight overrides a stored choice of off, but only where the scene allows
    // auto-fight; a forced answer alone does not lead in here.
    if (level->IsContinuousFight && canAutoFight && stage && stage->AutoFightControl) {
        stage->AutoFightControl->SetEnabled(true);
        if (AIButton) AIButton->SetIsOn(true);
    }
}

eng::Routine BattleHUDControl::InitHUDSetting() {
    // May hide again what InitHUD has shown, when the level design asks for no display.
    SetVisiable(!LevelDesignControl::IsHideHUD());
    for (WarriorsStyleControl* style : {WarriorsButtonStyle.Get(), KingWarriorsButtonStyle.Get()})
        if (style) style->Init();
    InitSkillButtons();
    if (PlayerHPBar) PlayerHPBar->SetCharacterControl(ControlledFighter());
    const eng::Ref<BattleHUDControl> self(this);
    // The panel comes through a callback, so both it and the display are checked on arrival. It is
    // wired first and then hidden, ready for a later camera sequence.
    CameraControlSkipPanel::ShowUI([self](CameraControlSkipPanel* panel) {
        BattleHUDControl* hud = self.Get();
        if (!hud || !panel) return;
        hud->CameraTrackPanel.Reset(&panel->gameObject());
        hud->CameraTrackSkipButton.Reset(panel->SkipButton ? &panel->SkipButton->gameObject() : nullptr);
        eng::ui::Listen(panel->SkipButton, *hud, &BattleHUDControl::OnCloseCameraTrack);
        panel->gameObject().SetActive(false);
    });
    // This yield is what makes the function a coroutine, and everything above has run by the time
    // it is reached.
    co_yield eng::WaitEndOfFrame{};
}

bool BattleHUDControl::Visiable() const {
    // Reads the object's own flag, so an inactive parent does not change the answer.
    // IsPauseButtonShown, by contrast, asks for the whole hierarchy.
    return gameObject().activeSelf();
}

void BattleHUDControl::SetVisiable(bool value) {
    gameObject().SetActive(value);
}

void BattleHUDControl::Update() {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* fighter = stage ? stage->MainPlayerControl.Get() : nullptr;
    // Without a stage, a fighter or a ready client every widget keeps its last state.
    if (!fighter || !IsGameReady()) return;
    ShowComponent(Targeting.Get(), stage->IsAutoPlaying());
    Game::GameCameraControl* camera = GameCameraControl();
    ShowComponent(EyeTargeting.Get(), camera && camera->FocusTarget());
    if (stage->UserControl) UpdateReadOuts(*fighter);
    UpdateConditionUI();
    // A fighter without data counts as an empty gauge. The mask goes only when the gauge reaches
    // the maximum: with a maximum of 100 it still covers the button at 99 and is gone at 100.
    const float gauge = fighter->CharacterData ? fighter->CharacterData->NowPowerSkillValue() : 0;
    Show(BoostSkillMaskObject.Get(), gauge < PublicVariableStaticData::MaxPowerValue());
}

void BattleHUDControl::UpdateReadOuts(CharacterControl& fighter) {
    Show(PauseButton.Get(), ClientServices::Current().Get<StageEntry>().CanPause());
    GameControl* control = GameControl::Instance();
    const bool effects = control && control->CustomSetting && control->CustomSetting->IsShowSceneEffect();
    if (effects && !LevelDesignControl::IsAIPVP() && fighter.CharacterData) {
        const float max = static_cast<float>(fighter.CharacterData->MaxHP());
        const float hp = static_cast<float>(fighter.CharacterData->NowHP());
        // The test for a positive maximum keeps the division from running on zero. With 1000
        // maximum HP the warning shows at 299 (0.299) and not at 300, since the comparison is
        // strict.
        Show(WarningHP.Get(), max > 0 && hp / max < WarningHPRate);
    }
    CharacterControl* boss = Boss.Get();
    ShowComponent(BossHPBar.Get(), boss && boss->gameObject().activeInHierarchy());
    if (boss) {
        // Binds the bar only when the boss differs from the one it shows, so it is not bound anew
        // each frame.
        if (BossHPBar && BossHPBar->CharacterControl() != boss) BossHPBar->SetCharacterControl(boss);
        const int odds =
            CharacterStaticData::CompareElement(static_cast<CharacterStaticData::CharacterElement>(ElementOf(fighter)),
                                                static_cast<CharacterStaticData::CharacterElement>(ElementOf(*boss)));
        // Shifts odds of -1, 0 and 1 to the sprites 0, 1 and 2. Anything lower wraps to a huge
        // unsigned value, so the single upper-bound test rejects both ends.
        const std::size_t index = static_cast<std::size_t>(odds + 1);
        if (OddsImage && index < OddsSpriteList.size()) OddsImage->sprite = OddsSpriteList[index];
    }
    if (BattleHPBarCanvas) BattleHPBarCanvas->BloodUISort();
}

void BattleHUDControl::UpdateConditionUI() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    // Runs before the interval test, so the clock advances on every call while the pips wait.
    stage->UpdateStageClock();
    const float now = GameNow();
    // The next time starts at 0, so the first refresh comes at once. A refresh at 10.0 sets the
    // next to 10.8; a call at 10.5 updates the clock only.
    if (now < UpdateConditionTime) return;
    UpdateConditionTime = now + ConditionCheckInterval;
    UpdateStarPips();
}

void BattleHUDControl::UpdateStarPips() {
    BattleStageControl* stage = BattleStageControl::Instance();
    LoadLevelInfo* level = CurrentLevel();
    if (!stage || !stage->StageMissionControl || !level || !level->StaticData()) return;
    std::string stars = "000";
    // Fills stars with one flag per condition; a negative count means there is nothing to show, so
    // the root is hidden with all its pips.
    if (stage->StageMissionControl->GetStarCount(level->SceneStaticID, stars, stage->IsEndGame) < 0) {
        Show(ConditionStarRoot.Get(), false);
        return;
    }
    // Flags of "101" light the first and third pips. Pips beyond the string's length are hidden.
    for (std::size_t i = 0; i < ConditionStarList.size(); ++i)
        Show(ConditionStarList[i].Get(), i < stars.size() && stars[i] == '1');
}

void BattleHUDControl::InitTimeUI() {
    Show(TimeBg.Get(), true);
    ShowComponent(TimeText.Get(), true);
}

void BattleHUDControl::OnAddTime(int inTime) {
    eng::ui::Text* text = AddTime.Get();
    if (!text) return;
    text->text = "+" + std::to_string(inTime);
    // Replays its appearance.
    text->gameObject().SetActive(false);
    text->gameObject().SetActive(true);
}

void BattleHUDControl::SetBoss(Game::CharacterControl* inBoss) {
    // Null is allowed: it clears the boss here and in the level design, and leaves the icon as it
    // was.
    Boss.Reset(inBoss);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr) design->Boss.Reset(inBoss);
    // The test for an empty list also guards back() below, which needs at least one sprite.
    if (!inBoss || !BossAttributeIcon || ElementSpriteList.empty()) return;
    // Counts from Light: Light itself gives 0, the next element value 1. Elements below Light give
    // a negative index and take the last sprite.
    const int index = ElementOf(*inBoss) - static_cast<int>(CharacterStaticData::CharacterElement::Light);
    const bool inside = index >= 0 && static_cast<std::size_t>(index) < ElementSpriteList.size();
    BossAttributeIcon->sprite = inside ? ElementSpriteList[static_cast<std::size_t>(index)] : ElementSpriteList.back();
}

bool BattleHUDControl::IsMonsterKingMode() const {
    return monsterKingMode_;
}

void BattleHUDControl::SetIsMonsterKingMode(bool value) {
    monsterKingMode_ = value;
    ShowComponent(WarriorsButtonStyle.Get(), !value);
    WarriorsStyleControl* king = KingWarriorsButtonStyle.Get();
    ShowComponent(king, value);
    // The king group is fitted only while it is really visible and a fighter with data exists. If
    // either is missing at this call, the buttons stay unfitted until the mode is set again.
    if (!king || !king->gameObject().activeInHierarchy()) return;
    CharacterControl* fighter = ControlledFighter();
    const CharacterData* data = fighter ? fighter->CharacterData.get() : nullptr;
    if (!data) return;
    const auto change = SkillStaticData::GetStaticData(data->ChangeSkillID);
    // Without a change skill the button is hidden and the cooldown length stays as it was.
    Show(king->ChangeButton.Get(), change != nullptr);
    if (change && KingChangeCDTimeControl) KingChangeCDTimeControl->CDTime = change->CD_TIME;
    // From here on a button shows only if the fighter has a skill for it.
    Show(king->ChargeButton.Get(), !data->ChargeSkillID.empty());
    ShowComponent(king->AButton.Get(), !data->NormalSkillList().empty());
    ShowComponent(king->BButton.Get(), !data->SkillHotKeyList().empty());
}

// Returns a copy. With no account or no record it is a default one, so callers need no null test.
Game::BattlePassBuyRecord BattleHUDControl::_BattlePassBuyRecord() {
    AccountManager* account = GameControl::HeldAccountManager();
    const auto record = account ? AccountModelLinks::Current().BattlePassPurchase(*account) : nullptr;
    return record ? *record : BattlePassBuyRecord{};
}

Game::GameCameraControl* BattleHUDControl::GameCameraControl() {
    // Only a successful lookup is kept; while there is no stage or camera, each call tries again.
    if (!gameCameraControl_) {
        BattleStageControl* stage = BattleStageControl::Instance();
        gameCameraControl_.Reset(stage ? stage->GameCameraControl.Get() : nullptr);
    }
    return gameCameraControl_.Get();
}

// The canvas loads asynchronously, so an early request returns null and callers have to cope with
// that.
BloodControl* BattleHUDControl::CreateBloodUI(Game::CharacterControl* inCharacter, float inHeight) {
    return BattleHPBarCanvas ? BattleHPBarCanvas->CreateBloodUI(inCharacter, inHeight) : nullptr;
}

Game::ObjectBloodControl* BattleHUDControl::CreateBreakBloodUI(Game::BreakObjectControl* inBreakObject,
                                                               float inHeight) {
    return BattleHPBarCanvas ? BattleHPBarCanvas->CreateBreakBloodUI(inBreakObject, inHeight) : nullptr;
}

void BattleHUDControl::OnCharacterDestory(Game::CharacterControl* inCharacter) {
    if (BattleHPBarCanvas) BattleHPBarCanvas->OnCharacterDestory(inCharacter);
}

void BattleHUDControl::OnShowHitText(const std::string& inText, Game::CharacterControl* inCharacter) {
    if (BattleHPBarCanvas) BattleHPBarCanvas->OnShowHitText(inText, inCharacter);
}

void BattleHUDControl::OnShowHitValue(const DamageInfo& inInfo, Game::CharacterControl* inCharacter) {
    if (BattleHPBarCanvas) BattleHPBarCanvas->OnShowHitValue(inInfo, inCharacter);
}

std::vector<eng::Ref<Game::HitValueControl>> BattleHUDControl::GetHitValueList(Game::CharacterControl* inCharacter,
                                                                               bool inIsCri) {
    if (!BattleHPBarCanvas) return {};
    return BattleHPBarCanvas->GetHitValueList(inCharacter, inIsCri);
}

void BattleHUDControl::InitSkillButtons() {
    for (const auto& ref : CharacterSkillButtons)
        if (CharacterSkillButton* button = ref.Get()) button->Init();
}

void BattleHUDControl::OnUseSkill(const std::string& skillId) {
    // Goes through the whole list without stopping at a match, so two buttons with the same skill
    // both show the cooldown.
    for (const auto& ref : CharacterSkillButtons)
        if (CharacterSkillButton* button = ref.Get(); button && button->SkillID == skillId) button->ShowCooldown();
}

void BattleHUDControl::AutoPlay(bool bTurnOn) {
    CharacterControl* fighter = ControlledFighter();
    if (!fighter) return;
    FSMAIControl* runner = fighter->FSMAIControl.Get();
    if (!runner) runner = fighter->gameObject().AddComponent<FSMAIControl>();
    const std::string& machine = MiscSetting::Instance().AutoPlayAI;
    // An equal path is not enough: a container that holds nothing also counts as changed and is
    // set again.
    const bool changed = runner->AIContainer.Path() != machine || !runner->AIContainer;
    if (changed) runner->AIContainer.Set(machine);
    runner->SetEnabled(bTurnOn);
    // Switching off and on again with the same machine only disables and enables the runner, so a
    // started machine is not restarted.
    if (bTurnOn && (changed || !runner->IsStarted)) runner->StartAI();
    // The walk the machine asked for ends with it.
    if (!bTurnOn) fighter->Move(eng::Vector3::zero);
}

// Lists the fields that belong to the component's reflected record. State filled while running,
// such as Boss, BattleHPBarCanvas and UpdateConditionTime, is left out; a new template widget has
// to be added here as well as in the class.
ENG_RECORD_DEFINE(BattleHUDControl, ENG_FIELD(MainCanvas), ENG_FIELD(MoveJoystick), ENG_FIELD(CameraTrackPanel),
                  ENG_FIELD(CameraTrackSkipButton), ENG_FIELD(WarningHP), ENG_FIELD(CharacterSkillButtons),
                  ENG_FIELD(KingChangeCDTimeControl), ENG_FIELD(PetCDTimeControl), ENG_FIELD(PetSkillMaskObject),
                  ENG_FIELD(BoostSkillMaskObject), ENG_FIELD(AddTime), ENG_FIELD(BossHPBar), ENG_FIELD(PlayerHPBar),
                  ENG_FIELD(BossHPBarColors), ENG_FIELD(PetCDObject), ENG_FIELD(OddsImage), ENG_FIELD(OddsSpriteList),
                  ENG_FIELD(ElementSpriteList), ENG_FIELD(AIButton), ENG_FIELD(Targeting), ENG_FIELD(EyeTargeting),
                  ENG_FIELD(BossAttributeIcon), ENG_FIELD(TeachStageDefaultHideUIs), ENG_FIELD(WarriorsButtonStyle),
                  ENG_FIELD(KingWarriorsButtonStyle), ENG_FIELD(ConditionStarRoot), ENG_FIELD(ConditionStarList),
                  ENG_FIELD(PauseButton), ENG_FIELD(ChargeButton), ENG_FIELD(PetSkillButton),
                  ENG_FIELD(ContinuousFightToggle), ENG_FIELD(BattleSkillPointUI), ENG_FIELD(AIHideParts),
                  ENG_FIELD(TimeBg), ENG_FIELD(TimeText), ENG_FIELD(BoostButton), ENG_FIELD(HPItemButton),
                  ENG_FIELD(ForwardButton), ENG_FIELD(LeftViewButton), ENG_FIELD(RightViewButton))

} // namespace Game
