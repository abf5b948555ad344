#pragma once

#include <string>

#include "core/data/LoadingStaticData.h"
#include "core/data/NameFilterStaticData.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/HeadlessAnswers.h"
#include "core/ui/InputBox.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/NewLoadingPanel.h"
#include "core/ui/UiText.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"
#include "support/client/ScreenTest.h"

namespace ui_toolkit_test {

// A scene with a main canvas carrying the panel registry and an event system object under it, the built-in
// templates of resources/UI, and every process-wide setting of the toolkit at its default (the fresh client
// services start them again).
class UiToolkitTest : public gc_test::ScreenTest {
protected:
    UiToolkitTest() : main(mainCanvas) {}
    ~UiToolkitTest() override { engine.reset(); }

    // A further canvas (IsSingleton off), registered in TopCanvas.
    Game::CanvasControl* AddFurtherCanvas(const std::string& name) {
        eng::GameObject* object = eng::ui::CreateUIObject(name);
        object->SetActive(false);
        object->AddComponent<eng::ui::Canvas>();
        auto* registry = object->AddComponent<Game::CanvasControl>();
        registry->IsSingleton = false;
        object->SetActive(true);
        return registry;
    }

    // Steps frames of `delta` until `seconds` have passed.
    void StepSeconds(float seconds, float delta = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / delta + 0.5f);
        Step(frames, delta);
    }

    template <class T> int CountUnder(eng::GameObject& root, bool includeInactive = true) {
        return static_cast<int>(root.GetComponentsInChildren<T>(includeInactive).size());
    }

    Game::CanvasControl* main;
    eng::log::Capture log;
};

} // namespace ui_toolkit_test
