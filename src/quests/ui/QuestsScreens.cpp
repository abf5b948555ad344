#include "quests/QuestsInstall.h"

#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "quests/ui/TeachingUIControl.h"

namespace Game {

void RegisterQuestsComponents() {
    eng::ComponentRegistry::Instance().Register<TeachingUIControl>();
}

void RegisterQuestsScreens(ClientServices&) {
    RegisterQuestsComponents();
}

} // namespace Game
