/*
 * Computes the chapter's star strip and runs the reward panel of one star step. Opening a chest
 * goes through OpenStep, which finds the reward row and has ShowPanel fill the panel. A click on
 * the claim button passes through OnClick to the stored callback, which calls Claim. Claim checks
 * the account again and sends the request, and its reply runs the caller's refresh, hides the
 * panel and opens the reward popup. Progress is read from the account through ClassStars, so the
 * strip, the panel and the claim count by the same functions.
 */
#include "progression/ui/map/SceneClassStarRewardInfo.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "items/ItemIconControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "progression/StageManager.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/map/ClassStars.h"

namespace Game {

namespace {

void ShowRewardObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool ObjectShown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeSelf();
}

} // namespace

ClassStarStrip ClassStarStrip::For(const std::string& classId, const std::shared_ptr<SceneStaticData>& selected) {
    ClassStarStrip strip;
    const AccountData* account = SceneClassStarRewardInfo::AccountRecord();
    // The strip starts out hidden, so each early return here leaves nothing shown.
    if (!selected || !account) return strip;
    strip.kind = ClassStars::RewardKind(*selected);
    const auto row = SceneClassStarRewardStaticData::GetStaticData(selected->ClassID, strip.kind);
    if (!row) return strip;
    strip.shown = true;
    const int available = ClassStars::Available(classId, strip.kind, account->VersionControlInfo);
    const int earned = ClassStars::Earned(*account, classId, strip.kind);
    strip.text = std::to_string(earned) + "/" + std::to_string(available);
    strip.fill = ClassStars::Fill(earned, available);
    for (int step = 1; step <= 3; ++step) {
        strip.stepStars[step - 1] = ClassStars::StepStars(*row, step);
        strip.lid[step - 1] = !ClassStars::Claimed(*account, classId, strip.kind, step);
        // Steps count from 1 and the arrays from 0. With 7 stars earned and steps at 5, 10 and 15,
        // an unclaimed first step can open, while the other two keep a closed chest without a
        // glow.
        strip.canOpen[step - 1] = strip.lid[step - 1] && earned >= strip.stepStars[step - 1];
    }
    return strip;
}

void SceneClassStarRewardInfo::OnAwake() {
    Listen(GetButton, &SceneClassStarRewardInfo::OnClick);
    Listen(CloseButton, &SceneClassStarRewardInfo::OnHide);
    ListCells(LoopScrollRect.Get(), ItemTemplate.Get(), &SceneClassStarRewardInfo::DisplayItem);
}

void SceneClassStarRewardInfo::ShowPanel(const std::string& inNameText,
                                         std::shared_ptr<SceneClassStarRewardStaticData> inStaticData, int inStep,
                                         std::function<void(SceneClassStarRewardInfo&)> inCallback) {
    Open(PanelCanvas::Top, [inNameText, inStaticData = std::move(inStaticData), inStep,
                            inCallback = std::move(inCallback)](SceneClassStarRewardInfo& panel) {
        // The panel serves any chapter and step, so the callback is replaced on each opening along
        // with the contents, before the panel is made active.
        panel.onClick = inCallback;
        panel.Show(inNameText, inStaticData, inStep);
        panel.gameObject().SetActive(true);
    });
}

void SceneClassStarRewardInfo::Show(const std::string& inNameText,
                                    std::shared_ptr<SceneClassStarRewardStaticData> inStaticData, int inStep) {
    _StaticData = std::move(inStaticData);
    _Step = inStep;
    if (NameText) NameText->text = inNameText;
    if (!_StaticData) return;
    const SceneClassStarRewardStaticData& row = *_StaticData;
    // Any step other than 2 or 3 falls back to the drops of step 1.
    ProcessItemList(inStep == 2 ? row.Step2_ShowDropIDs : inStep == 3 ? row.Step3_ShowDropIDs : row.Step1_ShowDropIDs);
    const AccountData* account = AccountRecord();
    const bool claimed = account && ClassStars::Claimed(*account, row.ClassID, row.EType(), inStep);
    ShowRewardObject(GetedObj, claimed);
    if (GetButton) GetButton->gameObject().SetActive(!claimed);
    const int needed = ClassStars::StepStars(row, inStep);
    const int earned = account ? ClassStars::Earned(*account, row.ClassID, row.EType()) : 0;
    ShowRewardObject(HideButton, earned < needed);
    // Stars beyond the need are cut off: with 10 needed, 12 earned reads "10/10" and 7 earned
    // reads "7/10".
    if (StarCountText) StarCountText->text = std::to_string(std::min(earned, needed)) + "/" + std::to_string(needed);
}

void SceneClassStarRewardInfo::ProcessItemList(const std::string& inDropIDs) {
    ItemDataList.clear();
    const AccountData* account = AccountRecord();
    std::vector<std::shared_ptr<ItemData>> currency;
    std::vector<std::shared_ptr<ItemData>> items;
    for (const auto& [itemId, count] :
         DropManagerStaticData::GetShowItemDrops(inDropIDs, account ? account->VersionControlInfo : std::string())) {
        auto item = std::make_shared<ItemData>(ItemStaticData::GetStaticData(itemId), 0, 0);
        item->Count = count;
        (item->IsMoneyOrGold() ? currency : items).push_back(std::move(item));
    }
    // Currency runs from the highest quality down; the stable sort keeps the drop order among
    // equals.
    std::stable_sort(currency.begin(), currency.end(),
                     [](const auto& a, const auto& b) { return a->GetQuality() > b->GetQuality(); });
    // The other items run the opposite way, from the lowest quality up, with ties ordered by
    // static ID. Qualities 3, 1, 2 come out as 1, 2, 3.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        if (a->GetQuality() != b->GetQuality()) return a->GetQuality() < b->GetQuality();
        return a->StaticID() < b->StaticID();
    });
    ItemDataList = std::move(currency);
    ItemDataList.insert(ItemDataList.end(), items.begin(), items.end());
    if (!LoopScrollRect) return;
    // Cells are filled from ItemDataList by index, so the list must be complete before the count
    // is set and the cells are refilled from the top.
    LoopScrollRect->SetTotalCount(static_cast<int>(ItemDataList.size()));
    LoopScrollRect->RefillCells(0);
}

void SceneClassStarRewardInfo::DisplayItem(eng::GameObject& cell, int inIndex) {
    auto* icon = cell.GetComponent<ItemIconControl>();
    // An index outside the current list leaves the cell as it is.
    if (!icon || inIndex < 0 || inIndex >= static_cast<int>(ItemDataList.size())) return;
    icon->SetItemData(ItemDataList[inIndex]);
}

void SceneClassStarRewardInfo::OnClick() {
    // The state drawn by Show decides here: a claimed step or one still under the cover ignores
    // the click.
    if (!_StaticData || ObjectShown(GetedObj) || ObjectShown(HideButton)) return;
    if (onClick) onClick(*this);
}

void SceneClassStarRewardInfo::OpenStep(const std::string& classId, const std::shared_ptr<SceneStaticData>& selected,
                                        int inStep, std::function<void()> onClaimed) {
    if (inStep < 1 || inStep > 3 || !selected) return;
    const SceneStaticData::eType kind = ClassStars::RewardKind(*selected);
    auto row = SceneClassStarRewardStaticData::GetStaticData(classId, kind);
    if (!row) return;
    ShowPanel(LocalizationText::GetFormat("UI_Stage_ClassStarStepReward", inStep), row, inStep,
              [classId, kind, inStep, onClaimed](SceneClassStarRewardInfo& panel) {
                  // The callback takes chapter, kind and step by value, since the caller's
                  // arguments may be gone by the time of the click. The panel goes along as a
                  // reference that can be tested later.
                  Claim(classId, kind, inStep, panel.Self(), onClaimed);
              });
}

void SceneClassStarRewardInfo::Claim(const std::string& classId, SceneStaticData::eType kind, int step,
                                     eng::Ref<SceneClassStarRewardInfo> panel, std::function<void()> onClaimed) {
    const AccountData* account = AccountRecord();
    StageManager* stages = account ? Manager<StageManager>() : nullptr;
    // Checked against the account at the time of the click, not against what the panel showed when
    // it was opened.
    if (!account || !stages || ClassStars::Claimed(*account, classId, kind, step)) return;
    const auto row = SceneClassStarRewardStaticData::GetStaticData(classId, kind);
    const int needed = row ? ClassStars::StepStars(*row, step) : 0;
    if (ClassStars::Earned(*account, classId, kind) < needed) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Stage_ClassStarNotEnough"), true, 0.0f);
        return;
    }
    ConnectionUI::Show("ClassStar");
    stages->ClassStarReward(
        classId, static_cast<int>(kind), step,
        [panel, onClaimed](bool success, std::vector<std::shared_ptr<ItemData>> items) {
            // The overlay is lifted before the result is looked at, so a failed claim does not
            // leave it up. It takes the same key as the Show call above.
            ConnectionUI::Hide("ClassStar");
            if (!success) return;
            if (onClaimed) onClaimed();
            // The panel may be gone when the reply arrives, so the reference is resolved only now.
            // The refresh and the popup do not depend on it.
            if (SceneClassStarRewardInfo* shown = panel.Get()) shown->Hide();
            OpenScreen(RewardPopupScreen,
                       {.title = LocalizationText::Get("UI_MsgBox_GetItem"), .items = items, .merge = true});
        });
}

ENG_RECORD_DEFINE(SceneClassStarRewardInfo, ENG_LISTED_FIELDS(GC_SCENE_CLASS_STAR_REWARD_INFO_FIELDS))

} // namespace Game
