/*
 * Chooses the AI state machine for a fighter and swaps its runner for a new one on that machine.
 * SetNewAIToAICharacter filters the fighters and hands on to SetNewAI, which asks
 * GetAIStateContainer for a machine and falls back on what the fighter already has. The choice
 * only reads the loaded settings, while the swap changes the fighter's runner reference and its
 * game object.
 */
#include "rooms/NetAISetting.h"

#include <algorithm>
#include <string>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "core/ClientServices.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "rooms/GNetCharacter.h"
#include "rooms/data/NetCharacterInfo.h"
#include "stage/BattleStageControl.h"

namespace Game {

ENG_RECORD_DEFINE(NetRoleAISetting, ENG_FIELD(CharacterID), ENG_FIELD(BuffID), ENG_FIELD(FightValue), ENG_FIELD(AIType),
                  ENG_FIELD(AISetting))
ENG_RECORD_DEFINE(NetAISetting, ENG_FIELD(NetRoleAISettings))

NetAISetting& NetAISetting::Instance() {
    return ClientServices::Current().Own<NetAISetting>([] {
        if (auto loaded = eng::Resources::TryLoadSettings<NetAISetting>(AssetName)) return std::move(*loaded);
        eng::log::Warning("NetAISetting: no built-in settings asset \"{}\"; every fighter keeps its own AI", AssetName);
        return NetAISetting();
    });
}

std::string NetAISetting::GetAIStateContainer(const CharacterControl* inCharacter) const {
    if (!inCharacter) return {};
    std::vector<const NetRoleAISetting*> entries;
    for (const NetRoleAISetting& entry : NetRoleAISettings)
        entries.push_back(&entry);
    // Sorts pointers, so the settings keep their asset order; among equal fight values the stable
    // sort leaves the earlier entry first.
    std::stable_sort(entries.begin(), entries.end(), [](const NetRoleAISetting* a, const NetRoleAISetting* b) {
        return a->FightValue > b->FightValue;
    });
    const CharacterStatusControl* statuses = inCharacter->CharacterStatusControl.Get();
    // A carried status beats the character id whatever the fight values: a status entry of 3 wins
    // over an id entry of 5, as this loop ends before ids are looked at.
    for (const NetRoleAISetting* entry : entries)
        if (!entry->BuffID.empty() && statuses && statuses->ContainStatusID(entry->BuffID)) return entry->AISetting;
    const std::string id = inCharacter->CharacterData ? inCharacter->CharacterData->StaticID : std::string();
    for (const NetRoleAISetting* entry : entries)
        if (!id.empty() && entry->CharacterID == id) return entry->AISetting;
    return {};
}

FSMAIControl* NetAISetting::SetNewAI(CharacterControl* inCharacter) {
    if (!inCharacter) return nullptr;
    std::string machine = GetAIStateContainer(inCharacter);
    if (machine.empty()) machine = inCharacter->AIStateContainer;
    if (FSMAIControl* old = inCharacter->FSMAIControl.Get()) {
        // The path has to be read before the old runner is given up.
        if (machine.empty()) machine = old->AIContainer.Path();
        // Destruction waits for the end of the frame: the old runner must not act in the meantime.
        old->StopAI();
        old->SetEnabled(false);
        eng::Destroy(old);
    }
    auto* runner = inCharacter->gameObject().AddComponent<FSMAIControl>();
    // The machine and the fighter are set before StartAI, so the runner does not begin without
    // them.
    if (!machine.empty()) runner->AIContainer.Set(machine);
    runner->OperateCharacter.Reset(inCharacter);
    inCharacter->FSMAIControl.Reset(runner);
    if (inCharacter->gameObject().activeInHierarchy()) runner->StartAI();
    return runner;
}

void NetAISetting::SetNewAIToAICharacter(CharacterControl* inCharacter) {
    GNetCharacter* net = inCharacter ? inCharacter->GNetCharacter.Get() : nullptr;
    if (!net || !net->Info || !net->Info->IsAI) return;
    const BattleStageControl* stage = BattleStageControl::Instance();
    // Without a stage there is no main fighter to spare, so the swap goes ahead.
    if (stage && stage->MainPlayerControl.Get() == inCharacter) return;
    SetNewAI(inCharacter);
}

} // namespace Game
