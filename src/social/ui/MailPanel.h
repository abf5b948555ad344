#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class MailData;
class MailItem;

// The mail panel: the mailbox as rows (MailItem), its count against MaxMails, the receive-all button and the
// detail panel (MailInfoPanel) placed under InfoAnchor. The top bar's mail button opens it by Name. The mailbox is
// asked again at most once every ThrottleSeconds of scaled engine time per panel; in between the held list shows.
class MailPanel final : public Panel<MailPanel> {
public:
    static constexpr const char* Name = "UI/Mail/Mail";
    static constexpr float ThrottleSeconds = 40;
    // The count the mailbox is shown against (the server's cap).
    static constexpr int MaxMails = 50;
    // The overlay flag of receive-all.
    static constexpr const char* ReceiveAllFlag = "ReceiveAllMail";

#define GC_MAIL_PANEL_FIELDS(F)                                                                                        \
    F(eng::Ref<eng::ui::Text>, Count)                                                                                  \
    F(eng::Ref<eng::ui::Button>, GetAll)                                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, CellTemplate, InfoAnchor, GetAllMail, GetOneMail, GetAllGeted, GetOneGeted,           \
      MailInfoObject)
    ENG_DECLARE_FIELDS(GC_MAIL_PANEL_FIELDS)

    // Scaled engine time before which Show does not ask for the mailbox again.
    float RefreshTime = 0;

    // Redraws the list from the held mailbox.
    void Refresh();
    // Refresh, then, unless the throttle holds, the mailbox query with Refresh as its callback.
    void Show();
    // Shows the newest mail in the detail panel (nothing for an empty mailbox).
    static void OnMailInfo();
    // Places the detail panel under the mail panel's InfoAnchor and shows the mail in it.
    static void ShowMailInfo(std::shared_ptr<MailData> mail);
    // Receives every mail's items under the overlay; nothing when every mail is received.
    void OnGetAll();
    void Init();
    void DisplayItem(eng::GameObject& cell, int index);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    std::vector<eng::Ref<MailItem>> _MailItems;
};
ENG_RECORD_DECLARE(MailPanel)
ENG_REGISTER_COMPONENT(MailPanel)

} // namespace Game
