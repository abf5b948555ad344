#pragma once

#include <gtest/gtest.h>

#include <string>

#include "combat/FighterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/WaveControl.h"

namespace stage_objects_test {

// Stage objects on a battle stage built in code (no start sequence) with a main player of the player's camp
// (layer 11) standing at the origin, its battle window open. Bodies and volumes are plain colliders, so the
// physics step delivers the trigger events as a level design's objects receive them.
class StageObjectTest : public combat_test::FighterTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    StageObjectTest() {
        stage = MakeStage();
        design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
        stage->LevelDesignControl.Reset(design);
        main = MakeReadyFighter("Main", "STILL");
        main->transform().SetPosition({0, 0, -50});
        stage->MainPlayerControl.Reset(main);
        stage->IsGameStart = true;
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(18);
        auto* ground = floor->AddComponent<eng::BoxCollider>();
        ground->SetCenter({0, -0.5f, 0});
        ground->SetSize({200, 1, 200});
    }

    // A trigger box of size 2 at the position, raised clear of the floor; the component is added by the test.
    static eng::GameObject* Volume(const std::string& name, eng::Vector3 at, int layer = 2) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(at);
        auto* box = object->AddComponent<eng::BoxCollider>();
        box->SetCenter({0, 1.5f, 0});
        box->SetSize({2, 2, 2});
        box->SetTrigger(true);
        return object;
    }
    // A small ball on the layer, away from every volume until moved.
    static eng::GameObject* Body(const std::string& name, int layer) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition({0, 0, 50});
        auto* ball = object->AddComponent<eng::SphereCollider>();
        ball->SetCenter({0, 1.5f, 0});
        ball->SetRadius(0.2f);
        return object;
    }
    // Moves the object to the position and steps two frames, so that a fixed step finds its trigger pairs.
    void MoveTo(eng::GameObject& object, eng::Vector3 at) {
        object.transform().SetPosition(at);
        Step(2);
    }
    // A wave of the level design, not started: with `running`, as a started wave that has not ended; with
    // `finished`, as one that has ended.
    Game::WaveControl* Wave(const std::string& name, bool running = false, bool finished = false) {
        eng::GameObject* object = eng::GameObject::Create(name, &design->gameObject());
        auto* wave = object->AddComponent<Game::WaveControl>();
        wave->WaveName = name;
        wave->LevelDesign.Reset(design);
        wave->WaveEnable = running;
        wave->WaveFinish = finished;
        return wave;
    }

    Game::BattleStageControl* stage = nullptr;
    Game::LevelDesignControl* design = nullptr;
    Game::CharacterControl* main = nullptr;
};

} // namespace stage_objects_test
