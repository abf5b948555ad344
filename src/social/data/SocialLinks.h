#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::ui {
class Image;
}

namespace Game {

class AccountManager;

// What the other folders ask of the social managers and widgets: a line into the account's guild chat, the game
// friends gifted on a day, whether an account is a game friend, and a player's head picture and frame shown in two
// images. A call on a model without
// the manager does nothing (and answers none). A client service (ClientServices); InstallSocial installs the
// social managers' answer. Main thread only.
class SocialLinks {
public:
    static constexpr std::string_view ServiceName = "SocialLinks";
    class Default;

    virtual ~SocialLinks() = default;

    // Sends a line to the account's guild chat; its reply is not read.
    virtual void SendGuildLine(AccountManager& account, const std::string& text) = 0;
    // How many of the held game friends were last gifted on that day (TimeHelper::GetDays).
    virtual int FriendsGiftedOn(AccountManager& account, std::int64_t day) = 0;
    // Whether the account of that id is among the held game friends.
    virtual bool IsFriend(AccountManager& account, const std::string& accountId) = 0;
    // The head picture and frame of those ids into the images (either may be null); an unknown picture shows the
    // default head, the picture loads later.
    virtual void SetHeadIcon(const std::string& headPic, const std::string& headFrame, eng::ui::Image* head,
                             eng::ui::Image* frame) = 0;
};

// No social folder: nothing is sent, no friends were gifted, nobody is a friend, the images are left as they are.
class SocialLinks::Default final : public SocialLinks {
public:
    void SendGuildLine(AccountManager&, const std::string&) override {}
    int FriendsGiftedOn(AccountManager&, std::int64_t) override { return 0; }
    bool IsFriend(AccountManager&, const std::string&) override { return false; }
    void SetHeadIcon(const std::string&, const std::string&, eng::ui::Image*, eng::ui::Image*) override {}
};

} // namespace Game
