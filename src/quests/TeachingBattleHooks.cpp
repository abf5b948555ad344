#include "quests/TeachingBattleHooks.h"

#include <memory>

#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "quests/TeachingControl.h"
#include "quests/data/TeachingStaticData.h"
#include "quests/ui/TeachingUIControl.h"

namespace Game {

namespace {
Game::TeachingControl* Teaching() {
    GameControl* client = GameControl::Existing();
    return client ? client->TeachingControl() : nullptr;
}
} // namespace

void TeachingBattleHooks::Install(ClientServices& services) {
    services.Set<TeachingHooks>(std::make_shared<TeachingBattleHooks>());
}

void TeachingBattleHooks::StartTeach(int teachId) {
    if (Game::TeachingControl* teaching = Teaching()) teaching->StartTeach(teachId);
}

void TeachingBattleHooks::StartBattleTeachings() {
    if (Game::TeachingControl* teaching = Teaching())
        for (int id : TeachingStaticData::GetStaticDataList_IsBattle())
            teaching->StartTeach(id);
}

void TeachingBattleHooks::ShowSkillPanel(bool newcomerScene) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<TeachingUIControl>(TeachingUIControl::Name, [newcomerScene](TeachingUIControl* panel) {
        if (!panel) return;
        if (newcomerScene && panel->SkillTipObject) panel->SkillTipObject->SetActive(false);
        panel->gameObject().SetAsFirstSibling();
    });
}

void TeachingBattleHooks::SetOverlayShown(bool shown) {
    if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->gameObject().SetActive(shown);
}

void TeachingBattleHooks::OnWaveStart(const std::string& waveName) {
    if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->OnWaveStart(waveName);
}

void TeachingBattleHooks::OnWaveEnd(const std::string& waveName) {
    if (TeachingUIControl* overlay = TeachingUIControl::Live()) overlay->OnWaveEnd(waveName);
}

void TeachingBattleHooks::OnSkillUse(const std::string& skillId) {
    if (TeachingUIControl* overlay = TeachingUIControl::Live()) {
        Game::TeachingControl* teaching = Teaching();
        overlay->OnSkillUse(teaching ? teaching->Battle() : nullptr, skillId);
    }
}

} // namespace Game
