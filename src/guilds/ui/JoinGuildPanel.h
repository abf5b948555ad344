#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/ui/InputField.h"

namespace Game {

class GuildData;
class GuildDataUIControl;
class JoinGruildRequestUI;
class QueryAllGuildResult;
class WWWError;

// The guild panel's join list, for a player without a guild: a paged list of guilds to ask to join, the player's
// own open requests with a withdraw each, a name search over either list and a reload with a cool-down. At most
// GuildManager::MaxJoinRequest requests may be open; an eleventh is refused before it is sent.
class JoinGuildPanel final : public Panel<JoinGuildPanel> {
public:
    enum class State { Guilds = 0, Requests = 1 };
    // Seconds of unscaled time between reloads.
    static constexpr float _QueryTime = 1.5f;

#define GC_JOIN_GUILD_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::GameObject>, GuildButton, RequestButton, SearchButton, SearchCancelButton, ReloadButton,           \
      JoinGruildRequestUI)                                                                                             \
    F(eng::Ref<eng::ui::RecyclingList>, GuildList)                                                                     \
    F(eng::Ref<eng::ui::Text>, TitleText)                                                                              \
    F(eng::Ref<eng::ui::InputField>, SearchName)
    ENG_DECLARE_FIELDS(GC_JOIN_GUILD_PANEL_FIELDS)

    State _NowState = State::Guilds;
    // The guilds shown (a copy).
    std::vector<std::shared_ptr<Game::GuildData>> GuildDataList;
    double _LastUpdateTime = 0.0;
    // The paging position sent with the guild-list query.
    int Step = 0;

    // The held guild-list result; null before the first page.
    static std::shared_ptr<Game::QueryAllGuildResult> QueryAllGuildResult();

    void OnEnable() override;

    void DisplayItem(eng::GameObject& inRow, int index);
    void QueryData();
    void RefreshGuildDatas(const std::vector<std::shared_ptr<Game::GuildData>>& inGuilds);
    void RefreshButton();
    void OnReload();
    void OnJoin(Game::GuildDataUIControl& inRow);
    void OnCancel(Game::GuildDataUIControl& inRow);
    void OnJoinRow(Game::JoinGruildRequestUI& inRow);
    void OnCancelRow(Game::JoinGruildRequestUI& inRow);
    void OnRequestList();
    void OnGuildList();
    void OnSearchName();
    void OnSerachCancel();

protected:
    void OnAwake() override;

private:
    // The held list of the current state.
    std::vector<std::shared_ptr<Game::GuildData>> HeldList() const;
    void ShowHeld();
    void OnQueried(std::shared_ptr<WWWError> error, std::shared_ptr<Game::QueryAllGuildResult> result);
    void OnJoined(std::shared_ptr<WWWError> error);
    void OnSearched(std::shared_ptr<WWWError> error, std::shared_ptr<Game::QueryAllGuildResult> result);
};
ENG_RECORD_DECLARE(JoinGuildPanel)
ENG_REGISTER_COMPONENT(JoinGuildPanel)

} // namespace Game
