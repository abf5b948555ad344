#include "combat/FSMStateActions.h"

#include <algorithm>
#include <memory>

#include "character/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/DamageInfo.h"
#include "combat/FSMAIControl.h"
#include "combat/StatusData.h"
#include "combat/StatusStaticData.h"
#include "content/LocalizationText.h"
#include "core/CoroutineManager.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/base/Log.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

void RegisterFSMStateActions() {
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<DeadAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<EnterAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<VisibleFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AddBuffFSMAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<AngerChangeAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<ClearGlobalFlagAction>());
    eng::reflect::RegisterRecord(eng::reflect::RecordOf<ShowMessageAction>());
}

// ---- death ----

void DeadAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine DeadAction::Process(FSMAIControl& inControl) {
    CharacterControl* self = inControl.OperateCharacter.Get();
    if (self && !self->IsDead() && self->CharacterData && self->CharacterDamageControl) {
        auto record = std::make_shared<DamageInfo>();
        record->Damage = self->CharacterData->MaxHP();
        self->CharacterDamageControl->DirectDamage(record, false);
    }
    co_yield nullptr;
    inControl.EndAction();
}

// ---- entrance ----

void EnterAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine EnterAction::Process(FSMAIControl& inControl) {
    if (CharacterControl* self = inControl.OperateCharacter.Get())
        if (CharacterAnimatorControl* animator = self->CharacterAnimatorControl()) animator->Enter();
    co_yield std::make_shared<WaitForTime>(Time);
    inControl.EndAction();
}

// ---- visibility ----

void VisibleFSMAction::StartAction(FSMAIControl& inControl) {
    if (CharacterControl* self = inControl.OperateCharacter.Get()) {
        self->SetVisible(IsShow);
        BattleStageControl* stage = BattleStageControl::Instance();
        GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
        if (!self->Visible() && camera && camera->FocusTarget() == self) camera->SetFocusTarget(nullptr);
    }
    inControl.EndAction();
}

// ---- statuses ----

void AddBuffFSMAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine AddBuffFSMAction::Process(FSMAIControl& inControl) {
    if (!StatusStaticData::GetStaticData(StatusID)) {
        eng::log::Error("Buff not found! ID: {}", StatusID);
        inControl.EndAction();
        co_return;
    }
    if (IsCheckSkillUsing) {
        while (true) {
            CharacterControl* target = inControl.Target();
            CharacterSkillControl* skills = target ? target->CharacterSkillControl.Get() : nullptr;
            if (!skills || !skills->NowSkillStaticData) break;
            co_yield nullptr;
        }
    }
    CharacterControl* self = inControl.OperateCharacter.Get();
    CharacterControl* target = inControl.Target();
    CharacterStatusControl* statuses = target ? target->CharacterStatusControl.Get() : nullptr;
    if (!statuses || !self || self->IsDead()) {
        inControl.EndAction();
        co_return;
    }
    if (IsRemove)
        statuses->RemoveStatus(StatusID);
    else
        statuses->AddStatusWithNetSync(std::make_shared<StatusData>(self, StatusID, std::string()));
    co_yield nullptr;
    inControl.EndAction();
}

// ---- materials ----

void AngerChangeAction::StartAction(FSMAIControl& inControl) {
    if (CharacterControl* self = inControl.OperateCharacter.Get()) self->ChangeMaterialsBySetting();
    inControl.EndAction();
}

// ---- flags and messages ----

void ClearGlobalFlagAction::StartAction(FSMAIControl& inControl) {
    inControl.CoroutineManager.StartCoroutine(Process(inControl));
}

eng::Routine ClearGlobalFlagAction::Process(FSMAIControl& inControl) {
    auto& flags = FSMAIControl::GlobalFlagList;
    if (auto it = std::find(flags.begin(), flags.end(), GlobalFlagName); it != flags.end()) flags.erase(it);
    co_yield nullptr;
    inControl.EndAction();
}

void ShowMessageAction::StartAction(FSMAIControl& inControl) {
    FloatingUpMessage::ShowMessage(LocalizationText::Get(MessageID), true, 0.0f);
    inControl.EndAction();
}

} // namespace Game
