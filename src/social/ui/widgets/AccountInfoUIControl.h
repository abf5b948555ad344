#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountInfo;

// Draws a full account summary (guild members, join requests, the account choice): name, level, the last-login
// text, head picture and frame. Missing controls are skipped; texts without a font get the default one.
class AccountInfoUIControl : public eng::Component {
public:
#define GC_ACCOUNT_INFO_UI_CONTROL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, Name, LastLoginTime, Level)                                                             \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)
    ENG_DECLARE_FIELDS(GC_ACCOUNT_INFO_UI_CONTROL_FIELDS)

    const std::shared_ptr<Game::AccountInfo>& AccountInfo() const {
        return _AccountInfo;
    }
    // Shows the summary (none: nothing is drawn) and keeps it.
    void SetAccountInfo(std::shared_ptr<Game::AccountInfo> inInfo);

    std::string_view TypeName() const override {
        return "AccountInfoUIControl";
    }
    bool WantsUpdate() const override {
        return false;
    }

private:
    std::shared_ptr<Game::AccountInfo> _AccountInfo;
};
ENG_RECORD_DECLARE(AccountInfoUIControl)
ENG_REGISTER_COMPONENT(AccountInfoUIControl)

} // namespace Game
