/*
 * Draws one mailbox row and handles the presses on it. SetData stores the mail, and Refresh turns
 * it into texts, an icon and marks; for a mail with items it also switches objects of the live
 * MailPanel according to the shared flag HasNotRecivedMail. MailPanel::DisplayItem sets that flag
 * just before SetData and Refresh clears it when done, so the two belong together. A press opens
 * the mail through MailPanel, and a delete goes through MailManager.
 */
#include "social/ui/MailItem.h"

#include <string>

#include "content/AssetBundleControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "social/MailManager.h"
#include "social/data/MailData.h"
#include "social/ui/MailInfoPanel.h"
#include "social/ui/MailPanel.h"

namespace Game {

// Shared by all rows, because it tells about the whole mailbox and not about the row's own mail.
bool MailItem::HasNotRecivedMail = false;

namespace {

void ShowMailObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.Get()) target->SetActive(shown);
}

} // namespace

void MailItem::Awake() {
    // Binding comes first, since DelButton is tested and used below.
    eng::BindByPath(*this);
    if (gameObject().GetComponent<eng::ui::Button>()) eng::ui::Listen(&gameObject(), *this, &MailItem::OnOpenMailInfo);
    if (DelButton) eng::ui::Listen(DelButton, *this, &MailItem::OnDel);
}

void MailItem::SetData(std::shared_ptr<MailData> mail) {
    _MailData = std::move(mail);
    Refresh();
}

void MailItem::Refresh() {
    if (!_MailData) return;
    const MailData& mail = *_MailData;
    const auto items = mail.GetItems();
    ItemIconControl* icon = ItemIcon.Get();
    if (!items.empty()) {
        if (MailPanel* panel = MailPanel::Live()) {
            ShowMailObject(panel->GetAllMail, HasNotRecivedMail);
            ShowMailObject(panel->GetOneMail, HasNotRecivedMail);
            // Hidden only while some mail waits; otherwise its state is left alone.
            if (HasNotRecivedMail) ShowMailObject(panel->GetAllGeted, false);
        }
        // Only the first item is drawn: a mail with three items shows the icon and count of the
        // first.
        const auto& [itemId, count] = items.front();
        if (icon) {
            auto first = std::make_shared<ItemData>(ItemStaticData::GetStaticData(itemId), count, 0);
            first->Count = count;
            icon->SetItemData(std::move(first));
            icon->RefreshCount();
            icon->ShowHideItemCount(true);
        }
    } else if (icon) {
        // A reused row may still show an item, so the old data and count go before the
        // announcement picture is put in; the colour frame and the remind mark are switched off
        // with them.
        icon->SetItemData(nullptr);
        icon->ShowHideItemCount(false);
        ItemIconControl::GetIconSrpite(std::string(ItemStaticData::IconPath) + AnnounceIcon, icon->Icon.Get());
        if (eng::ui::Image* frame = icon->ColorFrame.Get()) frame->gameObject().SetActive(false);
        if (eng::ui::Image* remind = icon->Remind.Get()) remind->gameObject().SetActive(false);
    }
    if (Topic) Topic->text = mail.Title();
    if (From) From->text = mail.From();
    // Year, month and day, so 5 March 2024 reads 2024/03/05.
    if (Date) Date->text = mail.CreateTime.ToString(DateFormat);
    // The row offers deletion only once the mail is received, so a mail cannot be deleted from
    // here with its items still waiting.
    if (DelButton) DelButton->gameObject().SetActive(mail.Received);
    ShowMailObject(IconGeted, mail.Received);
    // Used up by this row; DisplayItem works it out anew for the next one.
    HasNotRecivedMail = false;
    AssetBundleControl::ResetFont(&gameObject());
}

void MailItem::OnOpenMailInfo() {
    if (_MailData) MailPanel::ShowMailInfo(_MailData);
}

void MailItem::OnDel() {
    MailManager* manager = Manager<MailManager>();
    if (!_MailData || !manager) return;
    // The answer holds the mail and not the row, because the row may show another mail or be gone
    // when it arrives.
    const auto mail = _MailData;
    manager->DelMail(mail, MailManager::Delete::Player, [mail](bool ok) {
        if (!ok) return;
        mail->theDeleter = MailManager::Delete::Player;
        // The cast gives null for a panel that is absent or of another type, and then nothing is
        // hidden.
        if (CanvasControl* canvas = CanvasControl::Instance())
            if (auto* info = dynamic_cast<MailInfoPanel*>(canvas->FindPanel(MailInfoPanel::Name))) info->Hide();
        if (MailPanel* panel = MailPanel::Live()) panel->Refresh();
    });
}

ENG_RECORD_DEFINE(MailItem, ENG_LISTED_FIELDS(GC_MAIL_ITEM_FIELDS))

} // namespace Game
