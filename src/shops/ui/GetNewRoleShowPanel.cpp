/*
 * Shows a list of new roles one at a time on a single panel. ShowPanel opens the panel and hands
 * the list to Play, which replaces a run still in progress with a new CoPlay routine. For each
 * role CoPlay makes a presentation, waits for its turn to end and destroys it. ClickNext carries
 * the tap into that wait.
 */
#include "shops/ui/GetNewRoleShowPanel.h"

#include "core/TimeHelper.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "presentation/SoundControl.h"
#include "shops/ui/GetNewRoleShow.h"
#include "shops/ui/ShopWidgets.h"

namespace Game {

void GetNewRoleShowPanel::ShowPanel(ItemList inRoles, Completion inCompletion) {
    Open(PanelCanvas::Main, [roles = std::move(inRoles), completion = std::move(inCompletion)](
                                GetNewRoleShowPanel& panel) { panel.Play(roles, completion); });
}

void GetNewRoleShowPanel::Play(ItemList inRoles, Completion inCompletion) {
    ShowTopBar(false);
    inShowRoleList = std::move(inRoles);
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(CoPlay(std::move(inCompletion)));
}

eng::Routine GetNewRoleShowPanel::CoPlay(Completion inCompletion) {
    // The routine walks its own copy, since Play may replace inShowRoleList while it is suspended.
    const ItemList roles = inShowRoleList;
    for (const auto& role : roles) {
        ClickNext = false;
        eng::GameObject* made = theGetNewRoleShow ? eng::Instantiate(*theGetNewRoleShow, &gameObject()) : nullptr;
        GetNewRoleShow* show = made ? made->GetComponent<GetNewRoleShow>() : nullptr;
        if (made) {
            made->SetActive(true);
            made->SetAsLastSibling();
        }
        current_ = eng::Ref<GetNewRoleShow>(show);
        if (show) show->SetItemData(role);
        const eng::DateTime deadline = TimeHelper::NowTime().AddSeconds(NewRoleShowImageTime);
        eng::log::Debug("Time : {} ,Add: {}", deadline.ToString(), NewRoleShowImageTime);
        // If no presentation could be made, current_ is null and only the tap or the deadline ends
        // the turn. A 70 s voice is cut at the default 60 s.
        while (TimeHelper::NowTime() < deadline && !ClickNext && (!current_ || current_->PlaySound))
            co_yield eng::WaitEndOfFrame{};
        eng::log::Debug("Time : {} ,Click : {}, PlaySound : {}", TimeHelper::NowTime() < deadline, !ClickNext,
                        current_ ? current_->PlaySound : false);
        SoundControl::StopDialogSound();
        if (made) {
            made->SetActive(false);
            eng::Destroy(*made);
        }
        current_ = {};
        ClickNext = false;
    }
    // An empty list comes straight here. The completion runs while the panel is still shown and
    // the top bar still hidden.
    if (inCompletion) inCompletion(this, true);
    ShowTopBar(true);
    Hide();
}

ENG_RECORD_DEFINE(GetNewRoleShowPanel, ENG_FIELD(NewRoleShowImageTime),
                  ENG_LISTED_FIELDS(GC_GET_NEW_ROLE_SHOW_PANEL_FIELDS))

} // namespace Game
