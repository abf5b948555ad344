#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ActivityStaticData;

// The store panel. So far what the activity shops' openers set: the dynamic-store mark, the on-show refresh and the
// activity whose shop is selected; the shop lists land with the shops.
class StoreUIControl final : public Panel<StoreUIControl> {
public:
    static constexpr const char* Name = "UI/Store/StoreUIControl";

    // An activity store (opened from an activity's own shop button).
    bool IsDynamicStore = false;
    // The activity whose shop is selected; none: the default shop.
    std::shared_ptr<ActivityStaticData> SelectActivity;
    int RefreshCount = 0;

    // The on-show refresh (title, default panel, buttons).
    void OnShowRefresh() { ++RefreshCount; }
    // Builds the activity shops' buttons (with the shop lists).
    void ProcessActivityButton() {}
    // Whether the shop-tab selection mark shows.
    bool ShopSelectShown = true;
    // The activity whose shop button is marked as selected; none: no activity button.
    std::shared_ptr<ActivityStaticData> ToggledActivity;

    // Shows or hides the shop-tab selection mark.
    void OnShopSelect(bool show) { ShopSelectShown = show; }
    // Opens an activity's shop (its lists land with the shops).
    void OnActivityStore(std::shared_ptr<ActivityStaticData> inActivity) { SelectActivity = std::move(inActivity); }
    // Marks the activity's shop button as selected.
    void ResetToggle(std::shared_ptr<ActivityStaticData> inActivity) { ToggledActivity = std::move(inActivity); }
    // Opens the store on that activity's shop.
    void SetActivityStoreSelect(std::shared_ptr<ActivityStaticData> inActivity) {
        SelectActivity = std::move(inActivity);
    }

    // The store's box purchase (the treasure boxes buy through it): the show opens at the end of the frame, then
    // `onDone` runs; a missing product or a price the player cannot pay runs `onDone` at once.
    void OnBuyBoxItem(const std::string& inStoreID, bool IsOpenByStore, std::function<void()> onDone);

    void OnEnable() override { OnShowRefresh(); }
};
ENG_RECORD(StoreUIControl, ENG_FIELD(IsDynamicStore))
ENG_REGISTER_COMPONENT(StoreUIControl)

} // namespace Game
