#pragma once

// A fighter for the targets that play battle content: built as the fighter templates build it, initialised with
// battle data of a small attribute row of its own, in the player's camp. Needs current client services (the row
// belongs to the run) and a current engine.

#include <memory>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CampEnum.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterBody.h"
#include "presentation/CharacterAnimatorControl.h"

namespace gc_fuzz {

inline Game::CharacterControl* ReadyFighter(const std::string& name) {
    Game::AttributeStaticData::InitStaticData("ID,MAX_HP,SPEED,Walk_Speed\nFUZZ,1000,6,2\n", true);
    eng::GameObject* object = eng::GameObject::Create(name);
    object->AddComponent<Game::CharacterSkillControl>();
    object->AddComponent<Game::CharacterStatusControl>();
    object->AddComponent<Game::CharacterAnimatorControl>();
    object->AddComponent<eng::CharacterBody>();
    eng::GameObject::Create("Model", object);
    auto* fighter = object->AddComponent<Game::CharacterControl>();
    auto data = std::make_shared<Game::CharacterData>();
    data->RAttr = std::make_shared<Game::AttributeData>();
    data->RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData("FUZZ").get(), 1.0f);
    data->ResetAttribute();
    data->ResetHP();
    fighter->Init(data, Game::CampEnum::PLAYER_CAMP, true);
    return fighter;
}

} // namespace gc_fuzz
