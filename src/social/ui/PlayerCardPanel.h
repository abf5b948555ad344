#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountSubInfoUI;
class PlayerCard;
class RoleSettingItem;

// Another player's card on the top canvas: the summary, as many of the player's roles as the template has role
// rows, a friend-request button and a join-guild button. Opened by name from friend, chat, leaderboard and guild
// rows.
class PlayerCardPanel final : public Panel<PlayerCardPanel> {
public:
    static constexpr const char* Name = "UI/Chat/PlayerCardPanel";
    // The connecting overlay's flag while the card is asked for.
    static constexpr const char* ConnectionFlag = "PlayerCardPanel";

#define GC_PLAYER_CARD_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<Game::AccountSubInfoUI>, AccountSubInfoUI)                                                              \
    F(eng::Ref<eng::ui::Button>, FriendButton, GuildButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_PLAYER_CARD_PANEL_FIELDS)
    // The role rows, in order; their number is the template's.
    std::vector<eng::Ref<Game::RoleSettingItem>> RoleUIs;

    using Callback = std::function<void(PlayerCardPanel&)>;
    // Asks for the card of the player's name behind the connecting overlay; on success opens the panel, shows the
    // card and hands the panel to the callback (may be empty). A failed request only hides the overlay.
    static void ShowPanel(const std::string& inPlayerCardID, Callback inCallback,
                          const std::optional<std::string>& inDBID = std::nullopt);
    // The same showing the given role ids' roles.
    static void ShowPanel(const std::string& inPlayerCardID, const std::optional<std::vector<std::string>>& inRoles,
                          Callback inCallback, const std::optional<std::string>& inDBID = std::nullopt);

    const std::shared_ptr<Game::PlayerCard>& PlayerCard() const {
        return _PlayerCard;
    }
    // Shows the card: the summary, then role i in row i (as an own role) or the row empty.
    void SetPlayerCard(std::shared_ptr<Game::PlayerCard> inCard);

    // Asks the shown player to be friends; a box tells how it went.
    void SendFriendRequest();
    // Outside a guild: asks to join the shown player's guild (a toast tells how it went). In a guild: a box says
    // why not, and nothing is sent.
    void OnJoinGuild();

protected:
    void OnAwake() override;

private:
    std::shared_ptr<Game::PlayerCard> _PlayerCard;
};
ENG_RECORD_DECLARE(PlayerCardPanel)
ENG_REGISTER_COMPONENT(PlayerCardPanel)

} // namespace Game
