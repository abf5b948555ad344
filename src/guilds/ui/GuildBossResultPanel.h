#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/RawImage.h"

namespace Game {

class GuildBossData;
class ItemListUIControl;
class PVEResult;
class WorldBossData;

// The result of a room fight against a race boss ("UI/Guild/GuildBossResultPanel"): the guild boss or the world
// boss. It shows the boss, the share of its HP this fight dealt (red for a new best), the player's best share
// ("-" without one), the share left and the fight's drops; the confirm button runs the opener's callback. In
// continuous fighting it starts the next fight's automatic matching while the same boss is still up. Damages are
// 64-bit throughout: a world boss has 3e9 HP.
class GuildBossResultPanel final : public Panel<GuildBossResultPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildBossResultPanel";
    static constexpr const char* UIName = Name;
    enum class BossType { None = 0, GuildBoss = 1, WorldBoss = 2 };
    static constexpr int WorldBossType = static_cast<int>(BossType::WorldBoss);
    static constexpr int GuildBossType = static_cast<int>(BossType::GuildBoss);
    // The share texts: a percentage with three decimals.
    static constexpr const char* ShareFormat = "{0:0.000%}";

#define GC_GUILD_BOSS_RESULT_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, BossNameText, DamageText, MaxDamageText, LastHP)                                        \
    F(eng::Ref<Game::ItemListUIControl>, Reward)                                                                       \
    F(eng::Ref<eng::ui::Image>, DamageValueBar, MaxDamageValueBar, LastHPValueBar)                                     \
    F(eng::Ref<eng::ui::RawImage>, MonsterIcon)                                                                        \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_GUILD_BOSS_RESULT_PANEL_FIELDS)
    int BossType = 0;
    std::function<void()> OnClose;
    std::shared_ptr<Game::GuildBossData> GuildBossData;
    std::shared_ptr<Game::WorldBossData> WorldBossData;
    // This fight's damage and the player's best before it (0 when unknown).
    std::int64_t Damage = 0;
    std::int64_t MaxDamage = 0;
    // The damage text's colour as the template gives it: a showing without a new best goes back to it.
    eng::Color DamageTextColor = eng::Color::white;

    // The world-boss form: the result, the world-boss reply (the state before this fight), the fight's damage and
    // the boss type; when the panel cannot open, the close callback runs at once.
    static void ShowPanel(std::shared_ptr<PVEResult> inResult, std::shared_ptr<Game::WorldBossData> inBoss,
                          std::int64_t inDamage, int inBossType, std::function<void()> inOnClose);
    // The guild-boss form: the race as the fight ended and the result; the race is refreshed from the server, and
    // the guild boss page's next query pushed 30 s ahead.
    static void ShowPanel(std::shared_ptr<Game::GuildBossData> inBoss, std::shared_ptr<PVEResult> inResult,
                          int inBossType, std::function<void()> inOnClose);
    // Fills the texts and bars for one of the two kinds of boss data (the other left null).
    void SetData(std::shared_ptr<Game::WorldBossData> inWorldBoss, std::shared_ptr<Game::GuildBossData> inGuildBoss,
                 std::int64_t inDamage, int inBossType);
    // A share written as ShareFormat, in single precision as the bars take it.
    static std::string ShareText(float inShare);
    void Close();

protected:
    void OnAwake() override;

private:
    void ShowReward(const std::shared_ptr<PVEResult>& inResult);
};
ENG_RECORD_DECLARE(GuildBossResultPanel)
ENG_REGISTER_COMPONENT(GuildBossResultPanel)

} // namespace Game
