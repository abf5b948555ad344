/*
 * Shows the head frame that matches the number of completed achievements, and beside it the next
 * frame with the achievement count it requires.
 */
#include "social/ui/HeadFramePanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/ui/LobbyPanelOpener.h"
#include "items/ItemIconControl.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestProgress.h"
#include "social/data/HeadFrameStaticData.h"

namespace Game {

void HeadFramePanel::ShowPanel(std::function<void(HeadFramePanel*)> inCallback) {
    // The second function lets the opener show this panel again with the same kind of callback.
    LobbyPanelOpener::Open<HeadFramePanel>(
        std::move(inCallback), [](std::function<void(HeadFramePanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void HeadFramePanel::OnEnable() {
    const AccountData* held = AccountRecord();
    if (!held) return;
    // Stands in for missing quest progress, so the count can still be made; static, so it is built
    // once.
    static const QuestProgress noProgress;
    const AccountData& data = *held;
    const int done = QuestManager::ComplateAchievementCount(data.QuestProgress ? *data.QuestProgress : noProgress,
                                                            data.VersionControlInfo);
    const auto earned = HeadFrameStaticData::GetStaticDataByAchievementCount(done);
    if (!earned) return;
    ItemIconControl::GetIconSrpite(earned->IconFullName(), NowFrame.Get());
    const auto next = earned->GetNextLvStaticData();
    // With no further frame, the next picture and its text are left unchanged.
    if (!next) return;
    ItemIconControl::GetIconSrpite(next->IconFullName(), NextFrame.Get());
    if (GetAchievementInfo)
        GetAchievementInfo->text = LocalizationText::GetFormat("UI_HeadFrame_GetAchievement", next->AchievementCount);
}

ENG_RECORD_DEFINE(HeadFramePanel, ENG_LISTED_FIELDS(GC_HEAD_FRAME_PANEL_FIELDS))

} // namespace Game
