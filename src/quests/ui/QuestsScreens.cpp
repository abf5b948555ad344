/*
 * Connects the quest screens to the rest of the client through two registries.
 * RegisterQuestsScreens puts the tutorial overlay's view into ClientServices and gives
 * ScreenRouter one handler per screen key, so callers open a screen with an argument struct and
 * need no panel class. The handlers copy what they need out of the arguments, since the panel
 * callbacks can run after the arguments are gone.
 */
#include "quests/QuestsInstall.h"

#include <memory>

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "quests/data/Screens.h"
#include "quests/data/TeachingOverlay.h"
#include "quests/ui/NewQuestPanel.h"
#include "quests/ui/QuestItem.h"
#include "quests/ui/QuestPanel.h"
#include "quests/ui/TeachingUIControl.h"
#include "quests/ui/TeachingUIPanel.h"

namespace Game {

namespace {

// The tutorial overlay's answer to the other folders.
class TeachingUIPanelView final : public TeachingOverlayView {
public:
    eng::GameObject* Live() const override {
        TeachingUIPanel* overlay = TeachingUIPanel::Live();
        return overlay ? &overlay->gameObject() : nullptr;
    }
    bool Shown() const override { return TeachingUIPanel::Shown() != nullptr; }
    // Searches the scene instead of using Live, and requires the object to be active in its
    // hierarchy. Without an engine the answer is false.
    bool AnyActive() const override {
        eng::Engine* engine = eng::Engine::TryCurrent();
        const TeachingUIPanel* overlay = engine ? engine->FindObjectOfType<TeachingUIPanel>() : nullptr;
        return overlay && overlay->gameObject().activeInHierarchy();
    }
    // Asks the top canvas by panel name, so an overlay on another canvas does not count.
    bool ShownOnTopCanvas() const override {
        const CanvasControl* top = CanvasControl::TopCanva();
        return top && top->IsPanelShow(TeachingUIPanel::Name);
    }
    void HidePetDialog() override {
        // Hides the dialog alone and leaves the overlay itself as it is.
        if (TeachingUIPanel* overlay = TeachingUIPanel::Live())
            if (eng::GameObject* dialog = overlay->PetDilaog.Get(); dialog && dialog->activeSelf())
                dialog->SetActive(false);
    }
};

} // namespace

void RegisterQuestsComponents() {
    eng::ComponentRegistry::Instance().Register<TeachingUIControl>();
}

void RegisterQuestsScreens(ClientServices& services) {
    RegisterQuestsComponents();
    services.Set<TeachingOverlayView>(std::make_shared<TeachingUIPanelView>());
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(TeachingUIPanelScreen, [](const TeachingUIPanelArgs& args) {
        TeachingUIPanel::ShowPanel([onShown = args.onShown](TeachingUIPanel* panel) {
            // The same pointer fills both parameters of the callback, and it is passed on even
            // when null.
            if (onShown) onShown(panel, panel);
        });
    });
    router.Register(NewQuestScreen, [](const NoScreenArgs&) { NewQuestPanel::ShowPanel([](NewQuestPanel*) {}); });
    router.Register(QuestItemScreen, [](const QuestItemArgs& args) {
        auto* row = args.cell ? args.cell->GetComponent<QuestItem>() : nullptr;
        // A missing cell, or a cell without a QuestItem, is ignored.
        if (!row) return;
        row->SetQuest(args.quest, nullptr, nullptr);
        row->OnReceiveAction = args.onReceive;
    });
    router.Register(QuestScreen, [](const QuestArgs& args) {
        QuestPanel::ShowPanel([drama = args.drama, onShown = args.onShown](QuestPanel* panel) {
            // When the panel cannot open, onShown is not called either.
            if (!panel) return;
            if (onShown) onShown();
            // By now ShowPanel has filled the panel for its initial tab; this switches to the
            // story tab and refreshes once more.
            if (drama) panel->OnDramaQuest();
        });
    });
}

} // namespace Game
