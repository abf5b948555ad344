/*
 * Shows one mail and runs its receive and delete buttons. SetData keeps the mail and fills the
 * widgets; GetMail and OnDel send their requests through the mail manager and update the screens
 * when it calls back. The callbacks hold the mail and a handle to this panel, which they resolve
 * and test before use, and they look up the list panel and the lobby anew.
 */
#include "social/MailInfoPanel.h"

#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "content/AssetBundleControl.h"
#include "core/model/GameControl.h"
#include "core/ui/UiText.h"
#include "engine/core/Engine.h"
#include "items/ItemListUIControl.h"
#include "lobby/LobbyMainUIControl.h"
#include "social/HeldMails.h"
#include "social/MailManager.h"
#include "social/MailPanel.h"
#include "social/MailRewardShow.h"
#include "social/data/MailData.h"

namespace Game {

namespace {

void ShowReceived(MailPanel* panel, bool received) {
    if (!panel) return;
    if (eng::GameObject* geted = panel->GetOneGeted.Get()) geted->SetActive(received);
}

} // namespace

void MailInfoPanel::OnAwake() {
    Listen(Get, &MailInfoPanel::GetMail);
    Listen(Del, &MailInfoPanel::OnDel);
}

void MailInfoPanel::SetData(std::shared_ptr<MailData> mail) {
    _MailData = std::move(mail);
    gameObject().SetActive(true);
    if (!_MailData) return;
    const MailData& shown = *_MailData;
    if (Title) Title->text = shown.Title();
    if (Info) Info->text = shown.Info();
    if (ItemListUIControl) ItemListUIControl->SetItems(shown.GetItems());
    ShowReceived(MailPanel::Instance(), shown.Received);
    if (Get) Get->interactable = !shown.Received;
    if (ButtonText) ButtonText->text = UiText::Get(shown.Received ? "UI_Mail_ReceiveOver" : "UI_Mail_Del");
    AssetBundleControl::ResetFont(&gameObject());
}

void MailInfoPanel::GetMail() {
    MailManager* manager = Mails();
    if (!_MailData || !manager) return;
    const auto mail = _MailData;
    // Taken before the request, so the reply decides about closing by the kind the mail had when
    // the button was pressed.
    const bool autoDelete = mail->IsAutoDelete();
    manager->ReceveMail(mail, [self = Self(), mail, autoDelete](std::optional<MailManager::ItemList> items,
                                                                std::optional<MailManager::ItemList> roles) {
        // A failure (no list) leaves the mail and the button as they were, so that it can be tried again.
        if (items) {
            // The manager marks the mail it holds under this id, which may be a different object
            // if a query replaced the mailbox meanwhile, so the shown one is marked too.
            mail->Received = true;
            MailInfoPanel* panel = self.Get();
            // The panel may have been given another mail while the request ran; its button and
            // text then belong to that mail and stay untouched.
            if (panel && panel->_MailData == mail) {
                if (panel->Get) panel->Get->interactable = false;
                if (panel->ButtonText) panel->ButtonText->text = ReceivedText;
            }
            if (MailPanel* owner = MailPanel::Instance()) {
                owner->Refresh();
                ShowReceived(owner, true);
            }
            MailRewardShow::Show(*items, roles.value_or(MailManager::ItemList{}));
            if (panel && autoDelete) panel->Hide();
        }
        // Outside the success branch, so the lobby's mail reminder is refreshed after a failure
        // too.
        if (LobbyMainUIControl* lobby = LobbyMainUIControl::Instance()) lobby->RefreshRemind_Mail();
    });
}

void MailInfoPanel::OnDel() {
    MailManager* manager = Mails();
    if (!_MailData || !manager) return;
    const auto mail = _MailData;
    manager->DelMail(mail, MailManager::Delete::Player, [self = Self(), mail](bool ok) {
        if (!ok) return;
        // The manager has already dropped the mail from its mailbox here; the mark is for whoever
        // still shares this object.
        mail->theDeleter = MailManager::Delete::Player;
        if (MailPanel* owner = MailPanel::Instance()) owner->Refresh();
        if (MailInfoPanel* panel = self.Get()) panel->Hide();
    });
}

void MailInfoPanel::RemoveAllChild(eng::GameObject* object) {
    if (!object) return;
    // Works on its own copy of the child list, so destroying children cannot disturb the loop,
    // which goes from the last child to the first.
    std::vector<eng::GameObject*> children = object->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        eng::Destroy(*it);
}

ENG_RECORD_DEFINE(MailInfoPanel, ENG_LISTED_FIELDS(GC_MAIL_INFO_PANEL_FIELDS))

} // namespace Game
