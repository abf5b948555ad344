#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountInfoUIControl;
class GuildDataUIControl;

// One row of the joining pages: a guild (the join list: join or withdraw the request) or an applicant (the join
// requests: confirm or remove). The page that fills the row sets what its two buttons do.
class JoinGruildRequestUI final : public Panel<JoinGruildRequestUI> {
public:
#define GC_JOIN_GRUILD_REQUEST_UI_FIELDS(F)                                                                            \
    F(eng::Ref<eng::GameObject>, ConfirmButton, CancelButton, RequestedButton)                                         \
    F(eng::Ref<Game::GuildDataUIControl>, GuildDataUIControl)                                                          \
    F(eng::Ref<Game::AccountInfoUIControl>, AccountInfoUIControl)
    ENG_DECLARE_FIELDS(GC_JOIN_GRUILD_REQUEST_UI_FIELDS)

    std::function<void(JoinGruildRequestUI&)> OnConfirmClick, OnCancelClick;

    // The join list's state: 0 the guild list (join shown), 1 the player's requests (withdraw shown).
    void RefreshButton(int inState);

protected:
    void OnAwake() override;

private:
    void OnConfirm();
    void OnCancel();
};
ENG_RECORD_DECLARE(JoinGruildRequestUI)
ENG_REGISTER_COMPONENT(JoinGruildRequestUI)

} // namespace Game
