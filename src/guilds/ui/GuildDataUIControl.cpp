/*
 * Shows one guild record and lets a member with the right permission edit its texts or level it
 * up. SetGuildData stores the record and Fill writes it to the controls, opening or closing the
 * editing ones by permission. Saving and levelling up both go through GuildManager, and a
 * successful answer returns to SetGuildData with the guild received, so the widget is redrawn from
 * that record.
 */
#include "guilds/ui/GuildDataUIControl.h"

#include <utility>
#include <vector>

#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/data/FilterStaticData.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "core/widgets/IconAsyncControl.h"
#include "engine/core/Time.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildStaticData.h"
#include "guilds/ui/GuildChatPanel.h"
#include "guilds/ui/GuildIconSelectPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(GuildDataUIControl, ENG_LISTED_FIELDS(GC_GUILD_DATA_UI_CONTROL_FIELDS))

namespace {

void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Writes the masked form back without raising the field's change event again.
void Mask(const eng::Ref<eng::ui::InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(FilterStaticData::FilterChange(text));
}

} // namespace

void GuildDataUIControl::OnAwake() {
    // One guard serves all three icon images for the widget's life; a fresh one for each Fill
    // would not know of requests an earlier Fill had started.
    _IconGuard = std::make_shared<IconAsyncControl>();
    if (DescritionInput) Listen(DescritionInput, &GuildDataUIControl::OnInputDescritonChange);
    if (AnnounceInput) Listen(AnnounceInput, &GuildDataUIControl::OnInputAnnounceChange);
    Listen(ChangeAnnounceButton, &GuildDataUIControl::OnUpdateInfo);
    Listen(LevelUPButton, &GuildDataUIControl::OnLevelUp);
}

void GuildDataUIControl::SetGuildData(std::shared_ptr<Game::GuildData> inGuildData) {
    _GuildData = std::move(inGuildData);
    if (_GuildData) Fill(*_GuildData);
}

void GuildDataUIControl::Fill(const Game::GuildData& inGuild) {
    SetText(Name, inGuild.GuildName);
    SetText(Descrition, inGuild.Description);
    // Filling without notification keeps the change handlers, and so the word filter, for text the
    // player types.
    if (DescritionInput) DescritionInput->SetTextWithoutNotify(inGuild.Description);
    if (AnnounceInput) AnnounceInput->SetTextWithoutNotify(inGuild.Announce);
    SetText(LeaderName, inGuild.LeaderName);
    SetText(Point, std::to_string(inGuild.Point));
    SetText(Level, std::to_string(inGuild.Level));

    const std::string own = GuildPanel::OwnId();
    // Members without the right can still read both texts: their fields turn read-only, and only
    // the buttons are hidden.
    const bool edit = inGuild.PermissionCheck(own, Game::GuildData::eOperating::ChangeGuildInfo);
    Show(ChangeAnnounceButton, edit);
    Show(ChangeIconButton, edit);
    if (DescritionInput) DescritionInput->readOnly = !edit;
    if (AnnounceInput) AnnounceInput->readOnly = !edit;
    Show(LevelUPButton, inGuild.PermissionCheck(own, Game::GuildData::eOperating::GuildLevelUP));

    if (!GuildIcon || inGuild.Icon.empty()) return;
    // Icon holds sprite names joined by '-', in the order GuildInfoPanel::OnIconPicked writes
    // them: "Sign01-Frame02-BG03" loads "Icon/Guild/Sign01" into the first image, then the frame
    // and the background. The image array must keep that order. Parts after the third are ignored,
    // and a missing part leaves its image alone.
    const std::vector<std::string> parts = DataTable::SplitList(inGuild.Icon, '-');
    const std::string folder = GuildIconSelectPanel::IconPath;
    eng::ui::Image* images[] = {GuildIcon.Get(), GuildIcon_Frame.Get(), GuildIcon_Color.Get()};
    for (std::size_t i = 0; i < parts.size() && i < 3; ++i)
        if (images[i]) IconAsyncControl::LoadIcon(folder + parts[i], images[i], _IconGuard);
}

void GuildDataUIControl::OnInputDescritonChange(const std::string& inText) {
    Mask(DescritionInput, inText);
}

void GuildDataUIControl::OnInputAnnounceChange(const std::string& inText) {
    Mask(AnnounceInput, inText);
}

void GuildDataUIControl::OnUpdateInfo() {
    const double now = eng::Time::time();
    // The limit itself is still refused: after a save at 10.0 the next allowed time is 14.0, so a
    // press at 14.0 gets the busy message and one at 14.1 is accepted.
    if (now <= LastUpdateTime) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Guild_ChangeGuildInfoBusy"));
        return;
    }
    // The interval starts at the press, before the request is made, so a second press is held back
    // while the first save is still waiting for its answer.
    LastUpdateTime = now + SaveInterval;
    Game::GuildManager* manager = Manager<GuildManager>();
    if (!_GuildData || !manager) return;
    // The edits go into the shared record itself, so other holders of the same guild see them
    // before the answer arrives.
    if (AnnounceInput) _GuildData->Announce = AnnounceInput->text();
    if (DescritionInput) _GuildData->Description = DescritionInput->text();
    manager->UpdateGuildInfo(*_GuildData, Bind([](GuildDataUIControl& widget, std::shared_ptr<WWWError> error,
                                                  std::shared_ptr<Game::GuildData> guild) {
        if (error || !guild) return;
        widget.SetGuildData(guild);
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Guild_ChangeGuildInfoOK"));
        // The chat page reads the announcement only when it wakes, so a page that is already live
        // has to be given the new text here.
        if (GuildChatPanel* chat = GuildChatPanel::Live(); chat && chat->Announce)
            chat->Announce->text = guild->Announce;
        // Reached only on success; a failed save leaves the announcement editor open with the
        // typed text.
        Show(widget.AnnounceInputameObject, false);
    }));
}

void GuildDataUIControl::OnLevelUp() {
    if (!_GuildData) return;
    const auto row = _GuildData->GuildStaticData();
    const std::string title = LocalizationText::Get("UI_MsgBox_Msg");
    // A level without a table row has no next level either.
    if (!row || !row->NextLevel()) {
        MessageBoxControl::ShowMessage(title, LocalizationText::Get("UI_Guild_LevelLimit"));
        return;
    }
    // The cost comes from the present level's row while the message names the level to be reached:
    // at level 4 the player sees that row's Cost and the number 5.
    const int next = _GuildData->Level + 1;
    if (!_GuildData->CanLevelup()) {
        MessageBoxControl::ShowMessage(title, LocalizationText::GetFormat("UI_Guild_CantLevelUp", row->Cost, next));
        return;
    }
    Ask(title, LocalizationText::GetFormat("UI_Guild_AskLevelUp", row->Cost, next), &GuildDataUIControl::SendLevelUp);
}

void GuildDataUIControl::SendLevelUp() {
    if (Game::GuildManager* manager = Manager<GuildManager>()) manager->LevelUp(Bind(&GuildDataUIControl::OnLeveledUp));
}

void GuildDataUIControl::OnLeveledUp(std::shared_ptr<WWWError> error, std::shared_ptr<Game::GuildData> guild) {
    if (error || !guild) return;
    // The new record is set before the owner is told, so that the owner's handler finds the widget
    // already up to date.
    SetGuildData(guild);
    if (onLevelUp) onLevelUp();
}

} // namespace Game
