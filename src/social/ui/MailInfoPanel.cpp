/*
 * Shows a single mail and sends its receive and delete requests. SetData stores the mail and draws
 * it; GetMail and OnDel keep their own shared pointer to it until the server answers, because the
 * panel may show another mail by then. A successful answer changes the mail first, then redraws
 * the live MailPanel, and reaches this panel through bound callbacks. A failed one leaves the mail
 * unchanged.
 */
#include "social/ui/MailInfoPanel.h"

#include <string>
#include <vector>

#include "content/AssetBundleControl.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/core/Engine.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "social/MailManager.h"
#include "social/MailRewardShow.h"
#include "social/data/MailData.h"
#include "social/ui/MailPanel.h"

namespace Game {

namespace {

// The received mark belongs to the mail panel and not to this one, so it is reached through the
// live panel and skipped when there is none.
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
    ShowReceived(MailPanel::Live(), shown.Received);
    // Written both ways because the panel is reused from mail to mail: a received mail shown
    // earlier would otherwise leave the button dead for the next one.
    if (Get) Get->interactable = !shown.Received;
    if (ButtonText) ButtonText->text = UiText::Get(shown.Received ? "UI_Mail_ReceiveOver" : "UI_Mail_Del");
    AssetBundleControl::ResetFont(&gameObject());
}

void MailInfoPanel::GetMail() {
    MailManager* manager = Manager<MailManager>();
    if (!_MailData || !manager) return;
    const auto mail = _MailData;
    // Read now and handed on with the mail, so that the answer works with the mail that was asked
    // for and not with whatever _MailData holds later.
    const bool autoDelete = mail->IsAutoDelete();
    manager->ReceveMail(mail,
                        [shown = Bind(&MailInfoPanel::ShowMailReceived, mail, autoDelete),
                         mail](std::optional<MailManager::ItemList> items, std::optional<MailManager::ItemList> roles) {
                            // A failure (no list) leaves the mail and the button as they were, so that it can be tried
                            // again.
                            if (items) {
                                // Marked before the redraw, because the rows read Received to
                                // choose their mark and their delete button.
                                mail->Received = true;
                                if (MailPanel* owner = MailPanel::Live()) {
                                    owner->Refresh();
                                    ShowReceived(owner, true);
                                }
                                // An answer that has items but no role list counts as one without
                                // new roles.
                                MailRewardShow::Show(*items, roles.value_or(MailManager::ItemList{}));
                                shown();
                            }
                            // Outside the success branch, so the lobby's mail mark is refreshed
                            // after a failed answer too.
                            ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::Mail);
                        });
}

void MailInfoPanel::ShowMailReceived(const std::shared_ptr<MailData>& mail, bool autoDelete) {
    // Compared by pointer: if mail B was opened while mail A was being received, B's button and
    // text keep their state.
    if (_MailData == mail) {
        if (Get) Get->interactable = false;
        if (ButtonText) ButtonText->text = ReceivedText;
    }
    if (autoDelete) Hide();
}

void MailInfoPanel::OnDel() {
    MailManager* manager = Manager<MailManager>();
    if (!_MailData || !manager) return;
    const auto mail = _MailData;
    manager->DelMail(mail, MailManager::Delete::Player, [hide = Bind(&MailInfoPanel::Hide), mail](bool ok) {
        // A refused deletion returns before the mail is touched, so both panels stay as they are.
        if (!ok) return;
        mail->theDeleter = MailManager::Delete::Player;
        if (MailPanel* owner = MailPanel::Live()) owner->Refresh();
        hide();
    });
}

void MailInfoPanel::RemoveAllChild(eng::GameObject* object) {
    if (!object) return;
    // The walk goes over a separate vector, so it does not depend on the object's own child list
    // while children are being destroyed.
    std::vector<eng::GameObject*> children = object->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        eng::Destroy(*it);
}

ENG_RECORD_DEFINE(MailInfoPanel, ENG_LISTED_FIELDS(GC_MAIL_INFO_PANEL_FIELDS))

} // namespace Game
