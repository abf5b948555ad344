#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemIconControl;
class MailData;

// One mailbox row of the mail panel: title, sender and date, the first item (or the announcement icon for a mail
// without items), the received mark and the delete button of a received mail. A press opens the mail in the
// detail panel.
class MailItem final : public eng::Component, public ModelAccess<MailItem> {
public:
    static constexpr bool BindsByPath = true;
    // The picture of a mail without items, under ItemStaticData::IconPath.
    static constexpr const char* AnnounceIcon = "EventIcon/UI12_Event_Icon_Announce";
    static constexpr const char* DateFormat = "yyyy/MM/dd";

#define GC_MAIL_ITEM_FIELDS(F)                                                                                         \
    F(eng::Ref<eng::ui::Text>, Topic, From, Date)                                                                      \
    F(eng::Ref<eng::ui::Button>, DelButton)                                                                            \
    F(eng::Ref<eng::GameObject>, IconGeted, IconAnchor)                                                                \
    F(eng::Ref<Game::ItemIconControl>, ItemIcon)
    ENG_DECLARE_FIELDS(GC_MAIL_ITEM_FIELDS)

    // Set while rows are drawn when some mail of the mailbox is not received yet.
    static bool HasNotRecivedMail;

    void SetData(std::shared_ptr<MailData> mail);
    void Refresh();
    void OnOpenMailInfo();
    // Deletes the mail on the server; on success the detail panel hides and the mail panel redraws.
    void OnDel();
    const std::shared_ptr<MailData>& Mail() const {
        return _MailData;
    }

    std::string_view TypeName() const override {
        return "MailItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;

private:
    std::shared_ptr<MailData> _MailData;
};
ENG_RECORD_DECLARE(MailItem)
ENG_REGISTER_COMPONENT(MailItem)

} // namespace Game
