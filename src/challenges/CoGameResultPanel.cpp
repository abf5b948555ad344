/*
 * Shows a won co-operative fight's result from texts worked out before the panel opens, so the
 * panel itself keeps no link to the policy. The close callback runs from Close, or from the
 * failure path of Open.
 */
#include "challenges/CoGameResultPanel.h"

#include <algorithm>
#include <vector>

#include "challenges/RoomResultText.h"
#include "progression/SceneStaticData.h"
#include "rooms/PVEBattlePolicy.h"
#include "rooms/PVEResult.h"
#include "rooms/RoomControl.h"
#include "rooms/RoomInfo.h"

namespace Game {

ENG_RECORD_DEFINE(CoGameResultPanel, ENG_LISTED_FIELDS(GC_CO_GAME_RESULT_PANEL_FIELDS))

std::string CoGameResultPanel::RankLines(const PVEBattlePolicy& inPolicy) {
    return RoomRankText(inPolicy.DamageRows(inPolicy.PVEDamage));
}

void CoGameResultPanel::ShowPanel(const PVEBattlePolicy& inPolicy, std::function<void()> inOnClose) {
    // The room, its info or the scene may be missing; the name is then left empty.
    const auto scene = inPolicy.RoomControl && inPolicy.RoomControl->RoomInfo
                           ? inPolicy.RoomControl->RoomInfo->SceneStaticData()
                           : nullptr;
    const std::string sceneName = scene ? scene->SceneName() : std::string();
    const std::string ranks = RankLines(inPolicy);
    const std::string reward = RoomRewardText(inPolicy.Result ? inPolicy.Result->Result : nullptr);
    // The texts are captured by value, so filling the panel does not depend on the policy still
    // being there.
    Open(
        PanelCanvas::Top,
        [=](CoGameResultPanel& panel) {
            if (panel.SceneNameText) panel.SceneNameText->text = sceneName;
            if (panel.RankText) panel.RankText->text = ranks;
            if (panel.RewardText) panel.RewardText->text = reward;
            panel.OnClose = inOnClose;
        },
        inOnClose);
}

void CoGameResultPanel::OnAwake() {
    Listen(CloseButton, &CoGameResultPanel::Close);
}

void CoGameResultPanel::Close() {
    Hide();
    // Taking the callback out before calling it means a second Close runs nothing, even one made
    // from inside the callback.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
