#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/routine/Routine.h"

namespace eng::ui {
class RecyclingList;
class Text;
} // namespace eng::ui

namespace Game {

class AccumulateBattlePassReward;
class BattlePassData;
class BattlePassRewardTable;

// The battle-pass screen: the month's steps as a list (a member and a normal reward each), the points with the
// non-member cap, the claim-all button with its red mark, and the time left in the month. Opened by the lobby once
// the pass data answered, by the chat's battle-pass lines and by banners.
class BattlePassUIControl final : public Panel<BattlePassUIControl> {
public:
    static constexpr const char* Name = "UI/BattlePass/BattlePassUIControl";
    // The stored setting that is set once the information box opened by itself.
    static constexpr const char* FirstLoadKey = "BattlePassFirstLoad";
    // The delay after which the first opening scrolls to the focus row again, once the rows are laid out.
    static constexpr float RefocusDelay = 0.5f;

#define GC_BATTLE_PASS_UI_CONTROL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, CellTemplate, AllRewardCanNotBlock, RemindObj)                                        \
    F(eng::Ref<eng::ui::Text>, Value, ResetCountDownTime)                                                              \
    F(eng::Ref<eng::ui::Button>, AllRewardButton, InfoButton)
    ENG_DECLARE_FIELDS(GC_BATTLE_PASS_UI_CONTROL_FIELDS)

    // The non-member cap of today, set by each fill.
    int LimitPoint = 0;
    // Engine time of the next countdown refresh.
    double NextUpdateTime = 0;
    bool isFirstOpen = true;
    // Runs each time the screen is hidden.
    std::function<void()> CloseCallback;

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs each time it is hidden.
    static void ShowPanel(std::function<void(BattlePassUIControl*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);

    // ---- the rules the screen and its rows share ----
    // The non-member cap: "BattlePassLimitPoint" times the day of the month of `now`.
    static int LimitPointFor(int perDay, eng::DateTime now);
    // The cap of the game clock's today.
    static int LimitPointNow();
    // The points that count: all of them for a member or within the cap, else the cap.
    static int CountedPoints(int value, int limitPoint, bool member);
    // The row the list starts at: the last row when its score is below the points, else the first whose score
    // reaches them; none for an empty table.
    static std::optional<int> FocusIndex(const std::vector<AccumulateBattlePassReward>& memberRows, int value);
    // Whether a reached step (by the uncapped points) is unclaimed: the last reached normal step, or for a member
    // the last reached member step. Nothing is claimable before the first step is reached.
    static bool AnyClaimable(const BattlePassRewardTable& table, const BattlePassData& data, bool member);
    // The points text: the points for a member, else points "/" cap.
    static std::string PointsText(int value, int limitPoint, bool member);
    // From `now` to 23:59:59 of the last day of its month.
    static eng::TimeSpan MonthLeft(eng::DateTime now);

    // Each enabling: the information box on the device's first opening, the list from the focus row, the purchase
    // record asked again, the claim-all check and the points text.
    void Refresh();
    // Fills the list from the focus row and sets the cap; the first opening scrolls there again after RefocusDelay.
    void SetData();
    // The claim-all check: asks the pass data again, then shows the red mark when a step is claimable.
    void RefreshGetAllButton();
    // Claims every step up to the points (the cap for a non-member over it), and refreshes at once.
    void OnGetBattlePassAllReward();
    void OnGetBattlePassInfo();
    // Fills one row of the list.
    void DisplayItem(eng::GameObject& cell, int index);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    eng::Routine FirstOpen();
    void ApplyClaimable();
};
ENG_RECORD_DECLARE(BattlePassUIControl)
ENG_REGISTER_COMPONENT(BattlePassUIControl)

} // namespace Game
