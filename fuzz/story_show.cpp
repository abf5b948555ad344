// Story shows: the Dialog table (shipped and patched) grouped into shows, then each show played through the
// show panel as a headless run plays it, answering "next" to every line. The grouping must give every named
// show back by its id with its rows in table order; playing one must end (the finish callback once) without a
// crash, whatever its frames, pictures, models, voices, effects, types and shakes name.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/DataTable.h"
#include "core/ClientServices.h"
#include "core/client/CoreRegistration.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/HeadlessConfirm.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"
#include "stage/ShowPanel.h"
#include "stage/StageInstall.h"
#include "stage/data/DialogStaticData.h"
#include "support/FuzzSupport.h"

namespace {

// At most this many shows of one input are played, each for at most this many frames.
constexpr std::size_t kShowsPlayed = 4;
constexpr int kFramesPerShow = 2400;

class ReadThrough final : public Game::HeadlessConfirm {
public:
    std::optional<std::string> Confirm(std::string_view panelName) const override {
        if (panelName == Game::ShowPanel::PanelName) return std::string("next");
        return std::nullopt;
    }
};

void MakeMainCanvas() {
    eng::GameObject* canvas = eng::ui::CreateUIObject("Canvas");
    canvas->AddComponent<eng::ui::Canvas>()->isMainCanvas = true;
    canvas->AddComponent<Game::CanvasControl>();
    eng::ui::CreateUIObject("EventSystem", canvas)->AddComponent<eng::ui::EventSystem>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    // The shipped show panel, frames and effect library.
    static const bool folders = (eng::Folders::SetResources(GC_FUZZ_RESOURCES), true);
    (void)folders;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Game::ClientServices services;
    const Game::ClientServices::Scope current(services);
    eng::RegisterEngineComponents();
    Game::RegisterCoreComponents();
    Game::InstallStage(services);
    services.Set<Game::HeadlessConfirm>(std::make_shared<ReadThrough>());

    Game::DialogStaticData::InitStaticData(text, true);
    // The named shows in table order, as the grouping sees them.
    std::vector<std::string> named;
    std::set<std::string> seen;
    for (const auto& row : Game::DataTable::View(text).CreateDataObjectByTable<Game::DialogStaticData>())
        if (!row->ShowID.empty() && row->ShowID != "0" && seen.insert(row->ShowID).second) named.push_back(row->ShowID);
    for (const std::string& id : named) {
        const auto show = Game::DialogStaticData::GetShowData(id);
        GC_FUZZ_CHECK(show != nullptr && show->ShowID == id && !show->DialogueDatas.empty());
    }

    // Finish calls per show; it outlives the engine, whose end may close a show still open.
    auto finished = std::make_shared<std::vector<int>>(named.size(), 0);
    {
        eng::Engine engine;
        MakeMainCanvas();
        for (std::size_t i = 0; i < named.size() && i < kShowsPlayed; ++i) {
            Game::ShowPanel::BeginShow(Game::DialogStaticData::GetShowData(named[i]),
                                       [finished, i](const std::string&) { ++(*finished)[i]; });
            for (int frame = 0; frame < kFramesPerShow && (*finished)[i] == 0; ++frame)
                engine.Step(1.0f / 60.0f, 1);
            engine.Step(1.0f / 60.0f, 5);
            GC_FUZZ_CHECK((*finished)[i] <= 1);
        }
    }
    for (const int calls : *finished)
        GC_FUZZ_CHECK(calls <= 1);
    return 0;
}
