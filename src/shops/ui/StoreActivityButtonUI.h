#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;

// One activity-shop button of the store: the shop's name and icon, a selection mark, and the action its click runs
// with the bound activity.
class StoreActivityButtonUI final : public Panel<StoreActivityButtonUI> {
public:
#define GC_STORE_ACTIVITY_BUTTON_UI_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::Text>, NameText)                                                                               \
    F(eng::Ref<eng::ui::Image>, IconImage)                                                                             \
    F(eng::Ref<eng::GameObject>, OnSelect)
    ENG_DECLARE_FIELDS(GC_STORE_ACTIVITY_BUTTON_UI_FIELDS)

    // Write the shop's name into NameText.
    bool IsResetName = true;

    // Binds the activity: its shop name, and its store icon once loaded (null binds nothing else).
    void SetActivityStaticData(std::shared_ptr<ActivityStaticData> inActivity);
    const std::shared_ptr<ActivityStaticData>& BoundActivity() const {
        return activity_;
    }
    // The click (a toggle: every change of its value) calls the action with the bound activity; earlier listeners
    // are dropped.
    void SetOnClick(std::function<void(std::shared_ptr<ActivityStaticData>)> inAction);

private:
    std::shared_ptr<ActivityStaticData> activity_;
};
ENG_RECORD_DECLARE(StoreActivityButtonUI)
ENG_REGISTER_COMPONENT(StoreActivityButtonUI)

} // namespace Game
