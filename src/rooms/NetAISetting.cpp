#include "rooms/NetAISetting.h"

#include <string>

#include "combat/CharacterControl.h"
#include "combat/FSMAIControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game {

NetAISetting& NetAISetting::Instance() {
    static NetAISetting instance;
    return instance;
}

FSMAIControl* NetAISetting::SetNewAI(CharacterControl* inCharacter) {
    if (!inCharacter) return nullptr;
    std::string machine = inCharacter->AIStateContainer;
    if (FSMAIControl* old = inCharacter->FSMAIControl.Get()) {
        if (machine.empty()) machine = old->AIContainer.Path();
        // Destruction waits for the end of the frame: the old runner must not act in the meantime.
        old->StopAI();
        old->SetEnabled(false);
        eng::Destroy(old);
    }
    auto* runner = inCharacter->gameObject().AddComponent<FSMAIControl>();
    if (!machine.empty()) runner->AIContainer.Set(machine);
    runner->OperateCharacter.Reset(inCharacter);
    inCharacter->FSMAIControl.Reset(runner);
    if (inCharacter->gameObject().activeInHierarchy()) runner->StartAI();
    return runner;
}

} // namespace Game
