/*
 * Runs the guild's information tab: check-in, icon change, reward list and level-up. Check-in,
 * icon change and level-up all end in RefreshData, which reads the guild and the check-in state
 * again from GuildPanel and GuildManager, as the tab keeps no copy. The icon picker and the reward
 * list are parts of the guild panel, reached through GetGuildPanel, and the picked names come back
 * to OnIconPicked.
 */
#include "guilds/ui/GuildInfoPanel.h"

#include <utility>

#include "account/AnalysisEventManager.h"
#include "content/LocalizationText.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "guilds/GuildCheckinDataResult.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildCheckinRewardPanel.h"
#include "guilds/ui/GuildDataUIControl.h"
#include "guilds/ui/GuildIconSelectPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(GuildInfoPanel, ENG_LISTED_FIELDS(GC_GUILD_INFO_PANEL_FIELDS))

void GuildInfoPanel::OnAwake() {
    Listen(CheckInButton, &GuildInfoPanel::OnCheckIn);
    Listen(CheckinRewardInfoButton, &GuildInfoPanel::OnCheckinRewardInfo);
    if (GuildDataUIControl) {
        // The button belongs to the guild widget, which shows or hides it by permission, but its
        // tap is handled here, where the picker can be opened.
        Listen(GuildDataUIControl->ChangeIconButton, &GuildInfoPanel::OnChangeIcon);
        GuildDataUIControl->onLevelUp = Bind(&GuildInfoPanel::OnLevelUp);
    }
    RefreshData();
}

void GuildInfoPanel::OnEnable() {
    // Without a guild the tab keeps what it last showed.
    if (GuildPanel::HasGuild()) RefreshData();
}

void GuildInfoPanel::RefreshData() {
    const auto guild = GuildPanel::GuildData();
    if (GuildDataUIControl) GuildDataUIControl->SetGuildData(guild);
    GuildManager* manager = Manager<GuildManager>();
    const auto held = manager ? manager->GuildCheckinDataResult : nullptr;
    // Without a held check-in state the button stays hidden until a member query brings one.
    const bool mayCheckIn = GuildPanel::HasGuild() && held && held->CheckinData && !held->CheckinData->Checkined;
    if (CheckInButton) CheckInButton->SetActive(mayCheckIn);
    if (CheckinCount) CheckinCount->text = std::to_string(held ? held->AllCheckinCount() : 0);
}

std::string GuildInfoPanel::CheckinRewardText(const CreateItemResult& inReward) {
    std::string text = LocalizationText::Get("UI_Guild_GetCheckinReward");
    for (const auto& item : inReward.Items) {
        if (!item) continue;
        const auto row = item->ItemStaticData();
        // An item without a table row is listed by its static id. Two items, "Gold" with 50 and
        // "Gem" with 2, add "Gold+50  Gem+2  " to the heading.
        text += (row ? row->ItemName() : item->_StaticID) + "+" + std::to_string(item->Count) + "  ";
    }
    return text;
}

void GuildInfoPanel::OnCheckIn() {
    if (GuildManager* manager = Manager<GuildManager>()) manager->GetCheckinReward(Bind(&GuildInfoPanel::OnCheckedIn));
}

void GuildInfoPanel::OnCheckedIn(std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> reward) {
    // Refreshes before looking at the error, so the button and count follow the held state after a
    // failed request too.
    RefreshData();
    if (error || !reward) return;
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), CheckinRewardText(*reward),
                                   [](MessageBoxControl::eMessageBoxResult) {});
    // Reached only when a reward came back, so failed check-ins are not reported as events.
    AnalysisEventManager::SigninGuildEvent();
}

void GuildInfoPanel::OnChangeIcon() {
    // The lambda captures the bound callback and not the tab itself, and it checks the panel it is
    // handed before using it.
    GuildPanel::GetGuildPanel([pick = Bind(&GuildInfoPanel::OnIconPicked)](GuildPanel* panel) {
        if (panel && panel->GuildIconSelectPanel) panel->GuildIconSelectPanel->StartSelect(pick);
    });
}

void GuildInfoPanel::OnIconPicked(const std::string& sign, const std::string& frame, const std::string& background) {
    const auto guild = GuildPanel::GuildData();
    GuildManager* manager = Manager<GuildManager>();
    if (sign.empty() || !guild || !manager) return;
    // "Sign01", "Frame02" and "BG03" become "Sign01-Frame02-BG03", which GuildDataUIControl::Fill
    // splits again at each '-', so a sprite name must not contain that character. The order here
    // must match the one Fill expects.
    guild->Icon = sign + "-" + frame + "-" + background;
    // The callback ignores its arguments, so the tab is redrawn whether or not the update
    // succeeded.
    manager->UpdateGuildInfo(*guild, Bind([](GuildInfoPanel& tab, auto&&...) { tab.RefreshData(); }));
}

void GuildInfoPanel::OnCheckinRewardInfo() {
    GuildPanel::GetGuildPanel([](GuildPanel* panel) {
        if (panel && panel->GuildCheckinRewardPanel) panel->GuildCheckinRewardPanel->Display();
    });
}

void GuildInfoPanel::OnLevelUp() {
    // The widget has already redrawn itself by now; this also brings the check-in button and count
    // up to date.
    RefreshData();
    FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Guild_LevelUp"));
}

} // namespace Game
