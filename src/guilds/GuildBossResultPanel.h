#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class PVEResult;
class WorldBossData;

// The boss fight's result ("UI/Guild/GuildBossResultPanel"); in its world-boss form: the boss's scene, the damage
// this fight dealt and the drops of the applied reply. Its close button hides it and runs the close callback.
class GuildBossResultPanel final : public Panel<GuildBossResultPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildBossResultPanel";
    // The boss types the panel shows.
    static constexpr int WorldBossType = 2;

#define GC_GUILD_BOSS_RESULT_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, BossNameText, DamageText, RewardText)                                                   \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_GUILD_BOSS_RESULT_PANEL_FIELDS)
    int BossType = 0;
    std::function<void()> OnClose;

    // The world-boss form: the result, the world-boss reply (its scene names the boss), the damage and the boss
    // type; when the panel cannot open, the close callback runs at once.
    static void ShowPanel(std::shared_ptr<PVEResult> inResult, std::shared_ptr<WorldBossData> inBoss,
                          std::int64_t inDamage, int inBossType, std::function<void()> inOnClose);
    void Close();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(GuildBossResultPanel)
ENG_REGISTER_COMPONENT(GuildBossResultPanel)

} // namespace Game
