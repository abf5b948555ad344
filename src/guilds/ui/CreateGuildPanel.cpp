/*
 * Runs the guild creation form: it filters the description as it is typed, takes an icon from the
 * guild panel's picker, checks balance and name, then sends a GuildData through GuildManager and
 * acts on the reply. The chosen icon has no field of its own: it lives in the sprites of the three
 * images, and OnCreateGuild reads it back from there. The picker and the reply both reach the
 * guild panel through GetGuildPanel, whose callback may be given null.
 */
#include "guilds/ui/CreateGuildPanel.h"

#include <utility>

#include "account/AnalysisEventManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/data/FilterStaticData.h"
#include "core/data/NameFilterStaticData.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/ui/Utf8.h"
#include "guilds/GuildManager.h"
#include "guilds/data/GuildData.h"
#include "guilds/ui/GuildIconSelectPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "items/ItemIconControl.h"
#include "net/http/WWWError.h"

namespace Game {

ENG_RECORD_DEFINE(CreateGuildPanel, ENG_LISTED_FIELDS(GC_CREATE_GUILD_PANEL_FIELDS))

namespace {

void Message(const std::string& key) {
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(key));
}

// A missing image counts as an empty name, so the icon string keeps its two dashes and the other
// parts keep their places.
std::string SpriteName(const eng::Ref<eng::ui::Image>& image) {
    return image ? image->sprite : std::string();
}

} // namespace

void CreateGuildPanel::OnAwake() {
    if (CreateGuildCost) CreateGuildCost->text = std::to_string(PublicVariableStaticData::CreateGuildGold());
    if (Descrition) Listen(Descrition, &CreateGuildPanel::OnInputDescritonChange);
    Listen(SelectIconButton, &CreateGuildPanel::OnSelectIcon);
    Listen(CreateButton, &CreateGuildPanel::OnCreateGuild);
}

void CreateGuildPanel::OnDisable() {
    // The picker belongs to the guild panel and closes with this page; only a panel already made is asked.
    CanvasControl* canvas = CanvasControl::Instance();
    auto* panel = canvas ? dynamic_cast<GuildPanel*>(canvas->FindPanel(GuildPanel::Name)) : nullptr;
    if (panel && panel->GuildIconSelectPanel) panel->GuildIconSelectPanel->gameObject().SetActive(false);
}

void CreateGuildPanel::OnInputDescritonChange(const std::string& inText) {
    // Writing without a notification keeps the filtered text from raising this handler again.
    if (Descrition) Descrition->SetTextWithoutNotify(FilterStaticData::FilterChange(inText));
}

void CreateGuildPanel::OnSelectIcon() {
    GuildPanel::GetGuildPanel([pick = Bind(&CreateGuildPanel::OnIconPicked)](GuildPanel* panel) {
        if (panel && panel->GuildIconSelectPanel) panel->GuildIconSelectPanel->StartSelect(pick);
    });
}

void CreateGuildPanel::OnIconPicked(const std::string& sign, const std::string& frame, const std::string& background) {
    // Only the sign decides: with an empty one the three images keep the icon they had.
    if (sign.empty()) return;
    const std::string folder = GuildIconSelectPanel::IconPath;
    ItemIconControl::GetIconSrpite(folder + sign, Icon_Sign.Get());
    ItemIconControl::GetIconSrpite(folder + frame, Icon_Frame.Get());
    ItemIconControl::GetIconSrpite(folder + background, Icon_Color.Get());
}

bool CreateGuildPanel::NameAccepted(const std::string& inName) {
    // Counted in UTF-16 units, not bytes: ten Chinese characters take 30 bytes in UTF-8 but count
    // as 10 and pass. The lower bound is exclusive, so 1 unit fails and 2 to 10 pass; a character
    // outside the basic plane counts as 2.
    const std::size_t length = eng::ui::utf8::Utf16Length(inName);
    return FilterStaticData::FilterCheck(inName) && NameFilterStaticData::FilterCheck(inName) &&
           length > MinNameLength && length <= MaxNameLength;
}

void CreateGuildPanel::OnCreateGuild() {
    const AccountData* data = AccountRecord();
    GuildManager* manager = Manager<GuildManager>();
    if (!data || !data->Info || !manager) return;
    // The balance comes before the name, so a player short of gold gets the purchase question even
    // with an empty name. A balance equal to the price is enough.
    if (data->Info->Gold() < PublicVariableStaticData::CreateGuildGold()) {
        MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                        LocalizationText::Get("UI_MsgBox_GoldNotEnoughConfirmBuy"));
        return;
    }
    const std::string name = Name ? Name->text() : std::string();
    // An empty name would fail NameAccepted too; testing it first gives it a message of its own.
    if (name.empty()) {
        Message("UI_Guild_NameEmpty");
        return;
    }
    if (!NameAccepted(name)) {
        Message("UI_Filter");
        return;
    }
    Game::GuildData guild;
    guild.GuildName = name;
    guild.Description = Descrition ? Descrition->text() : std::string();
    // The order is sign, frame, background, as in "a-b-c". The quest and rank rows split the
    // string at '-' and fill their images by position, so the order and the separator must match
    // theirs.
    guild.Icon = SpriteName(Icon_Sign) + "-" + SpriteName(Icon_Frame) + "-" + SpriteName(Icon_Color);
    manager->CreateGuild(guild, Bind(&CreateGuildPanel::OnCreated));
}

void CreateGuildPanel::OnCreated(std::shared_ptr<WWWError> error, std::shared_ptr<Game::GuildData> guild) {
    if (error) {
        if (error->ID == GuildManager::HaveGuildError) {
            GuildPanel::GetGuildPanel([](GuildPanel* panel) {
                if (panel) panel->ProcessHaveGuild();
            });
        } else if (error->ID == GuildManager::NameFilterError) {
            Message("UI_Filter");
        } else if (error->Message.find(GuildManager::NameTakenText) != std::string::npos) {
            // A taken name is recognised by a text inside the error message, not by an ID as in
            // the two cases above.
            Message("UI_Guild_TheSameName");
        }
        // Every error ends here, so the layout is not reset and no creation event is counted.
        return;
    }
    if (!guild) return;
    GuildPanel::GetGuildPanel([](GuildPanel* panel) {
        if (panel) panel->ResetFunctionByGuild();
    });
    AnalysisEventManager::CreateGuildEvent();
}

} // namespace Game
