// Instantiating a 200-object template with three components per object (text fields, numbers, a colour, an
// object reference and a component reference into the tree).
#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace bench_templates {

class Caption : public eng::Component {
public:
    std::string text;
    eng::Color color;
    int fontSize = 12;
};
// These names are the keys that the document's "fields" objects use.
ENG_RECORD(Caption, ENG_FIELD(text), ENG_FIELD(color), ENG_FIELD(fontSize))
ENG_REGISTER_COMPONENT(Caption)

class Mover : public eng::Component {
public:
    float speed = 0;
    eng::Vector3 direction;
    bool loop = false;
};
ENG_RECORD(Mover, ENG_FIELD(speed), ENG_FIELD(direction), ENG_FIELD(loop))
ENG_REGISTER_COMPONENT(Mover)

class Wire : public eng::Component {
public:
    // The document gives this as a path from the root, such as "G2/I0"; the caption reference
    // names a component as well.
    eng::Ref<eng::GameObject> target;
    eng::Ref<Caption> caption;
    int channel = 0;
};
ENG_RECORD(Wire, ENG_FIELD(target), ENG_FIELD(caption), ENG_FIELD(channel))
ENG_REGISTER_COMPONENT(Wire)

// The root, 10 groups and 189 items (19 per group, 18 in the last): 200 objects. Each item wires to its group's first
// item.
std::string Document() {
    // This literal is not a format string, so its braces are single; the fmt strings below double
    // each brace that must reach the JSON.
    std::string doc = R"({"name": "Root", "components": [{"type": "Mover", "fields": {"speed": 1}}], "children": [)";
    for (int g = 0; g < 10; ++g) {
        // The leading comma is left out for the first element, as JSON allows none before it.
        // Groups carry no components, so the tree has 568: three on each of the 189 items and the
        // root's Mover.
        doc += fmt::format(R"({}{{"name": "G{}", "children": [)", g ? "," : "", g);
        for (int i = 0; i < (g == 9 ? 18 : 19); ++i) {
            // For g = 2 and i = 5 this writes object "I5" with the text "item 5" and both
            // references to "G2/I0".
            doc += fmt::format(
                R"({}{{"name": "I{}", "position": [1, 2, 3], "components": [)"
                R"({{"type": "Caption", "fields": {{"text": "item {}", "color": [1, 0.5, 0.25, 1], "fontSize": 18}}}},)"
                R"({{"type": "Mover", "fields": {{"speed": 2.5, "direction": [0, 1, 0], "loop": true}}}},)"
                R"({{"type": "Wire", "fields": {{"target": {{"ref": "G{}/I0"}},)"
                R"( "caption": {{"ref": "G{}/I0", "component": "Caption"}}, "channel": 3}}}}]}})",
                i ? "," : "", i, i, g, g);
        }
        doc += "]}";
    }
    doc += "]}";
    return doc;
}

void BM_InstantiateTemplate200(benchmark::State& state) {
    eng::log::SetLevel(eng::log::Level::Warning);
    eng::Engine engine;
    auto t = eng::Template::Parse(Document(), "Bench/Tree", eng::AssetType::Template);
    // The items counter below assumes 200 objects, so a tree of another size or one with errors is
    // reported instead of timed.
    if (!t || t->ObjectCount() != 200 || t->ErrorCount() != 0) {
        state.SkipWithError("template did not parse cleanly");
        return;
    }
    for (auto _ : state) {
        eng::GameObject* copy = eng::Instantiate(*t);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy stays out of the measured time, yet must happen each round or the
        // copies would pile up in the engine.
        state.PauseTiming();
        engine.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

// Copies a live object tree instead of the parsed template; the source is instantiated once,
// before timing starts, and serves every iteration.
void BM_CloneLive200(benchmark::State& state) {
    eng::log::SetLevel(eng::log::Level::Warning);
    eng::Engine engine;
    auto t = eng::Template::Parse(Document(), "Bench/Tree", eng::AssetType::Template);
    eng::GameObject* live = eng::Instantiate(*t);
    for (auto _ : state) {
        eng::GameObject* copy = eng::Instantiate(*live);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // Counted per object, as in the template benchmark, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_CloneLive200)->Unit(benchmark::kMicrosecond);

} // namespace bench_templates

BENCHMARK_MAIN();
