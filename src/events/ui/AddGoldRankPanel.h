#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"
#include "core/ui/TopUpEventPanel.h"
#include "events/AddGoldRankManager.h"

namespace Game {

// The top-up ranking's screen: the time left, the account's top-up and place, the rank ranges and the button to
// the ranking board. It fills only while the event is open (else it hides) and marks the period seen. The
// ranking is asked of the server at most once every 10 s of unscaled engine time; in between the held one shows.
class AddGoldRankPanel final : public TopUpEventPanel<AddGoldRankPanel, AddGoldRankManager> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/AddGoldRank/AddGoldRankPanel";
    static constexpr auto ManagerOf = &AccountManager::AddGoldRankManager;
    // Seconds of unscaled time between two ranking requests.
    static constexpr double RankInterval = 10;

#define GC_ADD_GOLD_RANK_PANEL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)                                                                         \
    F(eng::Ref<eng::ui::Text>, EndTime_Day, EndTime_Hour, EndTime_Min, EndTime_Sec, MyRankText, AddGoldText)           \
    F(eng::Ref<eng::ui::Button>, RankButton)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_RANK_PANEL_FIELDS)

    // The unscaled time after which the ranking is asked again.
    double _NextUpdateTime = 0;

    // The table (hidden when missing or closed), the seen marker, the record (held unless none) and the ranking.
    void SetData();
    // Opens the ranking board on the top canvas and fills it with the ranking's players and their places.
    void OnRank();
    // The account's place, or "not ranked" for no top-up or a place beyond QueryRankLimit (no own record reads
    // as no top-up); nothing without a held ranking.
    void RefreshRank();
    // The list's cell callback: range `inIndex` of the held table.
    void DisplayItem(eng::GameObject& inTransform, int inIndex);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void ShowRecord(std::shared_ptr<AddGoldRankRecord> record);
    void ShowTopUp(const AddGoldRankRecord& record);
    // Asks the ranking, forced once the wait is over (which starts it again), then `then` with the panel and the
    // answer while the panel lives.
    using RankingThen = std::function<void(AddGoldRankPanel&, std::shared_ptr<AddGoldRankingData>)>;
    void AskRanking(RankingThen then);
    void OnRanking(bool due, const RankingThen& then, std::shared_ptr<AddGoldRankingData> rank);
    // The event's table: a current one is marked seen, then its record and the ranking; else the panel closes.
    void OnTable(std::shared_ptr<AddGoldRankTable> table);
};
ENG_RECORD_DECLARE(AddGoldRankPanel)
ENG_REGISTER_COMPONENT(AddGoldRankPanel)

} // namespace Game
