#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

namespace Game {

class GuildBossData;
class ItemListUIControl;
class RankData;

// The guild boss page of the guild panel: the own guild's side of the weekly boss race against the rival guild
// (bosses, HP, guild names and icons, scores and the score bar between them), the rank-1 rewards of the boss, the
// plays left, the time left in the week and both guilds' players in one ranking. It creates a boss room or opens
// the room list. The race always comes from the account's guild boss container; queries are gated by the shared
// NextQueryTime (30 s), which the login step and the boss result panel push too.
class GuildBossPanel final : public Panel<GuildBossPanel> {
public:
    static constexpr const char* Name = "UI/Guild/GuildPanel";
    // Seconds between two queries of the race.
    static constexpr float QueryInterval = 30.0f;
    // Engine time (seconds) before which the page redraws from the held race instead of querying.
    static inline float NextQueryTime = 0.0f;

#define GC_GUILD_BOSS_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Image>, MySideIcon, EnemySideIcon)                                                             \
    F(eng::Ref<eng::ui::Text>, MyBossName, EnemyBossName, MyGuildName, EnemyGuildName, MyScore, EnemyScore, LastTime,  \
      CountInfo)                                                                                                       \
    F(eng::Ref<eng::GameObject>, MyGuildIcon, EnemyGuildIcon, RankingCell)                                             \
    F(eng::Ref<eng::ui::Slider>, MyBossHPSlider, EnemyBossHPSlider, ScoreSlider)                                       \
    F(eng::Ref<Game::ItemListUIControl>, KillBossReward, WinReward, FailReward)                                        \
    F(eng::Ref<eng::ui::RawImage>, BossImage)                                                                          \
    F(eng::Ref<eng::ui::RecyclingList>, RankingScrollView)                                                             \
    F(eng::Ref<eng::ui::Button>, CreateRoomButton, EnterSceneButton, OnTimeRewardButton, RewardButton)
    ENG_DECLARE_FIELDS(GC_GUILD_BOSS_PANEL_FIELDS)

    std::shared_ptr<GuildBossData> SelectGuildBossData;
    std::vector<std::shared_ptr<RankData>> RankDataList;
    // Engine time of the next week-countdown refresh.
    float NextTimeUpdate = 0.0f;

    static void SetNextQueryTime();
    // The score bar between the own score and the rival's (0 without a rival).
    static float ScoreShare(std::int64_t inOwn, std::int64_t inEnemy);

    // Redraws from the held race before NextQueryTime; otherwise queries it (pushing NextQueryTime) and redraws
    // on the answer, whatever it is.
    void QueryServerData();
    // The held race becomes the selection, redrawn.
    void DisplayBossInfo();
    // Selects a race and, when there is one, redraws the page.
    void SetSelectGuildBossData(std::shared_ptr<GuildBossData> inData);
    void DisplayRanking();
    void DisplayRankingItem(eng::GameObject& inCell, int inIndex);
    void OnReward(bool inOnTime);
    void OnCreateRoom();
    void OnEnterScene();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    void Redraw();
};
ENG_RECORD_DECLARE(GuildBossPanel)
ENG_REGISTER_COMPONENT(GuildBossPanel)

// A boss row of the race: its boss, its HP share or the reward reminder once closed, the on-time hours left.
class GuildBossInfoUI final : public Panel<GuildBossInfoUI> {
public:
    static constexpr const char* Name = "UI/Guild/GuildPanel";
#define GC_GUILD_BOSS_INFO_UI_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, NameText, Damage, OnTimeValue)                                                          \
    F(eng::Ref<eng::GameObject>, ValueBarRoot, Select)                                                                 \
    F(eng::Ref<eng::ui::Image>, ValueBar)                                                                              \
    F(eng::Ref<eng::ui::RawImage>, MonsterIcon)                                                                        \
    F(eng::Ref<Game::GuildBossPanel>, GuildBossPanel)
    ENG_DECLARE_FIELDS(GC_GUILD_BOSS_INFO_UI_FIELDS)
    std::shared_ptr<Game::GuildBossData> GuildBossData;

    void SetGuildBossData(std::shared_ptr<Game::GuildBossData> inData);
    bool IsSelected() const;
    // The on-time reward's hours left after the given hours since the start, never below 0.
    static float OnTimeHoursLeft(int inOnTimeHours, double inHoursSinceStart);
};
ENG_RECORD_DECLARE(GuildBossInfoUI)
ENG_REGISTER_COMPONENT(GuildBossInfoUI)

} // namespace Game
