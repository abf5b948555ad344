#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace Game {

class BattleStageControl;
class ItemListUIControl;
class KingResult;
class PVEBattlePolicy;
class PVERankDataList;
class RoomInfo;

// One row of the co-operative result's damage ranking: place, head icon, name, damage and, in guild boss rooms,
// the score that damage is worth. Filled by the panel.
class CoGamePlayerInfoUI final : public Panel<CoGamePlayerInfoUI> {
public:
    static constexpr const char* Name = "UI/Activity/CoGameResultPanel";

#define GC_CO_GAME_PLAYER_INFO_UI_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::Text>, Rank, NameText, Damage, Score)                                                          \
    F(eng::Ref<eng::GameObject>, ScoreItem, ScoreBanner)                                                               \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)
    ENG_DECLARE_FIELDS(GC_CO_GAME_PLAYER_INFO_UI_FIELDS)
    // The name text's colour as the template sets it.
    eng::Color NameColo = eng::Color::white;

    void SetData(const std::string&, std::int64_t) {}

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(CoGamePlayerInfoUI)
ENG_REGISTER_COMPONENT(CoGamePlayerInfoUI)

// The won co-operative fight's result ("UI/Activity/CoGameResultPanel", on the top canvas): the room's players
// ranked by the damage they dealt to the boss (capped at the boss's HP, the cap written back to the ranking), with
// the score it is worth in guild boss rooms, the room's scene and the drops of the applied reply. OK runs the closing
// action once and then loads the lobby. Damages are 64-bit throughout.
class CoGameResultPanel final : public Panel<CoGameResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/CoGameResultPanel";
    static constexpr const char* UIName = Name;
    // The own name's markup in the rows.
    static constexpr const char* OwnNameColorOpen = "<color=#F9B4AC>";
    static constexpr const char* OwnNameColorClose = "</color>";
    // Game-time seconds before the exit reveal starts waiting for a result.
    static constexpr float ExitRevealDelay = 2.0f;

#define GC_CO_GAME_RESULT_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Text>, SceneNameText, RewardText, AddScoreText)                                                \
    F(eng::Ref<Game::CoGamePlayerInfoUI>, PlayerInfoTemplate)                                                          \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::GameObject>, ExitButton)                                                                           \
    F(eng::Ref<eng::ui::Button>, CloseButton, ExitButtonClick)
    ENG_DECLARE_FIELDS(GC_CO_GAME_RESULT_PANEL_FIELDS)
    std::vector<eng::Ref<CoGamePlayerInfoUI>> CoGamePlayerInfoUIList;
    // The policy's ranking (shared: sorting and capping change the policy's list) and room; none before the
    // first showing.
    std::shared_ptr<Game::PVERankDataList> PVERankDataList;
    std::shared_ptr<Game::RoomInfo> RoomInfo;
    // The battle whose fight this is; none once it is gone.
    eng::Ref<BattleStageControl> Battle;
    std::function<void()> Callback;
    // A result has been received (nothing in the co-operative flow delivers one).
    bool IsGotResult = false;

    // Opens the panel for the policy's fight in that battle; when it cannot open, the closing action runs at once.
    static void ShowPanel(const Game::PVEBattlePolicy& inPolicy, BattleStageControl* inBattle,
                          std::function<void()> inCallback);
    // Rebuilds the rows of the panel when it has been loaded.
    static void OnScoreUpdate();
    // A room-server result: a session error runs the session-error handling; otherwise its reply is merged into
    // the account.
    static void ProcessKingResult(const std::shared_ptr<KingResult>& inResult);
    // The damage a ranking row is capped at: the maximum HP of the boss of the battle's level; none without a boss.
    bool BossMaxHP(std::int64_t& outHP) const;
    // A row's score: the damage over the translation, rounded toward zero; 0 for a zero translation.
    static std::int64_t ScoreOf(std::int64_t inDamage, std::int64_t inTranslation);

    void RefreshData();
    // OK: the closing action runs once (it needs the room link the lobby load ends), then the lobby loads and the
    // panel hides.
    void OnOK();
    // Exit: the closing action.
    void OnExit();
    // Hides the panel and runs the closing action once, without the lobby load.
    void Close();
    eng::Routine StartShowExit();
    void PrcoessContinueFight();

protected:
    void OnAwake() override;

private:
    void RunCallbackOnce();
};
ENG_RECORD_DECLARE(CoGameResultPanel)
ENG_REGISTER_COMPONENT(CoGameResultPanel)

} // namespace Game
