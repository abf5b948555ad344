#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"

namespace Game {

class KingPlayerInfoUI;
class KingRankData;
class RewardUIItem;
class SceneStaticData;
class WorldBossData;
namespace GNET {
class LobbyControl;
}

// The boss box of the world boss page: the boss's name, level, picture and either the part of its day left (alive)
// or the killed marker with the reward reminder until it ends.
class WorldBossInfoUI final : public Panel<WorldBossInfoUI> {
public:
    static constexpr const char* Name = "UI/Activity/WorldBossPanel";
#define GC_WORLD_BOSS_INFO_UI_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, NameText, Damage, LevelValue)                                                           \
    F(eng::Ref<eng::GameObject>, ValueBarRoot, KilledMarker, TimeOutMarker)                                            \
    F(eng::Ref<eng::ui::Image>, ValueBar)                                                                              \
    F(eng::Ref<eng::ui::RawImage>, MonsterIcon)
    ENG_DECLARE_FIELDS(GC_WORLD_BOSS_INFO_UI_FIELDS)
    std::shared_ptr<Game::WorldBossData> WorldBossData;

    void SetWorldBossData(std::shared_ptr<Game::WorldBossData> inData);

    bool WantsUpdate() const override {
        return true;
    }
    // While the box holds data the time-out marker is hidden again every frame.
    void Update() override;
};
ENG_RECORD_DECLARE(WorldBossInfoUI)
ENG_REGISTER_COMPONENT(WorldBossInfoUI)

// The world boss page ("UI/Activity/WorldBossPanel"): today's boss, the damage ranking with the player's own row
// (highlighted in the list), the player's rank, damages and reward level, the plays left and the energy cost, the
// reward of one fight, the rank rewards, the boss's shop, and the start of a fight: the entry checks, the team
// selection, then the solo room match for the boss scene. Queries are gated by the shared NextQueryTime (30 s of
// engine time); an open page queries once more in the first 5 minutes after the daily reborn at 00:00.
class WorldBossPanel final : public Panel<WorldBossPanel> {
public:
    static constexpr const char* Name = "UI/Activity/WorldBossPanel";
    static constexpr float QueryInterval = 30.0f;
    // Minutes after the reborn during which an open page re-queries once.
    static constexpr int ReBornCheckMinutes = 5;
    // Engine time (seconds) before which the page redraws from the held data instead of querying.
    static inline float NextQueryTime = 0.0f;

#define GC_WORLD_BOSS_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, StartText, RankText, DamageTotalText, DamageMaxText, JoinCountText, NeedEnergyText,     \
      NeedEnergyText2, StatusTipText)                                                                                  \
    F(eng::Ref<Game::RewardUIItem>, Reward)                                                                            \
    F(eng::Ref<eng::ui::Button>, StartButton, RewardButton, StoreButton)                                               \
    F(eng::Ref<eng::GameObject>, BlockStartButton, EnergyMarker, RankingCell)                                          \
    F(eng::Ref<Game::KingPlayerInfoUI>, MyKingPlayerInfoUI)                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, RankingScrollView)                                                             \
    F(eng::Ref<Game::WorldBossInfoUI>, WorldBossInfoUI)
    ENG_DECLARE_FIELDS(GC_WORLD_BOSS_PANEL_FIELDS)

    bool BossReBornCheck = true;
    int MyRank = 999;
    bool IsStart = false;
    std::shared_ptr<Game::WorldBossData> WorldBossData;
    std::vector<std::shared_ptr<KingRankData>> RankDataList;
    GNET::LobbyControl* LobbyControl = nullptr;

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(WorldBossPanel*)> inCallback);
    static void SetNextQueryTime();

    void QueryServerData();
    void OnQueryServerData();
    void DisplayWorldBossInfo();
    void SetWorldBossData(std::shared_ptr<Game::WorldBossData> inData);
    void DisplayRanking();
    void DisplayRankingItem(eng::GameObject& inCell, int inIndex);
    void ProcessKingPlayerInfoUI();
    void OnToggle(bool inOn);
    void OnReward();
    void OnStore();
    void OnEnterScene();
    eng::Routine MatchRoom(std::shared_ptr<SceneStaticData> inScene);
    void OnRoomDisconnect();
    // The reborn re-query's check at a fixed step of the engine.
    void CheckReBorn();

    bool WantsUpdate() const override {
        return true;
    }
    void FixedUpdate() override {
        CheckReBorn();
    }

protected:
    void OnAwake() override;
    void OnEnable() override;

private:
    std::string OwnId() const;
    int PlayerLevel() const;
};
ENG_RECORD_DECLARE(WorldBossPanel)
ENG_REGISTER_COMPONENT(WorldBossPanel)

} // namespace Game
