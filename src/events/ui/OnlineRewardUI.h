#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "events/OnlineRewardManager.h"

namespace Game {

class OnlineRewardRecord;
class OnlineRewardTable;

// The online-time event page the event hub shows: the event's title and one row per step of the table. The hub
// fetches the table's record before it fills the page; the page reads it from the manager and never asks.
class OnlineRewardUI final : public Panel<OnlineRewardUI> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/OnlineReward/OnlineRewardPanel";

#define GC_ONLINE_REWARD_UI_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Text>, ActivityName)                                                                           \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)
    ENG_DECLARE_FIELDS(GC_ONLINE_REWARD_UI_FIELDS)

    OnlineRewardManager::eLoginRewardType eType = OnlineRewardManager::eLoginRewardType::OnlineReward;
    std::shared_ptr<Game::OnlineRewardTable> OnlineRewardTable;

    // Opens the page (the hub's way in); the callback gets it, or null.
    static void ShowPanel(std::function<void(OnlineRewardUI*)> inCallback);
    // The record of the shown table in the manager's map; none without a table or record.
    std::shared_ptr<Game::OnlineRewardRecord> OnlineRewardRecord() const;
    void SetData(std::shared_ptr<Game::OnlineRewardTable> inTable, OnlineRewardManager::eLoginRewardType inType);
    // Refills the list from the first step.
    void Refresh();
    void DisplayItem(eng::GameObject& cell, int index);

private:
    bool listReady_ = false;
};
ENG_RECORD_DECLARE(OnlineRewardUI)
ENG_REGISTER_COMPONENT(OnlineRewardUI)

} // namespace Game
