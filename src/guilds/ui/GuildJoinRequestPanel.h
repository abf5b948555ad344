#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountInfo;
class AccountInfoList;
class JoinGruildRequestUI;
class WWWError;

// The guild panel's join requests page: the players asking to join the player's guild, confirm or remove one or
// all, and the guild's join policy as three exclusive toggles. Showing the page sets the toggles silently; only a
// toggle switched on by the player sends the policy.
class GuildJoinRequestPanel final : public Panel<GuildJoinRequestPanel> {
public:
#define GC_GUILD_JOIN_REQUEST_PANEL_FIELDS(F)                                                                          \
    F(eng::Ref<eng::GameObject>, ListContent, JoinGruildRequestUI)                                                     \
    F(eng::Ref<eng::ui::RecyclingList>, RequestList)                                                                   \
    F(eng::Ref<eng::ui::Toggle>, Toggle_NeedCheck, Toggle_AutoAllow, Toggle_NotAllow)                                  \
    F(eng::Ref<eng::ui::Button>, ConfirmAllButton, RemoveAllButton)
    ENG_DECLARE_FIELDS(GC_GUILD_JOIN_REQUEST_PANEL_FIELDS)

    // The applicants shown (a copy of the last reply).
    std::vector<std::shared_ptr<Game::AccountInfo>> AccountInfos;

    void OnEnable() override;

    void DisplayItem(eng::GameObject& inRow, int index);
    void QureyData();
    void RefreshGuildDatas(const std::vector<std::shared_ptr<Game::AccountInfo>>& inAccounts);
    void OnShowToogle();
    void OnConfirm(Game::JoinGruildRequestUI& inRow);
    void OnRemove(Game::JoinGruildRequestUI& inRow);
    void OnConfirmAll();
    void OnRemoveAll();
    void OnNeedCheck(bool isOn);
    void OnAutoAllow(bool isOn);
    void OnNotAllow(bool isOn);

protected:
    void OnAwake() override;

private:
    // An error reply carries no list: the list shown stays.
    void OnApplicants(std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfoList> list);
    void SendPolicy(const eng::Ref<eng::ui::Toggle>& inToggle, bool isOn, int inType);
    // The applicant a row shows; null for a row without one.
    std::shared_ptr<Game::AccountInfo> ApplicantOf(const Game::JoinGruildRequestUI& inRow) const;
};
ENG_RECORD_DECLARE(GuildJoinRequestPanel)
ENG_REGISTER_COMPONENT(GuildJoinRequestPanel)

} // namespace Game
