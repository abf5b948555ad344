/*
 * Replaces a fighter's game object with an instance of another row's template while the battle
 * runs on. ChangeModel is a coroutine: it stops the skill, waits for the template, sets the new
 * fighter up on the old one's battle data, hands the links over and destroys the old object last.
 * The helpers in the unnamed namespace read the old fighter, so they have to run while it exists.
 * Whether the row is the fighter's own or another form steers the display mode, the camera, the
 * skills and the rider.
 */
#include "presentation/ChangeModelHelper.h"

#include <string>
#include <vector>

#include "account/data/LevelEventStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/FlashControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/FileSystem.h"
#include "core/AccountProgress.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HPBarControl.h"
#include "presentation/UserControl.h"
#include "rooms/GNetCharacter.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// The row is not the one of the fighter's battle data: the fighter takes another character's form.
bool IsOtherForm(const CharacterStaticData& row, const CharacterControl& fighter) {
    // A fighter without battle data counts as another form, so the ID comparison is reached only
    // when there is data.
    return !fighter.CharacterData || row.ID != fighter.CharacterData->StaticID;
}

// Compares addresses, so the answer depends on when it is asked: ChangeModel asks for the old
// fighter before the stage's slot changes hands, ProcessCamera for the new one after.
bool IsMainPlayer(const BattleStageControl* stage, const CharacterControl* fighter) {
    return stage && fighter && stage->MainPlayerControl.Get() == fighter;
}

BattleHUDControl* Hud(BattleStageControl* stage) {
    return stage ? stage->BattleHUDControl.Get() : nullptr;
}

GameCameraControl* Camera(BattleStageControl* stage) {
    return stage ? stage->GameCameraControl.Get() : nullptr;
}

// The account's current level row; none outside a logged-in client.
std::shared_ptr<LevelEventStaticData> AccountLevelRow() {
    GameControl* control = GameControl::Existing();
    // A null row is a valid answer: ProcessSkill then deals the monster skills of level 0.
    if (!control || !control->AccountManager) return nullptr;
    return ClientServices::Current().Get<AccountProgress>().NowLevelRow(*control->AccountManager);
}

// The head bar, the display's bars and the camera focus follow the new model.
void MoveBars(BattleStageControl* stage, CharacterControl& old, CharacterControl& fighter) {
    // The bar object itself is reused. Its height is taken from the new model, since two models
    // can differ in size.
    if (BloodControl* bar = old.BloodUI.Get()) {
        bar->TargetCharacter.Reset(&fighter);
        bar->Follow3D.Reset(&fighter.gameObject());
        bar->gameObject().SetActive(true);
        bar->Height = fighter.BloodUIHeight;
        fighter.BloodUI.Reset(bar);
        // The new fighter holds the bar from here on, so the old one lets go of it before it is
        // destroyed.
        old.BloodUI.Reset();
    }
    if (BattleHUDControl* hud = Hud(stage)) {
        // Each slot is compared with the old fighter first, so a bar that shows somebody else
        // stays as it is.
        if (hud->Boss.Get() == &old) hud->SetBoss(&fighter);
        for (HPBarControl* bar : {hud->PlayerHPBar.Get(), hud->BossHPBar.Get()})
            if (bar && bar->CharacterControl() == &old) bar->SetCharacterControl(&fighter);
    }
    if (GameCameraControl* camera = Camera(stage); camera && camera->FocusTarget() == &old)
        camera->SetFocusTarget(&fighter);
}

// The room link is carried over to the new model, keeping its local placement.
void MoveRoomLink(CharacterControl& old, CharacterControl& fighter) {
    fighter.GNetCharacter = old.GNetCharacter;
    if (GNetCharacter* link = fighter.GNetCharacter.Get()) {
        link->CharacterControl.Reset(&fighter);
        // Under the new fighter the link object no longer hangs on the old one, which ChangeModel
        // destroys at its end.
        link->gameObject().SetParent(&fighter.gameObject(), false);
    }
}

// The AI machine is carried over: the same container, running when the old one was enabled.
void MoveAI(CharacterControl& old, CharacterControl& fighter) {
    FSMAIControl* oldAI = old.FSMAIControl ? old.FSMAIControl.Get() : old.gameObject().GetComponent<FSMAIControl>();
    if (!oldAI) return;
    FSMAIControl* ai = fighter.gameObject().GetOrAddComponent<FSMAIControl>();
    ai->AIContainer = oldAI->AIContainer;
    fighter.FSMAIControl.Reset(ai);
    // The container is assigned above, before StartAI, so the machine starts with the old
    // fighter's container.
    if (oldAI->enabled()) {
        ai->SetEnabled(true);
        ai->StartAI();
    } else {
        ai->SetEnabled(false);
    }
}

// A mount's rider sits on the new model's "sit" object.
void SeatRider(CharacterControl& fighter) {
    // Reads the new fighter's own status component, so ChangeModel has to copy RiderObject there
    // before this runs.
    eng::GameObject* rider =
        fighter.CharacterStatusControl ? fighter.CharacterStatusControl->RiderObject.Get() : nullptr;
    if (!rider) return;
    eng::GameObject* seat = fighter.gameObject().FindDescendant("sit");
    if (!seat) {
        eng::log::Warning("model change of {}: the model has no \"sit\" object for its rider",
                          fighter.gameObject().name());
        return;
    }
    // Keeps the rider's local rotation and scale; the zeroed position then puts it exactly on the
    // seat's origin.
    rider->SetParent(seat, false);
    rider->transform().localPosition = eng::Vector3{};
    if (auto* animator = rider->GetComponentInChildren<eng::Animator>()) animator->SetTrigger("Sit");
}

} // namespace

// The fighter comes as a reference that is resolved again after the wait; the raw pointer taken
// before the wait must not be used past the co_yield.
eng::Routine ChangeModelHelper::ChangeModel(eng::Ref<CharacterControl> inCharacterControl,
                                            std::shared_ptr<CharacterStaticData> inStaticData) {
    CharacterControl* first = inCharacterControl.Get();
    FileSystem* files = FileSystem::Instance();
    if (!files || !inStaticData || !first || !first->CharacterData) co_return;
    if (first->CharacterSkillControl) first->CharacterSkillControl->StopUsingSkill();
    BattleStageControl* stage = BattleStageControl::Instance();
    // Only a change into another form switches the display this early. The mode is set again from
    // the row after the swap, and worked out afresh when the template is missing.
    if (IsMainPlayer(stage, first) && IsOtherForm(*inStaticData, *first))
        if (BattleHUDControl* hud = Hud(stage)) hud->SetIsMonsterKingMode(true);

    // The template loads on the loader's host; the change waits for its answer.
    const std::string path = inStaticData->FullModelName();
    // The flag and the result are shared with the callback, so an answer that arrives after this
    // routine has ended still writes to live memory.
    auto loaded = std::make_shared<bool>(false);
    auto prefab = std::make_shared<std::shared_ptr<const eng::Template>>();
    files->LoadGameObjectAsync(path, [loaded, prefab](std::shared_ptr<const eng::Template> t) {
        *prefab = std::move(t);
        *loaded = true;
    });
    // Built before the co_yield: g++ 12 destroys a capturing lambda inside a co_yield operand twice.
    eng::WaitUntil arrived{[loaded] { return *loaded; }};
    // If the callback has already run, the change goes on without a wait.
    if (!*loaded) co_yield arrived;

    // The fighter and the stage may both have gone during the wait, so neither pointer from before
    // is kept.
    CharacterControl* old = inCharacterControl.Get();
    stage = BattleStageControl::Instance();
    if (!*prefab) {
        eng::log::Error("{}{}", path, MissingModelSuffix);
        // The display stays in the mode of the form the fighter still wears.
        if (old && IsMainPlayer(stage, old))
            if (BattleHUDControl* hud = Hud(stage)) {
                // No stored row means that the fighter wears its own form, which switches the mode
                // off.
                const auto& worn =
                    old->CharacterStatusControl ? old->CharacterStatusControl->ChangeCharacterStaticData : nullptr;
                hud->SetIsMonsterKingMode(worn && IsOtherForm(*worn, *old));
            }
        co_return;
    }
    if (!old || !old->CharacterData) co_return;

    // Uses the place where the old fighter stands now, not where it stood when the load began.
    eng::GameObject* copy =
        FileSystem::InstantiateObject(prefab->get(), old->transform().position(), old->transform().rotation());
    auto* fighter = copy ? copy->GetComponent<CharacterControl>() : nullptr;
    if (!fighter) {
        eng::log::Error("model change of {}: \"{}\" has no CharacterControl", old->gameObject().name(), path);
        // An instance that cannot take over is removed, or it would stay in the scene beside the
        // old fighter.
        if (copy) eng::Destroy(copy);
        co_return;
    }
    fighter->m_Rotation = old->m_Rotation;
    fighter->BornPosition = old->BornPosition;
    fighter->WaveControl = old->WaveControl;
    // Both values are read later: the rider by SeatRider, the row by a following change whose
    // template is missing.
    if (auto* status = copy->GetComponent<CharacterStatusControl>()) {
        status->ChangeCharacterStaticData = inStaticData;
        if (old->CharacterStatusControl) status->RiderObject = old->CharacterStatusControl->RiderObject;
    }
    // Remembered here because the stage's slot is given to the new fighter further down, and the
    // old one would no longer match.
    const bool wasMainPlayer = IsMainPlayer(stage, old);
    fighter->Init(old->CharacterData, old->Camp, false);

    MoveBars(stage, *old, *fighter);
    MoveRoomLink(*old, *fighter);
    // Has to follow Init: without battle data on the new fighter ProcessSkill returns at once.
    ProcessSkill(fighter, *inStaticData, AccountLevelRow().get());

    // The new model takes the old one's name and its registry entry.
    const std::string name = old->gameObject().name();
    if (stage) {
        // An entry under the copy's own name is dropped only if it holds this very fighter, so
        // another fighter of that name keeps its entry. The old name is then set to the new
        // fighter.
        if (stage->CharacterMap.Holds(copy->name(), fighter)) stage->CharacterMap.Remove(copy->name());
        copy->SetName(name);
        stage->CharacterMap.Set(name, *fighter);
    } else {
        copy->SetName(name);
    }
    // True only when there was a stage, so the pointer needs no test here. The slot must change
    // before ProcessCamera, which looks for the new fighter in it.
    if (wasMainPlayer) {
        stage->MainPlayerControl.Reset(fighter);
        if (stage->UserControl) stage->UserControl->Init(fighter);
    }
    if (stage && stage->HelperControl.Get() == old) stage->HelperControl.Reset(fighter);
    fighter->RealShadow(CustomSetting().IsRealShadow());
    ProcessCamera(fighter, *inStaticData, old);
    if (IsOtherForm(*inStaticData, *fighter)) SeatRider(*fighter);
    if (wasMainPlayer)
        if (BattleHUDControl* hud = Hud(stage)) hud->SetIsMonsterKingMode(IsOtherForm(*inStaticData, *fighter));
    FlashControl::ResetFlashControl(fighter);
    fighter->SetCamp(old->Camp);
    MoveAI(*old, *fighter);

    if (!fighter->IsDead()) {
        if (fighter->CharacterSkillControl) fighter->CharacterSkillControl->StopUsingSkill();
        if (CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl())
            if (eng::Animator* engine = animator->Animator()) engine->Play("idle", 0, 0);
    } else if (copy->activeInHierarchy()) {
        // A fighter that is already dead goes on with its death on the new object, as the old one
        // is about to go.
        fighter->StartCoroutine(fighter->ProcessDead());
    }
    // Comes last, since the steps above still read the old fighter's links, name and camp.
    eng::Destroy(&old->gameObject());
}

void ChangeModelHelper::ProcessCamera(CharacterControl* inCharacterControl, const CharacterStaticData& inStaticData,
                                      CharacterControl* inOldCharacterControl) {
    BattleStageControl* stage = BattleStageControl::Instance();
    GameCameraControl* camera = Camera(stage);
    if (!camera || !inCharacterControl) return;
    // In ChangeModel the focus has normally been moved by MoveBars already; the test serves other
    // callers.
    if (inOldCharacterControl && camera->FocusTarget() == inOldCharacterControl)
        camera->SetFocusTarget(inCharacterControl);
    if (!IsMainPlayer(stage, inCharacterControl)) return;
    if (!IsOtherForm(inStaticData, *inCharacterControl)) {
        camera->ClearKeyCameraControl();
        return;
    }
    // Held for the whole change: the form's status ends it by changing back.
    constexpr float Hold = 9999;
    const float height = inCharacterControl->BloodUIHeight;
    const CameraSetting& step = MiscSetting::Instance().ChangeModelCameraSetting;
    // Works on a clone, so repeated changes start from the same initial setting and do not add up.
    // With a bar height of 2 and a step length of 0.5, the camera length grows by 1.
    CameraSetting setting = camera->InitCameraSetting.Clone();
    setting.Height += height * step.Height;
    setting.TargetOffset += height * step.TargetOffset;
    setting.Length += height * step.Length;
    camera->SetKeyCameraControl(Hold, setting);
    if (const auto& own = inCharacterControl->CameraSetting; own && !own->IsEmpty())
        camera->SetKeyCameraControl(Hold, *own);
}

void ChangeModelHelper::ProcessSkill(CharacterControl* inCharacterControl, const CharacterStaticData& inStaticData,
                                     const LevelEventStaticData* inLevelData) {
    if (!inCharacterControl || !inCharacterControl->CharacterData) return;
    CharacterData& data = *inCharacterControl->CharacterData;
    data.ChangeSkillID = inStaticData.ChangeSkill;
    data.ChargeSkillID = inStaticData.DashSkill;
    // Emptied before both branches, because the loop below appends to this list.
    data._SkillHotKeyList.clear();
    if (!IsOtherForm(inStaticData, *inCharacterControl)) {
        data.InitSkillByRole(inLevelData);
        return;
    }
    const auto skills = inStaticData.GetMonsterSkills(inLevelData ? inLevelData->Level : 0);
    std::vector<std::string> normal;
    // Even positions go to the normal list, odd ones to the hot keys: of the skills A, B, C, D, E
    // the normal list gets A, C, E and the hot keys get B, D.
    for (std::size_t i = 0; i < skills.size(); ++i)
        (i % 2 == 0 ? normal : data._SkillHotKeyList).push_back(skills[i]->ID);
    data.SetNormalSkillList(std::move(normal));
}

} // namespace Game
