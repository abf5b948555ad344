#pragma once

#include <memory>

#include "core/ClientServices.h"
#include "core/client/ClientScreenModel.h"
#include "core/client/CoreRegistration.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/LobbyScreenLinks.h"
#include "support/ScreenDriver.h"
#include "support/client/ClientTest.h"
#include "support/client/FolderLinks.h"
#include "support/client/FolderScreens.h"
#include "support/client/MissingManagerCheck.h"

namespace gc_test {

// The main canvas screens open on: a root "Canvas" (the main canvas) with its panel registry, and an event
// system object under it.
struct MainCanvas {
    eng::GameObject* object = nullptr;
    Game::CanvasControl* registry = nullptr;
};

inline MainCanvas MakeMainCanvas() {
    MainCanvas canvas;
    canvas.object = eng::ui::CreateUIObject("Canvas");
    canvas.object->AddComponent<eng::ui::Canvas>()->isMainCanvas = true;
    canvas.registry = canvas.object->AddComponent<Game::CanvasControl>();
    eng::ui::CreateUIObject("EventSystem", canvas.object)->AddComponent<eng::ui::EventSystem>();
    return canvas;
}

// A screen test on top of a fixture that owns `engine` (ClientTest by default: a fresh engine and a fresh set of
// client services): the engine and core components registered, the main canvas, the screens' account model (the
// client object's, as the shipped install sets it) and the lobby's links, message boxes left for the test to answer. A
// screen that asks for a manager the account model does not hold fails the test, unless the test expects it
// (ExpectMissingManagers). After the test the engine goes first, then the in-memory assets.
template <class Base> class ScreenTestOn : public Base {
protected:
    ScreenTestOn() {
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
        Game::ClientScreenModel::Install(Game::ClientServices::Current());
        // The screens other folders open, on the screen router, as core's and the folders' installs set them.
        RegisterFolderScreens(Game::ClientServices::Current());
        // What the folders ask of each other's managers, as their installs set it.
        InstallFolderLinks(Game::ClientServices::Current());
        // The features' way to the lobby's bar and main screen, as the lobby's install sets it (acting on none here
        // until a test makes them).
        Game::InstallLobbyLinks(Game::ClientServices::Current());
        const MainCanvas canvas = MakeMainCanvas();
        canvasObject = canvas.object;
        mainCanvas = canvas.registry;
    }
    ~ScreenTestOn() override {
        driver_.reset();
        this->engine.reset();
        eng::Resources::ClearMemoryAssets();
    }

    // For a test about a screen without its manager (after a logout): the error is expected, not a failure.
    void ExpectMissingManagers() { missingManagers_.Expect(); }

    // The first panel of type T in the scene once one is there (inactive ones too with `inactive`), stepping up
    // to `maxFrames` frames; null when none came.
    template <class T> T* OpenedPanel(bool inactive = false, int maxFrames = 100) {
        T* panel = nullptr;
        this->StepUntil([&] { return (panel = this->engine->template FindObjectOfType<T>(inactive)) != nullptr; },
                        maxFrames);
        return panel;
    }

    // A driver for the scene, made on first use.
    ScreenDriver& Screen() {
        if (!driver_) driver_ = std::make_unique<ScreenDriver>(*this->engine);
        return *driver_;
    }

    eng::GameObject* canvasObject = nullptr;
    Game::CanvasControl* mainCanvas = nullptr;

private:
    std::unique_ptr<ScreenDriver> driver_;
    MissingManagerCheck missingManagers_;
};

using ScreenTest = ScreenTestOn<ClientTest>;

} // namespace gc_test
