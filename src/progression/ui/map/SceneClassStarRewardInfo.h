#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

class ItemData;
class SceneClassStarRewardStaticData;

// What the chapter panel's star strip shows for a selected stage: hidden without a stage or a reward row of its
// kind; otherwise the earned and available stars, the bar's fill and for each step its stars, its closed chest
// (not claimed) and its glow (closed and reached).
struct ClassStarStrip {
    bool shown = false;
    SceneStaticData::eType kind = SceneStaticData::eType::Normal;
    std::string text;
    float fill = 0;
    int stepStars[3] = {0, 0, 0};
    bool lid[3] = {false, false, false};
    bool canOpen[3] = {false, false, false};

    // The strip of the listed chapter for the selected stage (null: none selected).
    static ClassStarStrip For(const std::string& classId, const std::shared_ptr<SceneStaticData>& selected);
};

// The reward panel of one star step on the top canvas: the step's rewards (currency first), the stars shown
// against the stars needed, the claim button with its cover while the stars are short, and the claimed mark.
class SceneClassStarRewardInfo final : public Panel<SceneClassStarRewardInfo> {
public:
    static constexpr const char* Name = "UI/Stage/SceneClassStarRewardInfo";

#define GC_SCENE_CLASS_STAR_REWARD_INFO_FIELDS(F)                                                                      \
    F(eng::Ref<eng::ui::Text>, NameText, StarCountText)                                                                \
    F(eng::Ref<eng::ui::RecyclingList>, LoopScrollRect)                                                                \
    F(eng::Ref<eng::GameObject>, ItemTemplate)                                                                         \
    F(eng::Ref<eng::ui::Button>, GetButton)                                                                            \
    F(eng::Ref<eng::GameObject>, HideButton, GetedObj)                                                                 \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_SCENE_CLASS_STAR_REWARD_INFO_FIELDS)
    std::shared_ptr<SceneClassStarRewardStaticData> _StaticData;
    int _Step = 1;
    std::vector<std::shared_ptr<ItemData>> ItemDataList;
    std::function<void(SceneClassStarRewardInfo&)> onClick;

    static void ShowPanel(const std::string& inNameText, std::shared_ptr<SceneClassStarRewardStaticData> inStaticData,
                          int inStep, std::function<void(SceneClassStarRewardInfo&)> inCallback);
    void Show(const std::string& inNameText, std::shared_ptr<SceneClassStarRewardStaticData> inStaticData, int inStep);
    void ProcessItemList(const std::string& inDropIDs);
    void DisplayItem(eng::GameObject& cell, int inIndex);
    void OnClick();
    void OnHide() {
        Hide();
    }

    // The chest of a step of the listed chapter: opens the step's panel whose claim sends the request (see Claim).
    // Ignored for a step other than 1 to 3, without a selected stage or without a reward row of its kind.
    // `onClaimed` runs after a successful claim (the strip refreshes).
    static void OpenStep(const std::string& classId, const std::shared_ptr<SceneStaticData>& selected, int inStep,
                         std::function<void()> onClaimed);
    // The claim of a step: nothing when claimed, a toast when the stars are short; otherwise the request under the
    // "ClassStar" overlay, and on success `onClaimed`, the panel hidden and the reward popup.
    static void Claim(const std::string& classId, SceneStaticData::eType kind, int step,
                      eng::Ref<SceneClassStarRewardInfo> panel, std::function<void()> onClaimed);

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(SceneClassStarRewardInfo)
ENG_REGISTER_COMPONENT(SceneClassStarRewardInfo)

} // namespace Game
