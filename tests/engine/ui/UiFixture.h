#pragma once

#include <optional>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIObjects.h"
#include "support/EngineTest.h"
#include "support/ScreenDriver.h"

namespace ui_test {

// A root canvas (1280 x 720) with an event system, and helpers that place objects at screen rectangles.
class UiTest : public gc_test::EngineTest {
protected:
    UiTest() {
        canvasObject = eng::ui::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<eng::ui::Canvas>();
        screen.emplace(*engine);
    }

    // A UI object whose rectangle is `r` in screen pixels (bottom-left anchored in the canvas).
    eng::GameObject* Place(const char* name, eng::GameObject* parent, eng::Rect r) {
        eng::GameObject* go = eng::ui::CreateUIObject(name, parent ? parent : canvasObject);
        auto& rt = eng::ui::RectTransform::Of(*go);
        const eng::Vector2 origin = parent ? Origin(*parent) : eng::Vector2::zero;
        rt.anchorMin = rt.anchorMax = rt.pivot = eng::Vector2::zero;
        rt.anchoredPosition = {r.x - origin.x, r.y - origin.y};
        rt.sizeDelta = {r.width, r.height};
        return go;
    }
    template <class T> T* Control(const char* name, eng::GameObject* parent, eng::Rect r) {
        return Place(name, parent, r)->AddComponent<T>();
    }
    static eng::Vector2 Origin(const eng::GameObject& go) {
        return eng::ui::RectTransform::Of(const_cast<eng::GameObject&>(go)).ScreenRect().Min();
    }
    eng::Input& input() { return eng::Input::Get(); }

    eng::GameObject* canvasObject = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    std::optional<gc_test::ScreenDriver> screen;
};

} // namespace ui_test
