#pragma once

#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

class ActivityStaticData;
class HolidayTimeItemInfoUI;
class NewStoreStaticData;

// The holiday store: the products of the activity's shop whose feature switches are on, one product cell each,
// and the time and item strip, refreshed after every purchase (the holiday item pays for them).
class FestivalStorePanel final : public Panel<FestivalStorePanel> {
public:
    static constexpr const char* Name = "FestivalStorePanel";

#define GC_FESTIVAL_STORE_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::RecyclingList>, StoreLoopScrollRect)                                                           \
    F(eng::Ref<eng::GameObject>, StoreCell)                                                                            \
    F(eng::Ref<Game::HolidayTimeItemInfoUI>, HolidayTimeItemInfoUI)
    ENG_DECLARE_FIELDS(GC_FESTIVAL_STORE_PANEL_FIELDS)
    std::vector<std::shared_ptr<NewStoreStaticData>> _StoreStaticDatas;

    // Shows the store and fills it for the activity once it is active (a frame later at the earliest).
    void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity);
    void SetData(std::shared_ptr<ActivityStaticData> inActivity);
    void OnBuyEnd();

private:
    void DisplayItem(eng::GameObject& cell, int index);
    static eng::Routine FillWhenActive(eng::Ref<FestivalStorePanel> store,
                                       std::shared_ptr<ActivityStaticData> activity);

    bool bound_ = false;
};
ENG_RECORD_DECLARE(FestivalStorePanel)
ENG_REGISTER_COMPONENT(FestivalStorePanel)

} // namespace Game
