#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "challenges/ChallengesInstall.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "content/PublicVariableStaticData.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/EngineComponents.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterBody.h"
#include "presentation/CharacterAnimatorControl.h"
#include "stage/BattleRegistration.h"
#include "stage/BattleStageControl.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"

namespace combat_test {

// Fighters built in code on a fresh engine: the companions a fighter template carries, a model child whose
// animator plays the demo fighter controller, and battle data from a small attribute table ("RUNNER": 1000 HP,
// 7 HP a second, speed 6, walk speed 2; "STILL": no regeneration; "BIG": scale 3). A battle stage can be added
// without its start sequence, so the tests open and close the battle window themselves.
class FighterTest : public gc_test::ClientTest {
protected:
    FighterTest() {
        eng::RegisterEngineComponents();
        Game::RegisterBattleComponents();
        Game::RegisterChallengesBattleComponents();
        gc_test::UseSetting<Game::MiscSetting>();
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nRecoverStandBy,0.1,\n", true);
        Game::AttributeStaticData::InitStaticData("ID,MAX_HP,HP_RECOVER,SPEED,Walk_Speed,Scale\n"
                                                  "RUNNER,1000,7,6,2,0\n"
                                                  "STILL,1000,0,6,2,0\n"
                                                  "BIG,1000,0,6,2,2\n",
                                                  true);
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID\n9001,P9001,RUNNER\n", true);
        controller_ = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/Animators/Fighter.json").string())
                          .value_or(std::string());
    }
    ~FighterTest() override { engine.reset(); }

    // A battle stage whose start sequence does not run.
    Game::BattleStageControl* MakeStage() {
        auto* stage = eng::GameObject::Create("BattleStage")->AddComponent<Game::BattleStageControl>();
        stage->SetEnabled(false);
        return stage;
    }

    // A fighter object as the templates make it, not yet initialised.
    Game::CharacterControl* MakeFighter(const std::string& name = "Fighter") {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->AddComponent<Game::CharacterSkillControl>();
        object->AddComponent<Game::CharacterStatusControl>();
        object->AddComponent<Game::CharacterAnimatorControl>();
        object->AddComponent<eng::CharacterBody>();
        eng::GameObject* model = eng::GameObject::Create("Model", object);
        EXPECT_TRUE(model->AddComponent<eng::Animator>()->SetControllerJson(controller_, "Fighter.json"));
        return object->AddComponent<Game::CharacterControl>();
    }

    // Battle data of an attribute row, at full HP; with the character id, its row is the fighter's.
    static std::shared_ptr<Game::CharacterData> Data(const std::string& attribute, const std::string& staticId = {}) {
        auto data = std::make_shared<Game::CharacterData>();
        data->StaticID = staticId;
        data->RAttr = std::make_shared<Game::AttributeData>();
        data->RAttr->CalculateAttr(Game::AttributeStaticData::GetStaticData(attribute).get(), 1.0f);
        data->ResetAttribute();
        data->ResetHP();
        return data;
    }

    // A fighter initialised with data in the player's camp.
    Game::CharacterControl* MakeReadyFighter(const std::string& name = "Fighter",
                                             const std::string& attribute = "RUNNER") {
        Game::CharacterControl* fighter = MakeFighter(name);
        fighter->Init(Data(attribute), Game::CampEnum::PLAYER_CAMP, true);
        return fighter;
    }

    static eng::Animator* AnimatorOf(Game::CharacterControl* fighter) {
        return fighter->CharacterAnimatorControl()->Animator();
    }

private:
    std::string controller_;
};

} // namespace combat_test
