#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "challenges/ChallengesInstall.h"
#include "combat/CharacterControl.h"
#include "core/MiscSetting.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "stage/BattleRegistration.h"
#include "stage/BattleStageControl.h"
#include "stage/ILevelDesignPolicy.h"
#include "stage/LevelDesignControl.h"
#include "stage/StageEntry.h"
#include "stage/TeachingHooks.h"
#include "support/client/ClientTest.h"
#include "support/client/FakeSettings.h"

namespace stage_test {

// An outcome policy that records the events it receives.
class RecordingPolicy : public Game::ILevelDesignPolicy {
public:
    void OnTimeUp() override { events.push_back("TimeUp"); }
    void OnPlayerDead() override { events.push_back("PlayerDead"); }
    void OnWaveFail(Game::MissionComplateType) override { events.push_back("WaveFail"); }
    void OnWaveCompleted() override { events.push_back("WaveCompleted"); }
    std::vector<std::string> events;
};

// A battle stage built in code whose start sequence does not run, with a level design, on a fresh engine with
// in-memory stored settings and a blank settings asset.
class StageTest : public gc_test::ClientTest {
protected:
    StageTest() {
        eng::RegisterEngineComponents();
        Game::RegisterBattleComponents();
        Game::RegisterChallengesBattleComponents();
        gc_test::UseSetting<Game::MiscSetting>();
        // No client object, so no tutorial.
        services.Set<Game::TeachingHooks>(std::make_shared<Game::TeachingHooks::Default>());
        // Nor a stage keeper: no running load.
        services.Set<Game::StageEntry>(std::make_shared<Game::StageEntry::Default>());
        stage = eng::GameObject::Create("BattleStage")->AddComponent<Game::BattleStageControl>();
        stage->SetEnabled(false);
    }
    ~StageTest() override { engine.reset(); }

    Game::LevelDesignControl* AddLevelDesign(const std::string& name = "LevelDesign") {
        auto* design = eng::GameObject::Create(name)->AddComponent<Game::LevelDesignControl>();
        stage->LevelDesignControl.Reset(design);
        return design;
    }
    static Game::CharacterControl* Fighter(const std::string& name) {
        return eng::GameObject::Create(name)->AddComponent<Game::CharacterControl>();
    }

    eng::StoredSettings::Scope stored;
    Game::BattleStageControl* stage = nullptr;
};

} // namespace stage_test
