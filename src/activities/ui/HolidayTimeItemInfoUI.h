#pragma once

#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;

enum class eEndTimeType { ActivityEndTime = 0, StoreEndTime = 1 };
ENG_ENUM(eEndTimeType, ActivityEndTime, StoreEndTime)
class ItemIconControl;

// The time and item strip of an activity's page and store: the time left (to the activity's end or to its store's
// end) and the activity's item as the player owns it (a count of 0 when not owned). Refreshed every 50 seconds.
class HolidayTimeItemInfoUI final : public Panel<HolidayTimeItemInfoUI> {
public:
    static constexpr const char* Name = "HolidayTimeItemInfoUI";
    static constexpr double RefreshSeconds = 50;

#define GC_HOLIDAY_TIME_ITEM_INFO_UI_FIELDS(F)                                                                         \
    F(eng::Ref<eng::ui::Text>, LeftTime)                                                                               \
    F(eng::Ref<Game::ItemIconControl>, ItemUI)
    ENG_DECLARE_FIELDS(GC_HOLIDAY_TIME_ITEM_INFO_UI_FIELDS)
    eEndTimeType EndTimeType = eEndTimeType::ActivityEndTime;
    // The engine-clock second of the next refresh; negative while no row is set.
    double NextUpdateTime = -1;

    const std::shared_ptr<Game::ActivityStaticData>& GetActivityStaticData() const {
        return _ActivityStaticData;
    }
    // Shows the time text only for a row with a store end, then refreshes.
    void SetActivityStaticData(std::shared_ptr<Game::ActivityStaticData> inRow);
    void RefreshData();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

private:
    std::shared_ptr<Game::ActivityStaticData> _ActivityStaticData;
};
ENG_RECORD_DECLARE(HolidayTimeItemInfoUI)
ENG_REGISTER_COMPONENT(HolidayTimeItemInfoUI)

} // namespace Game
