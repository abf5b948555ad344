#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountSubInfo;

// Draws another player's summary: name, fight value, level, guild name, head picture and frame, and the last-login
// text. Any control may be missing from the template; a missing one is skipped.
class AccountSubInfoUI : public eng::Component {
public:
    // The head sprite shown when no picture can be had and no lobby names one.
    static constexpr const char* FallbackHeadSprite = "UI/Head/Default";

#define GC_ACCOUNT_SUB_INFO_UI_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::Text>, Name, FightValue, LastLoginTime, Level, GuildName)                                      \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)
    ENG_DECLARE_FIELDS(GC_ACCOUNT_SUB_INFO_UI_FIELDS)

    // Draws a head picture and frame; either image may be null. The head image is cleared at once, then shows
    // the picture of the id (the table's first row for an unknown or empty id) once it has loaded, or the default
    // head sprite when the load gives nothing or the table is empty; of two loads for one image only the later
    // request is shown. The frame image shows the frame of the id (frame "1" for an empty id); for an id without
    // a row it keeps what it showed.
    static void SetHeadIcon(const std::string& inHeadName, const std::string& inFrameName, eng::ui::Image* inHead,
                            eng::ui::Image* inFrame);
    // Drops the head picture on its way to the image, for a caller that draws another picture there.
    static void CancelHeadIcon(const eng::ui::Image* inHead);
    // The default head sprite: the lobby's, else FallbackHeadSprite.
    static std::string DefaultHeadSprite();

    const std::shared_ptr<Game::AccountSubInfo>& AccountInfo() const {
        return _AccountInfo;
    }
    // Shows the summary (none: nothing is drawn) and keeps it.
    void SetAccountInfo(std::shared_ptr<Game::AccountSubInfo> inInfo);

    std::string_view TypeName() const override {
        return "AccountSubInfoUI";
    }
    bool WantsUpdate() const override {
        return false;
    }

private:
    std::shared_ptr<Game::AccountSubInfo> _AccountInfo;
};
ENG_RECORD_DECLARE(AccountSubInfoUI)
ENG_REGISTER_COMPONENT(AccountSubInfoUI)

} // namespace Game
