/*
 * Passes a row's two button clicks to the callbacks set by the page, handing over the row itself
 * so that one handler can serve many rows.
 */
#include "guilds/ui/JoinGruildRequestUI.h"

#include "guilds/ui/GuildDataUIControl.h"
#include "social/ui/widgets/AccountInfoUIControl.h"

namespace Game {

ENG_RECORD_DEFINE(JoinGruildRequestUI, ENG_LISTED_FIELDS(GC_JOIN_GRUILD_REQUEST_UI_FIELDS))

void JoinGruildRequestUI::OnAwake() {
    Listen(ConfirmButton, &JoinGruildRequestUI::OnConfirm);
    Listen(CancelButton, &JoinGruildRequestUI::OnCancel);
}

// Any state other than 0 or 1 hides both buttons.
void JoinGruildRequestUI::RefreshButton(int inState) {
    if (ConfirmButton) ConfirmButton->SetActive(inState == 0);
    if (CancelButton) CancelButton->SetActive(inState == 1);
}

void JoinGruildRequestUI::OnConfirm() {
    // Calling an empty std::function would throw.
    if (OnConfirmClick) OnConfirmClick(*this);
}

void JoinGruildRequestUI::OnCancel() {
    if (OnCancelClick) OnCancelClick(*this);
}

} // namespace Game
