#pragma once

#include <memory>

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
    // Opens the store on that activity's shop.
    void SetActivityStoreSelect(std::shared_ptr<ActivityStaticData> inActivity) {
        SelectActivity = std::move(inActivity);
    }

    void OnEnable() override { OnShowRefresh(); }
};
ENG_RECORD(StoreUIControl, ENG_FIELD(IsDynamicStore))
ENG_REGISTER_COMPONENT(StoreUIControl)

} // namespace Game
