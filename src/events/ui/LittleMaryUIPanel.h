#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/routine/Routine.h"

namespace Game {

class ItemData;
class ItemIconControl;
class LittleMaryManager;
class LittleMaryTable;
class LittleMaryShopPanel;

// The slot-style reward minigame, outside the lobby's history: the ring of prize cells with the account's pool, the
// countdown (the page closes itself after the end), the jackpot and its winners, the balance and score, the prices
// of one and ten plays, the next play's score and the time to the next automatic pool redraw. One play runs a light
// around the ring that brakes onto the cell the server chose; ten plays skip it. The score shop is a second view.
class LittleMaryUIPanel final : public Panel<LittleMaryUIPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/LittleMary/LittleMaryUIPanel";
    // The spin: cells per second at the start, the fast phase's least length, the braking factor, the braking start
    // past the target and the pause on the target.
    static constexpr float FastSeconds = 2.0f;
    static constexpr float BrakeFactor = 0.3f;
    static constexpr int BrakeCells = 6;
    static constexpr float TargetPauseSeconds = 1.0f;
    // The odds panel's id.
    static constexpr const char* DropRateID = "1";

#define GC_LITTLE_MARY_UI_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::GameObject>, ItemIconListAnchor)                                                                   \
    F(eng::Ref<Game::ItemIconControl>, BigRewardItemIcon)                                                              \
    F(eng::Ref<Game::LittleMaryShopPanel>, ShopPanel)                                                                  \
    F(eng::Ref<eng::ui::Button>, FreeButton, StartButton, StartButton10, RefreshPoolButton, OpenShopButton,            \
      DropRateButton, CloseButton)                                                                                     \
    F(eng::Ref<eng::ui::Text>, ScoreText, NextRefreshTimeText, RefreshCostText, PlayCostText, Play10CostText,          \
      NextPlayGetScoreText, RewardPoolGoldText, EndTimeText_Day, EndTimeText_Hour, EndTimeText_Min, EndTimeText_Sec,   \
      BroadcastText, NowGold, GoldRewardText, LastGoldRewardText)                                                      \
    /* The sound played at each step of the light (none: silent). */                                                   \
    F(std::string, Sound_OnMove)
    ENG_DECLARE_FIELDS(GC_LITTLE_MARY_UI_PANEL_FIELDS)

    // Opens the page; inCallback (may be empty) gets it, or null; inCloseCallback (when given) runs when it hides.
    static void ShowPanel(std::function<void(LittleMaryUIPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    static bool IsShow();
    static void HidePanel();

    // (Re)loads table and record and draws the page; nothing while a table query runs.
    void SetData();
    void OnStart();
    void OnStart_10();
    void OnRefeshRewardPool();
    void OnOpenShop();
    void OnShowDropRate();
    void OnClose();
    // Draws the score text from the inventory's item "42".
    void RefreshScore();
    // Draws the top prize from the slot shop's rows.
    void RefreshBigReward();

    std::function<void()> onClose;
    // The ring's cells in child order, and what each shows.
    std::vector<eng::Ref<ItemIconControl>> LittleMaryItems;
    std::vector<std::shared_ptr<ItemData>> CellItems;
    int _NowSelectIndex = 0;
    float _SpeedStart = 20;
    float _SpeedEnd = 1;
    float _NowSpeed = 0;
    bool _IsPlaying = false;
    bool _IsRefreshing = false;
    std::vector<std::shared_ptr<ItemData>> _RewardData;
    // The lines of the last reward popup (the cells won, then the jackpot's currency).
    std::vector<std::shared_ptr<ItemData>> LastRewards;
    // The passed pool-redraw time the page last reloaded for: a record whose time stays in the past reloads once.
    eng::DateTime _RedrawAskedFor = eng::DateTime::MaxValue;

    // Lights the cell at the position (wrapped around the ring) and plays the step sound.
    void SetSelect(int position);

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnAwake() override;

private:
    // The event's table: the seen marker, the winners, the costs and the pool, then the record.
    void OnTable(std::shared_ptr<LittleMaryTable> table);
    void Play(bool ten);
    void DrawPlayTexts();
    void DrawPool();
    void DrawWinners();
    void SetStartInteractable(bool interactable);
    eng::Routine Spin(std::vector<int> positions, std::int64_t balanceBefore);
    void ShowRewards(const std::vector<int>& positions, std::int64_t balanceBefore);
    void OnPoolRedrawn();
};
ENG_RECORD_DECLARE(LittleMaryUIPanel)
ENG_REGISTER_COMPONENT(LittleMaryUIPanel)

} // namespace Game
