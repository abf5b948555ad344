#pragma once

#include "social/data/SocialLinks.h"

namespace Game {

class ClientServices;

// The social managers' and the head icon widget's answer to SocialLinks. Installed by InstallSocial.
class SocialManagerLinks final : public SocialLinks {
public:
    static void Install(ClientServices& services);

    void SendGuildLine(AccountManager& account, const std::string& text) override;
    int FriendsGiftedOn(AccountManager& account, std::int64_t day) override;
    bool IsFriend(AccountManager& account, const std::string& accountId) override;
    void SetHeadIcon(const std::string& headPic, const std::string& headFrame, eng::ui::Image* head,
                     eng::ui::Image* frame) override;
};

} // namespace Game
