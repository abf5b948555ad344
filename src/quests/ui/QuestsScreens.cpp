#include "quests/QuestsInstall.h"

#include "core/ClientServices.h"
#include "quests/data/Screens.h"
#include "quests/ui/NewQuestPanel.h"
#include "quests/ui/QuestPanel.h"

namespace Game {

void RegisterQuestsScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(NewQuestScreen, [](const NoScreenArgs&) { NewQuestPanel::ShowPanel([](NewQuestPanel*) {}); });
    router.Register(QuestScreen, [](const QuestArgs& args) {
        QuestPanel::ShowPanel([drama = args.drama, onShown = args.onShown](QuestPanel* panel) {
            if (!panel) return;
            if (onShown) onShown();
            if (drama) panel->OnDramaQuest();
        });
    });
}

} // namespace Game
