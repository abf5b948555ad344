/*
 * Draws the mailbox held by MailManager as a recycled list and opens single mails from it. Show
 * draws the held mails at once and asks the server again when the wait is over; the answer comes
 * back to Refresh, which sets the count and refills the list through DisplayItem. ShowMailInfo
 * fetches this panel and then the detail panel before it hands over the mail. Rows and detail
 * panel share the manager's mail objects, so a changed Received shows at the next redraw.
 */
#include "social/ui/MailPanel.h"

#include <algorithm>
#include <string>

#include "content/AssetBundleControl.h"
#include "core/ClientServices.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiText.h"
#include "engine/core/Time.h"
#include "social/MailManager.h"
#include "social/MailRewardShow.h"
#include "social/data/MailData.h"
#include "social/ui/MailInfoPanel.h"
#include "social/ui/MailItem.h"

namespace Game {

namespace {

void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.Get()) target->SetActive(shown);
}

void RefreshLobbyMailRemind() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::Mail);
}

} // namespace

void MailPanel::OnAwake() {
    ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &MailPanel::DisplayItem);
    Listen(GetAll, &MailPanel::OnGetAll);
}

void MailPanel::Start() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), UiText::Get("UI_Mail_Title"));
}

void MailPanel::OnEnable() {
    // Puts the filler back only when the list has none; one already in place is kept.
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get(); list && !list->fill)
        ListCells(list, CellTemplate.Get(), &MailPanel::DisplayItem);
}

void MailPanel::OnDisable() {
    // Mails may have been received or deleted while the panel was open, so the lobby's mark is
    // refreshed as it closes.
    RefreshLobbyMailRemind();
}

void MailPanel::Init() {
    // Drops only the references to the rows; DisplayItem collects them again as cells are drawn.
    _MailItems.clear();
}

void MailPanel::Refresh() {
    MailManager* manager = Manager<MailManager>();
    // No manager is treated as an empty mailbox. With 12 mails the text reads 12/50; MaxMails is
    // only shown and does not shorten the list.
    const int count = manager ? static_cast<int>(manager->Mails.size()) : 0;
    if (Count) Count->text = std::to_string(count) + "/" + std::to_string(MaxMails);
    SetShown(MailInfoObject, count == 0);
    if (count == 0) {
        // An empty mailbox draws no rows, and it is the rows that switch these two objects, so
        // they have to be hidden here.
        SetShown(GetAllMail, false);
        SetShown(GetOneMail, false);
        if (CanvasControl* canvas = CanvasControl::Instance())
            canvas->GetPanelAsync<MailInfoPanel>(MailInfoPanel::Name, [](MailInfoPanel* info) {
                if (info) info->Hide();
            });
    }
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) {
        // The total comes before the refill, so that the cells are laid out for the new number of
        // mails; the refill starts again at the first one.
        list->SetTotalCount(count);
        list->RefillCells(0);
    }
}

void MailPanel::Show() {
    Refresh();
    // RefreshTime starts at 0, so the first Show asks. A query at 100 seconds sets it to 140: a
    // Show at 139 only redraws, one at 140 asks again.
    if (eng::Time::time() < RefreshTime) return;
    MailManager* manager = Manager<MailManager>();
    // Returns before the wait is set, so a missing manager does not use up the next attempt.
    if (!manager) return;
    RefreshTime = static_cast<float>(eng::Time::time()) + ThrottleSeconds;
    manager->QueryAllMail(Bind(&MailPanel::Refresh));
}

void MailPanel::OnMailInfo() {
    MailManager* manager = Manager<MailManager>();
    if (!manager || manager->Mails.empty()) return;
    ShowMailInfo(manager->Mails.front());
}

void MailPanel::ShowMailInfo(std::shared_ptr<MailData> mail) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas || !mail) return;
    // Either panel may arrive later, so the canvas is fetched again and the mail panel is kept as
    // a reference that is checked before use. The lambdas hold the mail, which keeps it alive even
    // if it leaves the mailbox meanwhile.
    canvas->GetPanelAsync<MailPanel>(Name, [mail](MailPanel* panel) {
        CanvasControl* again = CanvasControl::Instance();
        if (!panel || !again) return;
        again->GetPanelAsync<MailInfoPanel>(MailInfoPanel::Name, [mail, owner = panel->Self()](MailInfoPanel* info) {
            MailPanel* shown = owner.Get();
            if (!info || !shown) return;
            if (eng::GameObject* anchor = shown->InfoAnchor.Get()) info->gameObject().SetParent(anchor, false);
            info->SetData(mail);
        });
    });
}

void MailPanel::OnGetAll() {
    MailManager* manager = Manager<MailManager>();
    if (!manager) return;
    // One unreceived mail is enough to send the request; null entries do not count.
    const bool waiting = std::any_of(manager->Mails.begin(), manager->Mails.end(),
                                     [](const auto& mail) { return mail && !mail->Received; });
    if (!waiting) return;
    // Show and Hide must name the same flag. The answer takes the overlay down first, whether it
    // succeeded or not.
    ConnectionUI::Show(ReceiveAllFlag);
    manager->ReceiveAllMail([refresh = Bind(&MailPanel::Refresh)](std::optional<MailManager::ItemList> items,
                                                                  std::optional<MailManager::ItemList> roles) {
        ConnectionUI::Hide(ReceiveAllFlag);
        refresh();
        // A failed answer has no item list and so opens no popup, though the list and the lobby
        // mark are still refreshed.
        if (items) MailRewardShow::Show(*items, roles.value_or(MailManager::ItemList{}));
        RefreshLobbyMailRemind();
    });
    RefreshLobbyMailRemind();
    // Hidden without waiting for the answer. A later redraw shows them again if it draws a row
    // with items while some mail is still unreceived.
    SetShown(GetAllMail, false);
    SetShown(GetOneMail, false);
}

void MailPanel::DisplayItem(eng::GameObject& cell, int index) {
    MailManager* manager = Manager<MailManager>();
    if (!manager || index < 0 || index >= static_cast<int>(manager->Mails.size())) return;
    // Has to come before SetData, whose Refresh reads the flag and clears it. It looks at the
    // whole mailbox for each cell: with Received true, false, true it is set for all three rows,
    // so a received row drawn last does not hide the receive objects.
    MailItem::HasNotRecivedMail = std::any_of(manager->Mails.begin(), manager->Mails.end(),
                                              [](const auto& mail) { return mail && !mail->Received; });
    MailItem* row = cell.GetComponent<MailItem>();
    if (!row) return;
    // A recycled cell comes back for many indexes but is held once: 50 mails scrolled through 8
    // cells leave 8 references.
    if (std::find_if(_MailItems.begin(), _MailItems.end(), [&](const auto& held) { return held.Get() == row; }) ==
        _MailItems.end())
        _MailItems.emplace_back(row);
    row->SetData(manager->Mails[static_cast<std::size_t>(index)]);
    AssetBundleControl::ResetFont(&cell);
}

// RefreshTime is declared outside the field list macro, so it is named here on its own.
ENG_RECORD_DEFINE(MailPanel, ENG_FIELD(RefreshTime), ENG_LISTED_FIELDS(GC_MAIL_PANEL_FIELDS))

} // namespace Game
