#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/BonusGiftManager.h"
#include "events/NewAccountBonusGiftManager.h"
#include "events/data/BonusGiftRecords.h"
#include "events/ui/widgets/EventCountdown.h"

namespace Game {

// What both bonus-gift screens show: the time left of the event's window and how many of its gifts the player has
// claimed. The gift rows land with the event's own screens.
#define GC_BONUS_GIFT_PANEL_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec, ClaimedCount)

template <class T, class Manager> class BonusGiftEventPanel : public TopUpEventPanel<T, Manager> {
public:
    // The table (cached or asked), then the record; the claimed count is written once the record came (0 without
    // one: the bonus gift's record is not asked with its switch off).
    void SetData() {
        Manager* events = TopUpEventPanel<T, Manager>::Events();
        if (!events) return;
        events->QueryTable(this->Bind([](T& panel, std::shared_ptr<BonusGiftTable> table) {
            Manager* later = TopUpEventPanel<T, Manager>::Events();
            if (!table || !later) return;
            later->QueryRecord(
                panel.Bind([](T& shown, std::shared_ptr<BonusGiftRecord> record) { shown.ShowClaimed(record.get()); }));
        }));
    }
    void ShowClaimed(const BonusGiftRecord* record) {
        if (auto& text = static_cast<T*>(this)->ClaimedCount)
            text->text = std::to_string(record ? record->RewardedIDs.size() : 0);
    }

    bool WantsUpdate() const override { return true; }
    void Update() override {
        Manager* events = TopUpEventPanel<T, Manager>::Events();
        T& panel = static_cast<T&>(*this);
        if (events && events->TableQuery.Held)
            EventCountdown::Write(events->TableQuery.Held->EndTime, panel.EndTime_Day.Get(), panel.EndTime_Hour.Get(),
                                  panel.EndTime_Min.Get(), panel.EndTime_Sec.Get());
    }
};

class BonusGiftPanel final : public BonusGiftEventPanel<BonusGiftPanel, BonusGiftManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/BonusGift/BonusGiftPanel";
    static constexpr auto ManagerOf = &AccountManager::BonusGiftManager;
    ENG_DECLARE_FIELDS(GC_BONUS_GIFT_PANEL_FIELDS)
};
ENG_RECORD_DECLARE(BonusGiftPanel)
ENG_REGISTER_COMPONENT(BonusGiftPanel)

class NewAccountBonusGiftPanel final
    : public BonusGiftEventPanel<NewAccountBonusGiftPanel, NewAccountBonusGiftManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/BonusGift/NewAccountBonusGiftPanel";
    static constexpr auto ManagerOf = &AccountManager::NewAccountBonusGiftManager;
    ENG_DECLARE_FIELDS(GC_BONUS_GIFT_PANEL_FIELDS)
};
ENG_RECORD_DECLARE(NewAccountBonusGiftPanel)
ENG_REGISTER_COMPONENT(NewAccountBonusGiftPanel)

} // namespace Game
