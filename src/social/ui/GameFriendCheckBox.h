#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class GameFriendData;

// The box of a player found by friend code: the summary (here the fight value itself) and an add button.
class GameFriendCheckBox final : public Panel<GameFriendCheckBox> {
public:
#define GC_GAME_FRIEND_CHECK_BOX_FIELDS(F)                                                                             \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)                                                                    \
    F(eng::Ref<eng::ui::Text>, Name, GuildName, LastLogin, FightValue)                                                 \
    F(eng::Ref<eng::ui::Button>, AddButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_GAME_FRIEND_CHECK_BOX_FIELDS)

    std::function<void(std::shared_ptr<Game::GameFriendData>)> onAddFriend;

    const std::shared_ptr<Game::GameFriendData>& FriendData() const {
        return _FriendData;
    }
    void SetFriendData(std::shared_ptr<Game::GameFriendData> inData);
    // Passes the shown player to onAddFriend when both are set.
    void OnAddFriend();

protected:
    void OnAwake() override;

private:
    std::shared_ptr<Game::GameFriendData> _FriendData;
};
ENG_RECORD_DECLARE(GameFriendCheckBox)
ENG_REGISTER_COMPONENT(GameFriendCheckBox)

} // namespace Game
