#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/PanelKit.h"
#include "events/SignInManager.h"

namespace eng::ui {
class RecyclingList;
class Text;
} // namespace eng::ui

namespace Game {

class EffectControl;
class ItemIconControl;
class ItemListUIControl;
class SignInRewardItem;

// A seven-day sign-in run: seven day rows, the selected day's title, picture and rewards, its claim state, the
// continuous-sign-in bonus of an eighth entry, and an effect on the row to claim today. The activity and the
// returning-player forms (SevenDayReward_Panel_Activity, SevenDayReward_Panel_Return) bring the templates; the
// large new-account panel (SevenDayRewardPanel) is a form of its own that fixes the kind.
class ActivitySevenDayRewardPanel : public Panel<ActivitySevenDayRewardPanel> {
public:
    // The activity form's template (the Panel base opens by a Name; each form opens its own).
    static constexpr const char* Name = "UI/BusinessActivity/BigSevenDay/ActivitySevenDay";
    static constexpr const char* ReturnName = "UI/BusinessActivity/BigSevenDay/ReturnActivity";
    // The list always has this many rows, whatever the table holds.
    static constexpr int RowCount = 7;

#define GC_ACTIVITY_SEVEN_DAY_REWARD_PANEL_FIELDS(F)                                                                   \
    F(eng::Ref<eng::ui::Text>, Day, Day2, SubTitileText, GiftName)                                                     \
    F(eng::Ref<eng::ui::Image>, GiftImage)                                                                             \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate, GetedButton, CantGetButton, ContinuSignIn)                              \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<Game::ItemIconControl>, ItmeIconSimple)                                                                 \
    F(eng::Ref<Game::EffectControl>, EffectPrefab)                                                                     \
    F(eng::Ref<eng::ui::Button>, ReceiveButton)
    ENG_DECLARE_FIELDS(GC_ACTIVITY_SEVEN_DAY_REWARD_PANEL_FIELDS)

    // The kind the panel shows, set by its opening.
    SignInManager::SevenDaySignIn NowSevenDayType = SignInManager::SevenDaySignIn::Activity;
    // Runs each time the panel is hidden.
    std::function<void()> CloseCallback;
    // The selected day.
    std::optional<SignRewardInfo> _SignRewardInfo;
    eng::Ref<Game::EffectControl> _Effect;
    // The row of the day to claim today, while it is on show.
    eng::Ref<SignInRewardItem> _TodaySigninRewardItem;

    // The activity form: opened, pushed on the lobby's history with a reopen action; inCallback (may be empty) gets
    // it or null; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // The returning-player form: opened, neither pushed nor reopened.
    static void ShowReturnPanel(std::function<void(ActivitySevenDayRewardPanel*)> inCallback,
                                std::function<void()> inCloseCallback = nullptr);
    static bool IsActivityShow();
    static bool IsReturnShow();

    // Queries the kind (anew when forced) and selects the next day to claim, or the last one once all are.
    void SetData(bool ForceUpdate);
    // Draws the selected day, the bonus block, the rows and the claim state.
    void Refresh();
    void DisplayItem(eng::GameObject& cell, int index);
    void OnSelect(SignInRewardItem& row);
    // Claims the selected day when it is the next one.
    void OnReceive();

    std::string_view TypeName() const override;
    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDisable() override;

protected:
    void OnAwake() override;
    // The kind queried and the kind claimed: the panel's own, and the kind last asked.
    virtual SignInManager::SevenDaySignIn QueryKind() const {
        return NowSevenDayType;
    }
    virtual SignInManager::SevenDaySignIn ClaimKind() const {
        return SignInManager::NowSelectType();
    }
    // No sign-in data after the query: the panel hides (and its bonus block with it).
    virtual void OnNoData();
    // Extra text of the selected day (none here).
    virtual void RefreshSubtitle() {}
    // The lobby reminders asked again when the panel is hidden.
    virtual void RefreshReminders();
    // The held sign-in answer, when one is.
    static const QueryAllSignInData* Held();

private:
    void OnSignInData();
    bool ClaimedToday() const;
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(ActivitySevenDayRewardPanel)
ENG_REGISTER_COMPONENT(ActivitySevenDayRewardPanel)

// The activity seven days' template.
class SevenDayReward_Panel_Activity final : public ActivitySevenDayRewardPanel {
public:
    static constexpr const char* Name = ActivitySevenDayRewardPanel::Name;
    std::string_view TypeName() const override { return "SevenDayReward_Panel_Activity"; }
};
ENG_RECORD_DECLARE_DERIVED(SevenDayReward_Panel_Activity, ActivitySevenDayRewardPanel)
ENG_REGISTER_COMPONENT(SevenDayReward_Panel_Activity)

// The returning-player seven days' template.
class SevenDayReward_Panel_Return final : public ActivitySevenDayRewardPanel {
public:
    static constexpr const char* Name = ActivitySevenDayRewardPanel::ReturnName;
    std::string_view TypeName() const override { return "SevenDayReward_Panel_Return"; }
};
ENG_RECORD_DECLARE_DERIVED(SevenDayReward_Panel_Return, ActivitySevenDayRewardPanel)
ENG_REGISTER_COMPONENT(SevenDayReward_Panel_Return)

} // namespace Game
