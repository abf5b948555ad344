#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"

namespace Game {

class GuildData;
class IconAsyncControl;
class WWWError;

// The guild summary widget: name, description, announcement, leader, points, level and icon of one guild, the
// description and announcement editors (banned words masked as typed) with their save, and the level-up. The
// info tab, the member page's head and every row of the guild list use it; every control but the name is
// optional. The icon's sprites load with the latest request for an image winning.
class GuildDataUIControl final : public Panel<GuildDataUIControl> {
public:
    // Seconds of play time before a second save is accepted.
    static constexpr float SaveInterval = 4.0f;

#define GC_GUILD_DATA_UI_CONTROL_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Text>, Name, Descrition, LeaderName, Point, Level)                                             \
    F(eng::Ref<eng::ui::Image>, GuildIcon, GuildIcon_Frame, GuildIcon_Color)                                           \
    F(eng::Ref<eng::ui::InputField>, DescritionInput, AnnounceInput)                                                   \
    F(eng::Ref<eng::GameObject>, AnnounceInputameObject, ChangeAnnounceButton, ChangeIconButton, LevelUPButton)
    ENG_DECLARE_FIELDS(GC_GUILD_DATA_UI_CONTROL_FIELDS)

    // Set by the widget's owner; run after a successful level-up.
    std::function<void()> onLevelUp;
    // Play-time clock value before which a save is refused.
    double LastUpdateTime = 0.0;

    const std::shared_ptr<Game::GuildData>& GuildData() const {
        return _GuildData;
    }
    // Keeps the record and, when it is not null, shows it.
    void SetGuildData(std::shared_ptr<Game::GuildData> inGuildData);

    // Saves the description and announcement into the shown record and sends it (at most once per SaveInterval).
    void OnUpdateInfo();
    void OnInputDescritonChange(const std::string& inText);
    void OnInputAnnounceChange(const std::string& inText);
    // Asks, then levels the guild up; a guild at its last level (or of a level without a table row) is told so.
    void OnLevelUp();
    void SendLevelUp();
    void OnLeveledUp(std::shared_ptr<WWWError> error, std::shared_ptr<Game::GuildData> guild);

protected:
    void OnAwake() override;

private:
    void Fill(const Game::GuildData& inGuild);

    std::shared_ptr<Game::GuildData> _GuildData;
    std::shared_ptr<IconAsyncControl> _IconGuard;
};
ENG_RECORD_DECLARE(GuildDataUIControl)
ENG_REGISTER_COMPONENT(GuildDataUIControl)

} // namespace Game
