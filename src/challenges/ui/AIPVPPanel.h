#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountInfo;
class AIPVPEnemyInfo;
class AIPVPExtraRewardData;
class AIPVPOrder;
class WWWError;
class RankItemUI;
class SetOrderPanel;

// The stored-team fight page ("UI/AIPVP/AIPVPPanel"): the player's rank, the entry item count, the nine opponent
// rows (beaten ones marked and not pressable), the break track with its three extra rewards, the order panel, the
// set reset and the fight entry. The rows are made once per page object; later showings only refresh. LastOrder,
// the order of the player's fights, is kept for the whole process.
class AIPVPPanel final : public Panel<AIPVPPanel> {
public:
    static constexpr const char* Name = "UI/AIPVP/AIPVPPanel";
    static constexpr int RowCount = 9;

#define GC_AIPVP_PANEL_FIELDS(F)                                                                                       \
    F(eng::Ref<Game::SetOrderPanel>, SetOrderPanel)                                                                    \
    F(eng::Ref<eng::GameObject>, RecordPanel)                                                                          \
    F(eng::Ref<eng::GameObject>, RankItemTemplate)                                                                     \
    F(eng::Ref<eng::ui::Image>, ProgressSliderImage)                                                                   \
    F(eng::Ref<eng::ui::Text>, Rank, EnterItem)                                                                        \
    F(eng::Ref<eng::ui::Button>, OrderButton, ResetButton, RecordButton, RewardButton1, RewardButton2, RewardButton3)
    ENG_DECLARE_FIELDS(GC_AIPVP_PANEL_FIELDS)
    std::string PassRewardSprite;
    std::string NormalRewardSprite;
    std::vector<eng::Ref<eng::ui::Image>> RewardButtons;
    std::vector<eng::Ref<eng::ui::Image>> ProgressImages;
    std::vector<eng::Ref<Game::RankItemUI>> RankItems;
    // The order of the player's fights: set from the saved order the first time a page is built in the process,
    // then the orders confirmed for fights.
    static inline std::shared_ptr<Game::AIPVPOrder> LastOrder;

    // Opens the page from the lobby (pushed on its history, reopened after a fight).
    static void ShowPanel(std::function<void(AIPVPPanel*)> inCallback);

    void Init();
    void RefreshData();
    void ProcessReward();
    void OnSetOrder();
    void OnResetEnemy();
    void OnShowReward(int inReward);
    // Shows the record list (each showing asks for the records).
    void OnShowRecords();
    // Row k's opponent: fight it with LastOrder after the order panel confirms, when an entry item is owned.
    void OnEnterScene(int inRow);
    // The opponent shown by row k, and whether it is still to beat; none for a row past the list.
    std::shared_ptr<AccountInfo> RowOpponent(int inRow) const;
    bool IsRowOpen(int inRow) const;

    void OnEnable() override {
        Init();
    }

protected:
    void OnAwake() override;

private:
    void OnFirstEnemys(std::shared_ptr<WWWError> error, std::shared_ptr<AIPVPEnemyInfo> info);
    void OnExtraReward(std::shared_ptr<WWWError> error, std::shared_ptr<AIPVPExtraRewardData> reply);
    void OnReset(std::shared_ptr<WWWError> error, std::shared_ptr<AIPVPEnemyInfo> info);

    std::vector<std::shared_ptr<AccountInfo>> rowOpponents_;
    std::vector<bool> rowOpen_;
};
ENG_RECORD_DECLARE(AIPVPPanel)
ENG_REGISTER_COMPONENT(AIPVPPanel)

} // namespace Game
