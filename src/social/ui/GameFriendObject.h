#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class GameFriendData;

// One row of the in-game friend list: the player's summary and the buttons of the tab's layout. The gift cover
// shows over a friend gifted today. A tap on the row opens the player's card.
class GameFriendObject final : public Panel<GameFriendObject> {
public:
    enum class ELayout { FriendList, AskList, BlackList, AddFriendList };

#define GC_GAME_FRIEND_OBJECT_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)                                                                    \
    F(eng::Ref<eng::ui::Text>, Name, GuildName, LastLogin, FightValue, DeleteButtonText, RejectButtonText,             \
      AgreeButtonText, GiftButtonText, RemoveButtonText, AddButtonText)                                                \
    F(eng::Ref<eng::ui::Button>, DeleteButton, RejectButton, AgreeButton, GiftButton, RemoveButton, AddButton,         \
      RowButton)                                                                                                       \
    F(eng::Ref<eng::GameObject>, GiftHide)                                                                             \
    /* Set by the template; the row opens the card on a tap either way. */                                             \
    F(bool, IsShowPlayerCard)
    ENG_DECLARE_FIELDS(GC_GAME_FRIEND_OBJECT_FIELDS)

    using DataCallback = std::function<void(std::shared_ptr<Game::GameFriendData>)>;
    using IdCallback = std::function<void(const std::string&)>;
    DataCallback onDeleteFriend, onAddFriend;
    IdCallback onSendGift, onAgreeAsk, onRejectAsk, onRemoveBlack;

    const std::shared_ptr<Game::GameFriendData>& FriendData() const {
        return _FriendData;
    }
    // Shows the player: name, guild, the level in the FightValue text, the last-login text, head picture and frame.
    void SetFriendData(std::shared_ptr<Game::GameFriendData> inData);

    void IsFriendList() {
        SetLayout(ELayout::FriendList);
    }
    void IsAskList() {
        SetLayout(ELayout::AskList);
    }
    void IsBlackList() {
        SetLayout(ELayout::BlackList);
    }
    void IsAddFriendList() {
        SetLayout(ELayout::AddFriendList);
    }
    void SetLayout(ELayout inLayout);

    void OnDeleteFriend();
    void OnSendGift();
    void OnAgreeAsk();
    void OnRejectAsk();
    void OnRemoveBlack();
    void OnAddFriend();
    // Opens the player card of the row's name.
    void OnClick();

protected:
    void OnAwake() override;

private:
    void PassData(const DataCallback& callback) const;
    void PassId(const IdCallback& callback) const;

    std::shared_ptr<Game::GameFriendData> _FriendData;
};
ENG_RECORD_DECLARE(GameFriendObject)
ENG_REGISTER_COMPONENT(GameFriendObject)

} // namespace Game
