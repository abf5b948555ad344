// Level design templates ("LevelDesign/<name>", shipped and patched) as the battle runs them: the template is
// instantiated under a battle stage with a main player standing, its level design is initialised as the stage's
// start does (policy, waves, doors, triggers, breakables, transfer points linked by name) and the stage is played
// for ten seconds of game time, waves starting and ending as the template's lists and times say. A design must
// neither crash nor hang the frame loop, whatever its lists name (itself, each other, nothing) or its times are.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "combat/CharacterControl.h"
#include "core/ClientServices.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "stage/BattleRegistration.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "support/FuzzFighter.h"
#include "support/FuzzSupport.h"

namespace {

constexpr const char* kPath = "LevelDesign/Fuzz";
constexpr int kFrames = 600;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static const bool registered = (eng::RegisterEngineComponents(), Game::RegisterBattleComponents(), true);
    (void)registered;
    GC_FUZZ_CHECK(eng::Resources::AddDocument(kPath, std::string(reinterpret_cast<const char*>(data), size)));
    {
        Game::ClientServices services;
        const Game::ClientServices::Scope current(services);
        eng::Engine engine;
        const auto parsed = eng::Resources::LoadTemplate(kPath);
        eng::GameObject* copy = parsed ? eng::Instantiate(*parsed) : nullptr;
        auto* design = copy ? copy->GetComponent<Game::LevelDesignControl>() : nullptr;
        if (design) {
            auto* stage = eng::GameObject::Create("BattleStage")->AddComponent<Game::BattleStageControl>();
            stage->SetEnabled(false);
            Game::CharacterControl* player = gc_fuzz::ReadyFighter("MainPlayer");
            stage->MainPlayerControl = player;
            stage->CharacterMap.Add(*player);
            stage->LevelDesignControl.Reset(design);
            design->Init();
            for (int frame = 0; frame < kFrames; ++frame)
                engine.Step(1.0f / 60.0f, 1);
        }
    }
    eng::Resources::ClearMemoryAssets();
    eng::Resources::ClearCache();
    return 0;
}
