#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ActivityStaticData;
class ItemData;
class ItemListUIControl;
class PointActivityStaticData;

// The page of the running limited-time activity ("UI/Activity/LimitedTimeActivityPanel"): its banner, role art and
// logo, a countdown to the end of its schedule group, and one reward view by its type: its own three items
// ("ActivityItem"), the point ladder of its point item ("ActivityPoint") or of the player's guild points ("Gboss"),
// the unreached rungs listed first. Its help pages open by themselves once per activity on a device. From it the
// player enters the activity's stages (or the boss rooms), the stores, and the help and bonus pages.
class LimitedTimeActivityPanel final : public Panel<LimitedTimeActivityPanel> {
public:
    static constexpr const char* Name = "UI/Activity/LimitedTimeActivityPanel";
    // The stored setting naming the last activity whose help opened by itself.
    static constexpr const char* NowActivityIDKey = "NowActivityID";

#define GC_LIMITED_TIME_ACTIVITY_PANEL_FIELDS(F)                                                                       \
    F(eng::Ref<eng::GameObject>, Background, Bg_Role, InfoPanel, ItemType, PointType, PointList)                       \
    F(eng::Ref<eng::ui::Image>, Bg_Logo, InfoPanelImage, ItemImage1, ItemImage2, ItemImage3, NextRewardItem,           \
      NextRewardBackgroung)                                                                                            \
    F(eng::Ref<eng::ui::Text>, ResetCountDownTime, ItemCountText1, ItemCountText2, ItemCountText3, PointCountText,     \
      NextPointText, NextRewardText)                                                                                   \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::ui::Button>, InfoButton, BonusButton, InfoPanelButton, StoreButton, ChangeButton, PointListButton, \
      PointListCloseButton, EnterButton)
    ENG_DECLARE_FIELDS(GC_LIMITED_TIME_ACTIVITY_PANEL_FIELDS)

    std::shared_ptr<ActivityStaticData> NowActivity;
    // The owned point item of a point activity; none until known.
    std::shared_ptr<ItemData> PointItemData;
    std::shared_ptr<ItemData> ItemData1;
    std::shared_ptr<ItemData> ItemData2;
    std::shared_ptr<ItemData> ItemData3;
    std::vector<std::shared_ptr<PointActivityStaticData>> thePointListData;
    std::shared_ptr<PointActivityStaticData> nextPointReward;
    // The ladder as shown: unreached rungs first, then the reached ones, each ascending.
    std::vector<std::shared_ptr<ItemData>> PointLines;
    std::vector<std::string> InfoPanelImageList;
    int InfoPanelIndex = 0;
    bool isBonus = false;
    // The engine-clock second of the next countdown refresh.
    double NextUpdateTime = 0;

    // Opens the page on the activity, pushes it on the lobby's history and records its reopening on the same
    // activity; the callback (may be empty) gets it once shown, or null when it cannot open.
    static void ShowPanel(std::shared_ptr<ActivityStaticData> inActivity,
                          std::function<void(LimitedTimeActivityPanel*)> inCallback);

    void SetData();
    void OnInfoButton();
    void OnBonusButton();
    void OnInfoPanelClick();
    void OnStoreButton();
    void OnChangeButton();
    void OnPointListButton();
    void OnPointListClose();
    void OnEnterButton();

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;
    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    // Puts the template at the path under the holder, unless its first child already is that template.
    void LoadArt(const std::string& inPath, eng::Ref<eng::GameObject> inHolder);
    void ShowItemView();
    void RefreshItems();
    void ShowPointView(bool owned, long long points);
    void ShowTopBar(bool shown);
};
ENG_RECORD_DECLARE(LimitedTimeActivityPanel)
ENG_REGISTER_COMPONENT(LimitedTimeActivityPanel)

} // namespace Game
