#pragma once

#include <memory>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "core/ClientObjectView.h"
#include "core/CustomSetting.h"
#include "core/LocalSettingTargets.h"
#include "core/client/GameControlView.h"
#include "core/client/GameSettingTargets.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/HeadlessScreen.h"
#include "engine/device/sdk/FakeAnalytics.h"
#include "engine/input/Input.h"
#include "engine/render/PostProcessing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/ButtonClickEffectControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/GameCameraControl.h"
#include "progression/StageControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "support/client/ScreenTest.h"

namespace core_test {

// The start-up fixture plus a main canvas with its panel registry, a bare client object (no start-up) that core
// base reaches, a screen of 2340 x 1080, and recording application and analytics services. Every process-wide switch
// the game state and the local settings touch starts at its default with the fresh client services.
class GameStateTest : public gc_test::ScreenTestOn<StartupTest> {
protected:
    GameStateTest() {
        application = std::make_shared<eng::device::FakeApplication>();
        analytics = std::make_shared<eng::device::FakeAnalytics>();
        screen = std::make_shared<eng::device::HeadlessScreen>(2340, 1080);
        services.services().SetApplication(application);
        services.services().SetAnalytics(analytics);
        services.services().SetScreen(screen);
        canvas = mainCanvas;
        control = MakeBareControl();
        settings = control->CustomSetting.get();
        // Core base reaches this client object, and the local settings the battle, lobby and result screens, as
        // core's install sets them.
        Game::ClientServices::Current().Set<Game::ClientObjectView>(std::make_shared<Game::GameControlView>(control));
        Game::ClientServices::Current().Set<Game::LocalSettingTargets>(std::make_shared<Game::GameSettingTargets>());
    }
    ~GameStateTest() override { engine.reset(); }

    // A panel of type T under the main canvas, registered under its name.
    template <class T> T* AddPanel(const std::string& name, bool active = true) {
        eng::GameObject* object = eng::ui::CreateUIObject(name, canvasObject);
        T* panel = object->AddComponent<T>();
        canvas->AddPanel(name, panel);
        object->SetActive(active);
        return panel;
    }

    // A battle stage with its display (pause button shown or not), level design and camera.
    Game::BattleStageControl* MakeBattle(bool pauseButtonShown = true) {
        eng::GameObject* stageObject = eng::GameObject::Create("BattleStage");
        auto* stage = stageObject->AddComponent<Game::BattleStageControl>();
        auto* hud = eng::GameObject::Create("HUD", stageObject)->AddComponent<Game::BattleHUDControl>();
        eng::GameObject* pause = eng::GameObject::Create("Pause", &hud->gameObject());
        pause->SetActive(pauseButtonShown);
        hud->PauseButton.Reset(pause);
        stage->BattleHUDControl.Reset(hud);
        stage->LevelDesignControl.Reset(
            eng::GameObject::Create("LevelDesign", stageObject)->AddComponent<Game::LevelDesignControl>());
        // The battle camera carries its screen effects, as the battle scene's camera does.
        eng::GameObject* camera = eng::GameObject::Create("Camera", stageObject);
        camera->AddComponent<eng::PostProcessingBehaviour>();
        stage->GameCameraControl.Reset(camera->AddComponent<Game::GameCameraControl>());
        return stage;
    }

    // The back key goes down in the next frame; one more frame lets destroyed boxes go.
    void PressBack() {
        eng::Input::Get().TapKey(eng::KeyCode::Escape);
        Step(2);
    }

    std::vector<Game::MessageBoxControl*> OpenBoxes() {
        return canvasObject->GetComponentsInChildren<Game::MessageBoxControl>(false);
    }
    static std::string ContentOf(Game::MessageBoxControl* box) {
        eng::ui::Text* text = box->ContentText.Get();
        return text ? text->text : std::string();
    }

    std::shared_ptr<eng::device::FakeApplication> application;
    std::shared_ptr<eng::device::FakeAnalytics> analytics;
    std::shared_ptr<eng::device::HeadlessScreen> screen;
    Game::CanvasControl* canvas = nullptr;
    Game::GameControl* control = nullptr;
    Game::CustomSetting* settings = nullptr;
};

} // namespace core_test
