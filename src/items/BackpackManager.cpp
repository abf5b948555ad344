/*
 * Requests a bag expansion and works out the price of the next one. AddBagSize hands
 * ApplyAddBagSize to the request as the model change, and the caller's callback gets neither error
 * nor reply. AddBagCostGold is static and reads only the public variables, so it can be asked
 * without an account.
 */
#include "items/BackpackManager.h"

#include <charconv>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "content/PublicVariableStaticData.h"
#include "engine/base/Log.h"

namespace Game {

void BackpackManager::AddBagSize(std::function<void()> callback) {
    Account.SendRequest<AccountInfo>(
        "AccountHandler.AddBagSize", EmptyRequest{}, [this](AccountInfo& info) { ApplyAddBagSize(info); },
        [callback = std::move(callback)](std::shared_ptr<WWWError>, std::shared_ptr<AccountInfo>) {
            if (callback) callback();
        });
}

void BackpackManager::ApplyAddBagSize(const AccountInfo& info) {
    Account.ReplaceAccountInfo(std::make_shared<AccountInfo>(info));
}

int BackpackManager::AddBagCostGold(int addBagCount) {
    const int step = PublicVariableStaticData::AddBagSize();
    const std::string prices = PublicVariableStaticData::AddBagSizeGold();
    // The parts are views into prices, so that string must stay alive and unchanged until the
    // price is parsed.
    std::vector<std::string_view> parts;
    std::string_view rest = prices;
    while (true) {
        const auto dash = rest.find('-');
        parts.push_back(rest.substr(0, dash));
        if (dash == std::string_view::npos) break;
        rest.remove_prefix(dash + 1);
    }
    // With a step of 5 and prices "10-20-30", 0 to 4 slots bought give index 0 and price 10, 10
    // slots give index 2 and price 30, and 15 slots give index 3, past the end, so -1.
    const int index = step == 0 ? 0 : addBagCount / step;
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return -1;
    int price = 0;
    const auto part = parts[static_cast<std::size_t>(index)];
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), price);
    // The whole part must be a number: "20x", or nothing between two dashes, gives -1 and not a
    // partial price.
    if (ec != std::errc() || end != part.data() + part.size()) {
        eng::log::Warning("BackpackManager: bag price '{}' of \"AddBagSizeGold\" is not a number; no expansion", part);
        return -1;
    }
    return price;
}

} // namespace Game
