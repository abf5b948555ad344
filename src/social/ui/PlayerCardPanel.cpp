/*
 * Fetches a player's card and shows it on a panel that is opened only once the card has arrived.
 * The static ShowPanel raises the connecting overlay, sends the request and, on success, opens the
 * panel and fills it through SetPlayerCard, which keeps the card in _PlayerCard. The friend and
 * guild buttons later act on the Info of that kept card, not on the id the panel was asked for
 * with, and do nothing without it.
 */
#include "social/ui/PlayerCardPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/data/GameFriendFightData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "guilds/data/GuildData.h"
#include "guilds/data/GuildLinks.h"
#include "net/http/WWWError.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "social/AccountSubInfoUI.h"
#include "social/FriendManager.h"
#include "social/data/PlayerCard.h"

namespace Game {

ENG_RECORD_DEFINE(PlayerCardPanel, ENG_FIELD(RoleUIs), ENG_LISTED_FIELDS(GC_PLAYER_CARD_PANEL_FIELDS))

void PlayerCardPanel::OnAwake() {
    Listen(FriendButton, &PlayerCardPanel::SendFriendRequest);
    Listen(GuildButton, &PlayerCardPanel::OnJoinGuild);
    Listen(CloseButton, &PlayerCardPanel::Hide);
}

void PlayerCardPanel::ShowPanel(const std::string& inPlayerCardID, Callback inCallback,
                                const std::optional<std::string>& inDBID) {
    // No role list is passed as nullopt, which is distinct from an empty list.
    ShowPanel(inPlayerCardID, std::nullopt, std::move(inCallback), inDBID);
}

void PlayerCardPanel::ShowPanel(const std::string& inPlayerCardID,
                                const std::optional<std::vector<std::string>>& inRoles, Callback inCallback,
                                const std::optional<std::string>& inDBID) {
    AccountManager* account = AccountModel();
    // This check comes before the overlay is raised, since without an account model no reply would
    // come to hide it again.
    if (!account) return;
    ConnectionUI::Show(ConnectionFlag);
    account->GetPlayerCard(
        inPlayerCardID, inRoles,
        [callback = std::move(inCallback)](std::shared_ptr<WWWError> error, std::shared_ptr<Game::PlayerCard> card) {
            // A reply with no error but no card counts as a failure too. The overlay has to come
            // down on every way out: here, once the panel is open, and in the last function handed
            // to Open.
            if (error || !card) {
                ConnectionUI::Hide(ConnectionFlag);
                return;
            }
            Open(
                PanelCanvas::Top,
                [card, callback](PlayerCardPanel& panel) {
                    // The overlay goes first, then the card is set, and the caller's callback runs
                    // last, so it receives a panel that is already filled.
                    ConnectionUI::Hide(ConnectionFlag);
                    panel.SetPlayerCard(card);
                    if (callback) callback(panel);
                },
                [] { ConnectionUI::Hide(ConnectionFlag); });
        },
        inDBID);
}

void PlayerCardPanel::SetPlayerCard(std::shared_ptr<Game::PlayerCard> inCard) {
    _PlayerCard = std::move(inCard);
    // A null card is still stored, so PlayerCard() returns null and the buttons stop acting, but
    // the controls keep what they last showed.
    if (!_PlayerCard) return;
    if (AccountSubInfoUI) AccountSubInfoUI->SetAccountInfo(_PlayerCard->Info);
    const auto& roles = _PlayerCard->Roles;
    // Rows and roles are paired by index. With 5 rows and 3 roles, rows 0 to 2 are filled and rows
    // 3 and 4 are set empty; with 7 roles, the last two are not shown. A missing row still uses up
    // its index, so its role does not move to the next row.
    for (std::size_t i = 0; i < RoleUIs.size(); ++i) {
        RoleSettingItem* row = RoleUIs[i].Get();
        if (!row) continue;
        if (i < roles.size() && roles[i]) {
            RoleSelectItemInfo info;
            info.GameFriendFightData->SetRole(*roles[i]);
            row->SetData(info, RoleSettingMode::OwnedRole);
        } else {
            row->SetNull();
        }
    }
}

void PlayerCardPanel::SendFriendRequest() {
    FriendManager* friends = FriendManager::Instance();
    if (!friends || !_PlayerCard || !_PlayerCard->Info) return;
    friends->AskGameFriendByName(_PlayerCard->Info->Name, [](bool ok, const std::string& error) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       ok ? FriendManager::AskSuccessMsg() : FriendManager::ErrorText(error));
    });
}

void PlayerCardPanel::OnJoinGuild() {
    const AccountData* data = AccountRecord();
    if (!data || !data->Info || !_PlayerCard || !_PlayerCard->Info) return;
    const auto& guild = data->Guild;
    // The id is optional, so being in a guild means that the guild record exists and its id is
    // both present and not empty.
    if (guild && guild->_id && !guild->_id->empty()) {
        const std::string own = data->Info->_id.value_or(std::string());
        // A leader and an ordinary member get different explanations for why they cannot ask to
        // join another guild.
        const char* key = guild->IsLeader(own) ? "UI_Guild_LeaderNotChangeGuild" : "UI_Guild_GuildLeaveRemind";
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get(key), {}, true);
        return;
    }
    AccountManager* model = AccountModel();
    if (!model) return;
    ClientServices::Current().Get<GuildLinks>().JoinPlayerGuild(
        *model, _PlayerCard->Info->Name, [](bool ok, const std::string* error) {
            // The error is a pointer that may be null; when set, its text is used as a
            // localization key.
            FloatingUpMessage::ShowMessage(ok ? LocalizationText::Get("UI_GuildJonRequest")
                                              : LocalizationText::Get(error ? *error : std::string()),
                                           false);
        });
}

} // namespace Game
