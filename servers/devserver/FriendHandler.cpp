#include "devserver/FriendHandler.h"

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// "FriendHandler.QueryGameFriends": one in-game friend, Fern (who also lends a helper); Gale, the other lender, is
// not a friend.
DevReply QueryGameFriends(const DevReader&, DevAccount&, DevStore&) {
    const ordered_json fern = {{"Info", {{"AID", "200001"}, {"Name", "Fern"}, {"Level", 12}}}};
    return DevReply::Object({{"FriendCode", ""},
                             {"AskSetting", 0},
                             {"InviteCount", 0},
                             {"InviteRewards", ordered_json::array()},
                             {"Friends", ordered_json::array({fern})},
                             {"AskList", ordered_json::array()},
                             {"BlackList", ordered_json::array()}});
}

} // namespace

void FriendHandler::Register(DevRouteTable& table) {
    table.Add("FriendHandler.QueryGameFriends", WithAccount(&QueryGameFriends), DevLock::Account);
}

} // namespace devserver
