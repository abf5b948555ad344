/*
 * Answers the social questions of other code by finding the matching manager on the given account
 * and forwarding to it. The object holds no state, so one shared instance serves any account. An
 * account without the needed manager gets a neutral answer: nothing sent, a count of 0, or false.
 */
#include "social/SocialManagerLinks.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "social/AccountSubInfoUI.h"
#include "social/ChatManager.h"
#include "social/FriendManager.h"
#include "social/data/GameFriendData.h"

namespace Game {

void SocialManagerLinks::Install(ClientServices& services) {
    services.Set<SocialLinks>(std::make_shared<SocialManagerLinks>());
}

void SocialManagerLinks::SendGuildLine(AccountManager& account, const std::string& text) {
    // Without a chat manager the line is dropped silently. The empty callback ignores the outcome
    // of the send, so the caller does not learn of a failure.
    if (ChatManager* chat = account.Find<ChatManager>())
        chat->SendMsg(text, ChatManager::Channel::Guild, Languages::COMPLEX, [](auto&&...) {});
}

int SocialManagerLinks::FriendsGiftedOn(AccountManager& account, std::int64_t day) {
    const FriendManager* friends = account.Find<FriendManager>();
    int count = 0;
    if (friends && friends->GameFriendData)
        for (const auto& gameFriend : friends->GameFriendData->Friends)
            if (gameFriend && TimeHelper::GetDays(gameFriend->LastGift) == day) ++count;
    return count;
}

bool SocialManagerLinks::IsFriend(AccountManager& account, const std::string& accountId) {
    const FriendManager* friends = account.Find<FriendManager>();
    return friends && friends->IsFriend(accountId);
}

void SocialManagerLinks::SetHeadIcon(const std::string& headPic, const std::string& headFrame, eng::ui::Image* head,
                                     eng::ui::Image* frame) {
    AccountSubInfoUI::SetHeadIcon(headPic, headFrame, head, frame);
}

} // namespace Game
