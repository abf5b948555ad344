#pragma once

#include <functional>

#include "activities/ui/ActivitySevenDayRewardPanel.h"

namespace Game {

// The large new-account seven-day sign-in: the seven-day panel fixed to the new-account kind for its query and its
// claim, with the selected day's subtitle. Opened by the lobby's seven-day button, pushed on its history.
class SevenDayRewardPanel final : public ActivitySevenDayRewardPanel {
public:
    static constexpr const char* Name = "UI/BusinessActivity/BigSevenDay/BigSevenDay";

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(SevenDayRewardPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Loads (registering when needed) without showing.
    static void GetPanel(std::function<void(SevenDayRewardPanel*)> inCallback);
    static void HidePanel();
    static bool IsShow();

    std::string_view TypeName() const override { return "SevenDayRewardPanel"; }

protected:
    SignInManager::SevenDaySignIn QueryKind() const override { return SignInManager::SevenDaySignIn::NewAccount; }
    SignInManager::SevenDaySignIn ClaimKind() const override { return SignInManager::SevenDaySignIn::NewAccount; }
    // Without data only the panel hides; the bonus block keeps its state.
    void OnNoData() override { Hide(); }
    void RefreshSubtitle() override;
    void RefreshReminders() override;
};
ENG_RECORD_DECLARE_DERIVED(SevenDayRewardPanel, ActivitySevenDayRewardPanel)
ENG_REGISTER_COMPONENT(SevenDayRewardPanel)

} // namespace Game
