#include "core/client/WidgetWiring.h"

#include <cstdint>
#include <memory>

#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/core/GameObject.h"
#include "guilds/data/PlayerPVETotalPoint.h"
#include "items/ItemWidgetLinks.h"
#include "items/data/ItemData.h"

namespace Game {

namespace {

AccountManager* CurrentAccountManager() {
    GameControl* client = GameControl::Existing();
    return client ? client->AccountManager.get() : nullptr;
}

// The item widgets' links to the activity pages and the lobby.
class ShippedItemWidgetLinks final : public ItemWidgetLinks {
public:
    // Rewards of a list inside a limited-time activity page: reached when their points are below the page's point
    // record (points activities) or the account's activity score (guild boss); none elsewhere.
    std::optional<bool> PointReached(const eng::GameObject& list, const ItemData& item) const override {
        const auto* page = list.GetComponentInParent<LimitedTimeActivityPanel>();
        if (!page || !page->NowActivity) return std::nullopt;
        const std::string& type = page->NowActivity->Type;
        if (type == ActivityStaticData::ActivityPointType) {
            return page->PointItemData && item.Point < page->PointItemData->Count;
        }
        if (type == ActivityStaticData::GuildBossType) {
            AccountManager* account = CurrentAccountManager();
            const auto* activities = account ? account->ActivityManager.get() : nullptr;
            const auto* total = activities ? activities->PlayerPVETotalPoint.get() : nullptr;
            // The total is compared as a 32-bit number, as the page shows it.
            const auto score = static_cast<std::int32_t>(total ? total->Score : 0);
            return item.Point < score;
        }
        return std::nullopt;
    }
    std::vector<std::string> CardColorIcons() const override {
        return ClientServices::Current().Get<LobbyLinks>().CardColorIcons();
    }
};

} // namespace

void InstallItemWidgetLinks(ClientServices& services) {
    services.Set<ItemWidgetLinks>(std::make_shared<ShippedItemWidgetLinks>());
}

} // namespace Game
