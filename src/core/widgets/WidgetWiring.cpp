/*
 * Fills the WidgetHooks callbacks with answers from the account, the drop tables and the item
 * controls, and registers the activity and lobby links as the ItemWidgetLinks service. The account
 * is not captured at install: each question walks from the existing GameControl down to the data
 * it needs. The hooks can therefore be set before a client or an account exists, and a scene check
 * simply answers false until then. The row hook alone builds on the hook that was there before it.
 */
#include "core/widgets/WidgetWiring.h"

#include <cstdint>
#include <memory>

#include "account/AccountData.h"
#include "account/AccountInfo.h"
#include "account/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/ActivityStaticData.h"
#include "activities/LimitedTimeActivityPanel.h"
#include "core/ClientServices.h"
#include "core/GameControl.h"
#include "core/widgets/WidgetHooks.h"
#include "engine/core/GameObject.h"
#include "guilds/PlayerPVETotalPoint.h"
#include "items/DropManagerStaticData.h"
#include "items/ItemData.h"
#include "items/ItemIconControl.h"
#include "items/ItemListUIControl.h"
#include "items/ItemWidgetLinks.h"
#include "items/ItemsRowControl.h"
#include "lobby/LobbyMainUIControl.h"

namespace Game {

namespace {

// Null while no GameControl exists or while it holds no account manager; callers have to check.
AccountManager* Account() {
    GameControl* client = GameControl::Existing();
    return client ? client->AccountManager.get() : nullptr;
}

AccountData* Data() {
    AccountManager* account = Account();
    return account ? account->AccountData.get() : nullptr;
}

// The item widgets' links to the activity pages and the lobby.
class ShippedItemWidgetLinks final : public ItemWidgetLinks {
public:
    // Rewards of a list inside a limited-time activity page: reached when their points are below the page's point
    // record (points activities) or the account's activity score (guild boss); none elsewhere.
    std::optional<bool> PointReached(const eng::GameObject& list, const ItemData& item) const override {
        const auto* page = list.GetComponentInParent<LimitedTimeActivityPanel>();
        // An empty optional says that point marks do not apply to this list, which differs from
        // false, a reward not reached yet.
        if (!page || !page->NowActivity) return std::nullopt;
        const std::string& type = page->NowActivity->Type;
        if (type == ActivityStaticData::ActivityPointType) {
            // The comparison is strict: with a record count of 100, a reward at 99 points is
            // reached and one at 100 is not. A page without a record answers false, not none.
            return page->PointItemData && item.Point < page->PointItemData->Count;
        }
        if (type == ActivityStaticData::GuildBossType) {
            AccountManager* account = Account();
            const auto* activities = account ? account->ActivityManager.get() : nullptr;
            // A gap anywhere in this chain gives a score of 0, so rewards of 0 or more points then
            // read as not reached.
            const auto* total = activities ? activities->PlayerPVETotalPoint.get() : nullptr;
            // The total is compared as a 32-bit number, as the page shows it.
            const auto score = static_cast<std::int32_t>(total ? total->Score : 0);
            return item.Point < score;
        }
        return std::nullopt;
    }
    std::vector<std::string> CardColorIcons() const override {
        const LobbyMainUIControl* lobby = LobbyMainUIControl::Instance();
        return lobby ? lobby->CardColorIcon : std::vector<std::string>();
    }
};

} // namespace

void InstallWidgetHooks(ClientServices& services) {
    WidgetHooks& hooks = WidgetHooks::Current();
    hooks.CheckScenePass = [](const std::string& sceneId) {
        const AccountData* data = Data();
        return data != nullptr && data->CheckScenePass(sceneId);
    };
    hooks.ShowItemDrops = [](const std::string& dropIds, const std::string& versionInfo) {
        std::map<std::string, int> items;
        for (const auto& [id, count] : DropManagerStaticData::GetShowItemDrops(dropIds, versionInfo)) {
            // emplace leaves an entry that is already there, so if an id came twice the first
            // count would stay.
            items.emplace(id, count);
        }
        return items;
    };
    // The capture copies the present hook before the assignment replaces it, so cells without an
    // ItemsRowControl still reach the earlier behaviour. Installing again would wrap this lambda
    // in another one.
    hooks.RowItemIcons = [previous = hooks.RowItemIcons](eng::GameObject& rowCell) {
        auto* row = rowCell.GetComponent<ItemsRowControl>();
        if (!row) return previous ? previous(rowCell) : std::vector<eng::GameObject*>();
        std::vector<eng::GameObject*> icons;
        for (const auto& icon : row->ItemIconControls()) {
            // Empty slots are left out, so an icon's index in the result can be lower than its
            // index in the row.
            if (icon) icons.push_back(&icon->gameObject());
        }
        return icons;
    };
    hooks.BindItemIcon = [](eng::GameObject& iconObject, const std::shared_ptr<ItemData>& item) {
        if (auto* icon = iconObject.GetComponent<ItemIconControl>()) icon->SetItemData(item);
    };
    hooks.SetItemList = [](eng::GameObject& listObject, const std::map<std::string, int>& items) {
        if (auto* list = listObject.GetComponent<ItemListUIControl>()) list->SetItems(items);
    };
    services.Set<ItemWidgetLinks>(std::make_shared<ShippedItemWidgetLinks>());
}

} // namespace Game
