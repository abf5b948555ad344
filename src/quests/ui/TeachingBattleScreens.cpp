/*
 * Carries the tutorial's battle events to the TeachingUIControl overlay. Install registers the
 * implementation under the TeachingHooks type, and its methods look the overlay up at the time of
 * the call, so an event without a live overlay is dropped.
 */
#include <memory>
#include <string>

#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "quests/TeachingBattleHooks.h"
#include "quests/TeachingControl.h"
#include "quests/ui/TeachingUIControl.h"

namespace Game {

namespace {

// The screens' half of the tutorial's battle hooks: the battle overlay TeachingUIControl.
class TeachingBattleScreens final : public TeachingBattleHooks {
public:
    void ShowSkillPanel(bool newcomerScene) override {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) return;
        canvas->ShowPanelAsync<TeachingUIControl>(TeachingUIControl::Name, [newcomerScene](TeachingUIControl* panel) {
            if (!panel) return;
            // The flag is captured by value because the panel arrives asynchronously, after this
            // method may have returned.
            if (newcomerScene && panel->SkillTipObject) panel->SkillTipObject->SetActive(false);
            // First among its siblings, the overlay is drawn behind the other panels.
            panel->gameObject().SetAsFirstSibling();
        });
    }
    void SetOverlayShown(bool shown) override {
        if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->gameObject().SetActive(shown);
    }
    void OnWaveStart(const std::string& waveName) override {
        if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->OnWaveStart(waveName);
    }
    void OnWaveEnd(const std::string& waveName) override {
        if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->OnWaveEnd(waveName);
    }
    void OnSkillUse(const std::string& skillId) override {
        if (TeachingUIControl* overlay = TeachingUIControl::Live()) {
            Game::TeachingControl* teaching = Teaching();
            // A null battle is allowed here: the overlay's OnSkillUse then returns without marking
            // anything.
            overlay->OnSkillUse(teaching ? teaching->Battle() : nullptr, skillId);
        }
    }
};

} // namespace

void TeachingBattleHooks::Install(ClientServices& services) {
    services.Set<TeachingHooks>(std::make_shared<TeachingBattleScreens>());
}

} // namespace Game
