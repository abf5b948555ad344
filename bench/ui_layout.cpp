// One frame of a canvas with 2,000 controls: 200 rows (each a horizontal group) under a vertical list with a
// size fitter, each row holding an icon, a label, a button and six more images, with the mouse over the
// canvas so the event system hit-tests every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;
using namespace eng::ui;

namespace {

// Appends rather than concatenating a literal with a temporary (which trips a false -Wrestrict in g++ 12 at -O3).
std::string Numbered(const char* prefix, int n) {
    std::string s(prefix);
    s += std::to_string(n);
    return s;
}

constexpr int kRows = 200;
constexpr int kPerRow = 9;

struct Screen {
    Engine engine;
    Text* firstLabel = nullptr;
    int controls = 0;

    Screen() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* list = CreateUIObject("List", canvas);
        auto& listRect = RectTransform::Of(*list);
        listRect.anchorMin = {0, 1};
        listRect.anchorMax = {1, 1};
        listRect.pivot = {0.5f, 1};
        auto* column = list->AddComponent<VerticalLayoutGroup>();
        column->spacing = 4;
        column->childControlWidth = column->childForceExpandWidth = true;
        list->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int r = 0; r < kRows; ++r) {
            GameObject* row = CreateUIObject(Numbered("Row", r), list);
            RectTransform::Of(*row).sizeDelta = {0, 40};
            row->AddComponent<HorizontalLayoutGroup>()->spacing = 2;
            ++controls;
            for (int i = 0; i < kPerRow; ++i) {
                GameObject* cell = CreateUIObject(Numbered("C", i), row);
                RectTransform::Of(*cell).sizeDelta = {40, 40};
                if (i == 1) {
                    auto* t = cell->AddComponent<Text>();
                    t->text = Numbered("<color=#FFCC00>Row</color> ", r);
                    if (!firstLabel) firstLabel = t;
                } else if (i == 2) {
                    cell->AddComponent<Image>();
                    cell->AddComponent<Button>();
                } else {
                    cell->AddComponent<Image>()->sprite = "Icon/Item";
                }
                ++controls;
            }
        }
        Input::Get().MouseMove({600, 700});
        engine.Step();
    }
};

void BM_UiFrameWith2000Controls(benchmark::State& state) {
    Screen screen;
    float x = 0;
    for (auto _ : state) {
        // Something changes each frame: a label and the pointer.
        screen.firstLabel->text = x > 500 ? "short" : "a longer label text";
        x = x > 1000 ? 0 : x + 7;
        Input::Get().MouseMove({x, 700});
        screen.engine.Step();
    }
    state.counters["controls"] = screen.controls;
}
BENCHMARK(BM_UiFrameWith2000Controls)->Unit(benchmark::kMicrosecond);

void BM_UiLayoutPassWith2000Controls(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        UISystem::Get().RebuildLayout();
}
BENCHMARK(BM_UiLayoutPassWith2000Controls)->Unit(benchmark::kMicrosecond);

void BM_UiHitTestWith2000Controls(benchmark::State& state) {
    Screen screen;
    EventSystem* es = EventSystem::current();
    for (auto _ : state)
        benchmark::DoNotOptimize(es->Raycast({300, 100}));
}
BENCHMARK(BM_UiHitTestWith2000Controls)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
