/*
 * Shows the outcome of a boss fight and reports when the player closes it. ShowPanel works out all
 * texts first, then gives Open a lambda that holds copies of them, so filling the panel does not
 * depend on the caller's variables. The close button is wired in OnAwake and leads to Close, which
 * runs the callback the lambda stored.
 */
#include "guilds/GuildBossResultPanel.h"

#include "challenges/RoomResultText.h"
#include "challenges/WorldBossData.h"
#include "challenges/WorldBossInfo.h"
#include "progression/SceneStaticData.h"
#include "rooms/PVEResult.h"

namespace Game {

ENG_RECORD_DEFINE(GuildBossResultPanel, ENG_FIELD(BossType), ENG_LISTED_FIELDS(GC_GUILD_BOSS_RESULT_PANEL_FIELDS))

void GuildBossResultPanel::ShowPanel(std::shared_ptr<PVEResult> inResult, std::shared_ptr<WorldBossData> inBoss,
                                     std::int64_t inDamage, int inBossType, std::function<void()> inOnClose) {
    const auto scene = inBoss && inBoss->Info ? SceneStaticData::GetStaticData(inBoss->Info->Scene) : nullptr;
    const std::string bossName = scene ? scene->SceneName() : std::string();
    const std::string reward = RoomRewardText(inResult ? inResult->Result : nullptr);
    Open(
        PanelCanvas::Main,
        [=](GuildBossResultPanel& panel) {
            panel.BossType = inBossType;
            if (panel.BossNameText) panel.BossNameText->text = bossName;
            if (panel.DamageText) panel.DamageText->text = std::to_string(inDamage);
            if (panel.RewardText) panel.RewardText->text = reward;
            panel.OnClose = inOnClose;
        },
        inOnClose);
}

void GuildBossResultPanel::OnAwake() {
    Listen(CloseButton, &GuildBossResultPanel::Close);
}

void GuildBossResultPanel::Close() {
    Hide();
    // OnClose is emptied before the call, so a second Close runs nothing, and a callback that
    // shows this panel again keeps the new callback it sets.
    if (auto close = std::exchange(OnClose, nullptr)) close();
}

} // namespace Game
