#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/assets/ObjectPool.h"
#include "engine/routine/Routine.h"
#include "shops/data/NewStoreStaticData.h"

namespace Game {

class AccountData;
class ActivityStaticData;

// The activity shop page of the store screen (the guild shop for the guild-boss activity): the store rows of the
// activity's type whose feature switches are on, one product cell each (cells are kept and reused across
// rebuilds), the owned counts of the activity's currencies, the manual reset with its next cost, and a countdown
// to the next daily reset. The cells are shops' product cells, filled through ShopLinks.
class GuildShopPanel final : public Panel<GuildShopPanel> {
public:
    static constexpr const char* Name = "UI/Store/GuildShopPanel";
    // The pool of DKPItems that the currency icons come from.
    static constexpr const char* DKPItemIconsPool = "DKPItemIcons";

#define GC_GUILD_SHOP_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ObjectPool>, DKPItems)                                                                             \
    F(eng::Ref<eng::GameObject>, ResetButton)                                                                          \
    F(eng::Ref<eng::ui::Text>, ResetCostText, ResetTimeText)                                                           \
    F(eng::Ref<eng::GameObject>, StoreProductItem)
    ENG_DECLARE_FIELDS(GC_GUILD_SHOP_PANEL_FIELDS)

    std::vector<std::string> DKPItemIDList;
    NewStoreStaticData::EStoreType ShopDropType = NewStoreStaticData::EStoreType::KingBattleShop;
    // The product cells' objects on show, and those kept for reuse.
    std::vector<eng::Ref<eng::GameObject>> ProductUIList;
    std::vector<eng::Ref<eng::GameObject>> CacheList;

    // Takes the activity's store type (of its first store row) and currencies; an activity without store rows is
    // logged ("ShopType is null") and changes nothing.
    void SetData(const std::shared_ptr<ActivityStaticData>& inActivity);
    void Show();
    void RefreshItemCount();
    void OnBuyEnd() {
        RefreshItemCount();
    }
    void OnResetShop();
    // Resets the shop's drops (asked first); the overlay shows while the request is out.
    void ResetShop(int type);
    void OnShopReset(bool ok);
    // The first reuse cell, taken out of the cache; null when the cache is empty.
    eng::GameObject* GetItemByCache();

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    static eng::Routine CountDown(eng::Ref<GuildShopPanel> page);

    eng::RoutineHandle countDown_;
};
ENG_RECORD_DECLARE(GuildShopPanel)
ENG_REGISTER_COMPONENT(GuildShopPanel)

} // namespace Game
