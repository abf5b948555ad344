#pragma once

#include <memory>
#include <string>

#include "account/model/AccountManager.h"
#include "items/ItemManager.h"
#include "support/LocalServerSession.h"
#include "support/client/AccountServerTest.h"

namespace role_screen_test {

// Hands `count` of an item to the development server's known account and merges the reward on the client's account
// model; `waitFor` steps frames until its condition holds (false on a time-out). False when the reward failed.
template <class WaitFor>
bool GiveOnServer(Game::AccountManager& account, const std::string& itemId, int count, WaitFor waitFor) {
    using Json = nlohmann::ordered_json;
    bool called = false;
    std::shared_ptr<Game::CreateItemResult> result;
    account.Request("ItemRewardHandler.GiveReward",
                    Json{{"AID", devserver::DevStore::KnownAccountID},
                         {"Items", Json::array({{{"_StaticID", itemId}, {"Count", count}}})}},
                    [&](std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json> data) {
                        called = true;
                        if (!error && data) result = Game::JsonSerializer::Deserialize<Game::CreateItemResult>(*data);
                    });
    if (!waitFor([&] { return called; }) || !result) return false;
    account.ItemManager->ProcessCreateItemResult(*result);
    return waitFor([&] { return !account.ItemManager->IsRelogining(); });
}

} // namespace role_screen_test
