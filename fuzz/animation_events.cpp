// Animation event assets ("AnimationKeys/<model>/<clip>.asset", shipped and patched) as fighters play them: the
// asset is read, each entry becomes an engine event, and every event is dispatched by its function name, as the
// animator does at the clip time, to a receiver in object mode (a stage object) and to one on a fighter in a
// running battle. The receiver reads the argument's texts ("time_length_height", "amplitude_period",
// "triggerIndex_size_angle", paths and names) and numbers itself; bad ones must be refused, never trusted.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "combat/CharacterControl.h"
#include "core/ClientServices.h"
#include "engine/assets/EngineComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/data/AnimationEventsSaveData.h"
#include "stage/BattleRegistration.h"
#include "stage/BattleStageControl.h"
#include "support/FuzzFighter.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    static const bool registered = (eng::RegisterEngineComponents(), Game::RegisterBattleComponents(), true);
    (void)registered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto asset = Game::AnimationEventsSaveData::FromJson(text, "AnimationKeys/Fuzz/fuzz.asset");
    if (!asset) return 0;

    Game::ClientServices services;
    const Game::ClientServices::Scope current(services);
    eng::Engine engine;
    auto* stage = eng::GameObject::Create("BattleStage")->AddComponent<Game::BattleStageControl>();
    stage->SetEnabled(false);
    Game::CharacterControl* fighter = gc_fuzz::ReadyFighter("Fighter");
    stage->MainPlayerControl = fighter;
    stage->CharacterMap.Add(*fighter);
    stage->IsGameStart = true;
    auto* onFighter = fighter->gameObject().AddComponent<Game::AnimationEventUtility>();
    auto* onObject = eng::GameObject::Create("Breakable")->AddComponent<Game::AnimationEventUtility>();
    engine.Step(1.0f / 60.0f, 1);

    for (const Game::AnimationSaveData& saved : asset->AnimationEvents) {
        const eng::AnimationEvent event = saved.CreateEvent();
        GC_FUZZ_CHECK(event.functionName == saved.functionName);
        GC_FUZZ_CHECK(saved.IsSame(event) || event.time != event.time); // NaN is the same as nothing
        for (Game::AnimationEventUtility* receiver : {onFighter, onObject})
            receiver->gameObject().SendMessage(event.functionName, event.ToMessageArg());
        engine.Step(1.0f / 60.0f, 1);
    }
    engine.Step(1.0f / 60.0f, 30);
    return 0;
}
