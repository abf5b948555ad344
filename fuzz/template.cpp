// Object templates and scene documents from packages: parsed as a template and as a scene, with registered
// components whose fields cover every kind, references included, next to the engine's built-in components. What
// parses is then instantiated into a live engine and destroyed again, so the field values and references checked
// at load time are also applied.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/FuzzRecords.h"
#include "support/FuzzSupport.h"

namespace gc_fuzz {

// Every value kind plus the reference kinds, as a component.
class Holder : public eng::Component {
public:
    AllKinds values;
    int count = 0;
    std::string label;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Holder> peer;
    std::vector<eng::Ref<eng::GameObject>> doors;
    std::map<std::string, eng::Ref<eng::GameObject>> named;
};
ENG_RECORD(Holder, ENG_FIELD(values), ENG_FIELD(count), ENG_FIELD(label), ENG_FIELD(target), ENG_FIELD(peer),
           ENG_FIELD(doors), ENG_FIELD(named))
ENG_REGISTER_COMPONENT(Holder)

class Plain : public eng::Component {
public:
    float speed = 0;
};
ENG_RECORD(Plain, ENG_FIELD(speed))
ENG_REGISTER_COMPONENT(Plain)

} // namespace gc_fuzz

namespace {

std::size_t CountNodes(const eng::Template::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children)
        count += CountNodes(child);
    return count;
}

void Exercise(const eng::Template& parsed, eng::Engine& engine) {
    std::size_t nodes = 0;
    for (const auto& root : parsed.roots())
        nodes += CountNodes(root);
    GC_FUZZ_CHECK(nodes == parsed.ObjectCount());
    (void)parsed.FindNode("");
    if (!parsed.roots().empty() && !parsed.root().children.empty())
        (void)parsed.FindNode(parsed.root().name + "/" + parsed.root().children.front().name);

    std::vector<eng::GameObject*> made;
    if (parsed.type() == eng::AssetType::Scene)
        made = eng::InstantiateScene(parsed);
    else if (auto* object = eng::Instantiate(parsed))
        made.push_back(object);
    for (auto* object : made)
        engine.Destroy(object);
    engine.Step(1.0f / 60.0f, 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static eng::Engine engine;
    static const bool builtIns = (eng::RegisterEngineComponents(), true); // the engine's own component types too
    (void)builtIns;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto type : {eng::AssetType::Template, eng::AssetType::Scene}) {
        if (auto parsed = eng::Template::Parse(text, "Fuzz/Document", type)) Exercise(*parsed, engine);
    }
    return 0;
}
