#include "quests/QuestsInstall.h"

#include "core/ClientServices.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "quests/data/Screens.h"
#include "quests/ui/NewQuestPanel.h"
#include "quests/ui/QuestItem.h"
#include "quests/ui/QuestPanel.h"
#include "quests/ui/TeachingUIControl.h"

namespace Game {

void RegisterQuestsComponents() {
    eng::ComponentRegistry::Instance().Register<TeachingUIControl>();
}

void RegisterQuestsScreens(ClientServices& services) {
    RegisterQuestsComponents();
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(NewQuestScreen, [](const NoScreenArgs&) { NewQuestPanel::ShowPanel([](NewQuestPanel*) {}); });
    router.Register(QuestItemScreen, [](const QuestItemArgs& args) {
        auto* row = args.cell ? args.cell->GetComponent<QuestItem>() : nullptr;
        if (!row) return;
        row->SetQuest(args.quest, nullptr, nullptr);
        row->OnReceiveAction = args.onReceive;
    });
    router.Register(QuestScreen, [](const QuestArgs& args) {
        QuestPanel::ShowPanel([drama = args.drama, onShown = args.onShown](QuestPanel* panel) {
            if (!panel) return;
            if (onShown) onShown();
            if (drama) panel->OnDramaQuest();
        });
    });
}

} // namespace Game
