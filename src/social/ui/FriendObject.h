#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"
#include "social/data/LastLoginText.h"

namespace Game {

class FriendData;

// One row of the social-network friend list: rank, the friend's game account and social name, fight value, last
// login, head picture and frame, and the daily gift (its mark shows once the friend was gifted today; a friend
// without a game account has no gift button). Its last-login text is the one every screen shows for another
// player.
class FriendObject final : public Panel<FriendObject> {
public:
#define GC_FRIEND_OBJECT_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Text>, Rank, Name, LastLogin, FightValue)                                                      \
    F(eng::Ref<eng::ui::Image>, HeadPic, HeadFrame)                                                                    \
    F(eng::Ref<eng::GameObject>, Picture, Used)                                                                        \
    F(eng::Ref<eng::ui::Button>, GiftButton)
    ENG_DECLARE_FIELDS(GC_FRIEND_OBJECT_FIELDS)

    // The last-login text (social/data/LastLoginText.h).
    static std::string GetLastLoginString(eng::DateTime inLastLogin) {
        return LastLoginText(inLastLogin);
    }

    const std::shared_ptr<Game::FriendData>& FriendData() const {
        return _FriendData;
    }
    // Shows the friend; a friend without a game account shows "???" for fight value and login.
    void SetData(std::shared_ptr<Game::FriendData> inData);
    // Sends the daily gift to a friend with a game account not gifted today; the mark is set again on the answer.
    void OnSendEnergy();
    void OnSecretWord() {}

protected:
    void OnAwake() override;

private:
    void ShowUsed();

    std::shared_ptr<Game::FriendData> _FriendData;
};
ENG_RECORD_DECLARE(FriendObject)
ENG_REGISTER_COMPONENT(FriendObject)

} // namespace Game
