/*
 * Keeps one persistent component behind a static reference and starts the toolkit's routines on
 * it.
 */
#include "core/ui/UiRoutineHost.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game {

namespace {

eng::Ref<UiRoutineHost>& Own() {
    static eng::Ref<UiRoutineHost> own;
    return own;
}

} // namespace

eng::Component& UiRoutineHost::Get() {
    // Empty before first use and after the held host is gone; both cases make a new one.
    if (!Own()) {
        auto* object = eng::GameObject::Create("UiRoutineHost");
        eng::Engine::Current().MakePersistent(object);
        Own().Reset(object->AddComponent<UiRoutineHost>());
    }
    return *Own().Get();
}

eng::RoutineHandle UiRoutineHost::Start(eng::Routine routine) {
    return Get().StartCoroutine(std::move(routine));
}

} // namespace Game
