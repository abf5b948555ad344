#pragma once

#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class SignInRewardItem;

// The first-week sign-in: a row per day but the last under ItemAnchor and the seventh day in its own row, drawn
// from the held sign-in answer each time the panel shows. Its final button claims only with exactly six days
// claimed. It keeps itself hidden while the tutorial overlay is up.
class SignInFirstPanel final : public Panel<SignInFirstPanel> {
public:
    static constexpr const char* Name = "UI/SignIn/SignInFirstPanel";
    static constexpr int FinalDay = 7;

#define GC_SIGN_IN_FIRST_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, ItemAnchor, SignInEffectPrefab, Rewarded, FinalRewardMask)                            \
    F(eng::Ref<Game::SignInRewardItem>, SignInRewardItemPrefab, FinalRewardItem)                                       \
    F(eng::Ref<eng::ui::Button>, ReceiveButton, FinalRewardButton)
    ENG_DECLARE_FIELDS(GC_SIGN_IN_FIRST_PANEL_FIELDS)

    // The rows of days 1 to 6 (one less than the table's entries).
    std::vector<eng::Ref<SignInRewardItem>> _SignInItems;

    static bool IsShow();
    static void HidePanel();

    // Rebuilds the rows from the held answer (nothing while none is held).
    void Refresh();
    // Claims the next day with the activity kind; on a reward the rows are rebuilt and it shows.
    void OnReceieve();
    // Claims the seventh day (new-account kind) only with exactly six claimed.
    void OnReceiveFinalReward();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override {
        Refresh();
    }

protected:
    void OnAwake() override;

private:
    void Init();
    void MarkClaimable(SignInRewardItem& row);
};
ENG_RECORD_DECLARE(SignInFirstPanel)
ENG_REGISTER_COMPONENT(SignInFirstPanel)

} // namespace Game
