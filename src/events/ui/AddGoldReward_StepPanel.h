#pragma once

#include <string>

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/AddGoldRewardManager_Step.h"

namespace eng::ui {
class RawImage;
class ToggleGroup;
} // namespace eng::ui

namespace Game {

// The stepped top-up's screen: a tab per step (smallest target first), the selected step's target, background
// picture and choices, the premium currency topped up and the time left. It opens whatever the event's window
// (the table is enough) and marks the period seen. The selected step survives closing and reopening.
class AddGoldReward_StepPanel final : public TopUpEventPanel<AddGoldReward_StepPanel, AddGoldRewardManager_Step> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/AddGoldFourToOne/AddGoldFourToOne";
    static constexpr auto ManagerOf = &AccountManager::AddGoldRewardManager_Step;

#define GC_ADD_GOLD_REWARD_STEP_PANEL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::RecyclingList>, TabList, ItemList)                                                             \
    F(eng::Ref<eng::GameObject>, TabTemplate, ItemTemplate)                                                            \
    F(eng::Ref<eng::ui::Text>, Day, Hour, Min, Sec, AddGoldTargetValue, AddGoldNowValue)                               \
    F(eng::Ref<eng::ui::RawImage>, BackgroundImage)                                                                    \
    F(eng::Ref<eng::ui::ToggleGroup>, ToggleGroup)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_REWARD_STEP_PANEL_FIELDS)

    // The selected step's key; empty until the first fill selects the first step.
    std::string _NowSelectTargetValue;

    // The manager's held table, or null.
    static const AddGoldRewardTable_Step* HeldTable();

    void SetData();
    // Selects the step of that key (nothing without a held table or such a step): its target, its background (when
    // it has one; else the picture stays), the tabs' marks and its choices.
    void OnTabSelect(const std::string& inTargetValue);
    void DisplayTab(eng::GameObject& inTransform, int inIndex);
    void DisplayItems(eng::GameObject& inTransform, int inIndex);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void ShowRecord(std::shared_ptr<AddGoldRewardRecord_Step> record);
};
ENG_RECORD_DECLARE(AddGoldReward_StepPanel)
ENG_REGISTER_COMPONENT(AddGoldReward_StepPanel)

} // namespace Game
