#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// The mail panel. The thin form the top bar's mail button opens: its list, query and information land with the
// mail.
class MailPanel final : public Panel<MailPanel> {
public:
    static constexpr const char* Name = "UI/Mail/MailPanel";

    // Redraws the list.
    void Refresh() {}
    // Refreshes and re-queries the mail.
    void Show() {}
    // Opens the mail information.
    void OnMailInfo() {}
};
ENG_RECORD(MailPanel)
ENG_REGISTER_HEADER_COMPONENT(MailPanel)

} // namespace Game
