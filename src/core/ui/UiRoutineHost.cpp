#include "core/ui/UiRoutineHost.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game {

namespace {

std::function<eng::Component*()>& Provider() {
    static std::function<eng::Component*()> provider;
    return provider;
}

eng::Ref<UiRoutineHost>& Own() {
    static eng::Ref<UiRoutineHost> own;
    return own;
}

} // namespace

eng::Component& UiRoutineHost::Get() {
    if (auto& provider = Provider()) {
        if (eng::Component* host = provider()) {
            return *host;
        }
    }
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

void UiRoutineHost::SetProvider(std::function<eng::Component*()> provider) {
    Provider() = std::move(provider);
}

} // namespace Game
