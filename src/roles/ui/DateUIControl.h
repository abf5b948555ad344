#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/DragRotationControl.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "presentation/TalkBubble.h"

namespace Game {

class DateExpStaticData;
class ItemData;
class ItemIconControl;
class RoleData;
class RoleDateStaticData;

// The dating page of the role screen. The gift page lists the owned gifts (liked ones first, then by the affection
// one unit gives), lets the player choose how many of each to give, previews the affection the choice reaches on a
// copy of the role, fills a choice up to date level 10, and sends it; the role answers with a voiced line. The date
// page shows the role's three scenes, each locked below its date level. A role without its affection rows shows as
// at the top level and takes no gift.
class DateUIControl final : public Panel<DateUIControl> {
public:
    static constexpr const char* Name = "UI/Role/DateUIControl";
    static constexpr const char* ConnectFlag = "RoleManager.AddExp";
    // The reply line stays at least this long.
    static constexpr float TalkSeconds = 5.0f;
    // The automatic choice fills up to this date level.
    static constexpr int AutoFillLevel = 10;

#define GC_DATE_UI_CONTROL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::GameObject>, GiftPanel, DatePanel)                                                                 \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    /* The gift list's cell template (an item icon), handed to its list when the template leaves it unset. */          \
    F(eng::Ref<eng::GameObject>, GiftCell)                                                                             \
    F(eng::Ref<eng::ui::Text>, RoleNameTitle, RoleName, RoleLikeLv, RoleLikeEXP)                                       \
    F(eng::Ref<eng::ui::Image>, RoleLikeSlider)                                                                        \
    F(eng::Ref<eng::ui::Button>, DateButton_Lv1, DateButton_Lv2, DateButton_Lv3)                                       \
    F(eng::Ref<eng::GameObject>, Lock1, Lock2, Lock3)                                                                  \
    F(eng::Ref<eng::ui::Text>, Lock_Text_1, Lock_Text_2, Lock_Text_3, Dialog)                                          \
    F(eng::Ref<eng::Animator>, DialogAnimator)                                                                         \
    F(eng::Ref<Game::DragRotationControl>, DragRotationControl)                                                        \
    F(eng::Ref<eng::ui::Button>, GiftButton, DateButton, OneKeyButton, SendGiftButton, LeftButton, RightButton)        \
    /* The tester's show field, kept in a hidden object of the template. */                                            \
    F(eng::Ref<eng::ui::InputField>, TestMovieInput)                                                                   \
    F(eng::Ref<eng::ui::Button>, TestMovieButton)
    ENG_DECLARE_FIELDS(GC_DATE_UI_CONTROL_FIELDS)

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _RoleID;
    // A copy of the own role that takes the previewed affection; the own role is never changed by the preview.
    std::shared_ptr<RoleData> _NextRole;
    std::shared_ptr<Game::RoleDateStaticData> theRoleDateStaticData;
    std::vector<std::shared_ptr<DateExpStaticData>> DateExpList;
    std::vector<std::shared_ptr<ItemData>> FinallyItemList;
    // Item unique id to the chosen count (1 to the owned count); an item leaves once its count falls to 0.
    std::map<std::string, int> _MaterialItemMap;
    std::vector<std::shared_ptr<RoleData>> _SortRoleDatat;

    // Opens the page on its own and pushes it on the lobby history.
    static void ShowDatePanel(const std::string& inRoleID, std::function<void(DateUIControl*)> inCallback);

    // Shows an owned role (the leader for an empty id).
    void SetData(const std::string& inRoleID);
    void ChangeRole(bool isRight);
    void OnGiftButton();
    void OnDateButton();
    // Chooses gifts, liked ones first, until the role would reach date level 10 (the last unit may overshoot).
    void OnOneKeyMaterial();
    // Sends the chosen gifts; a refused request keeps them.
    void OnSendGift();
    void OnDate_Lv1() {
        PlayScene(0);
    }
    void OnDate_Lv2() {
        PlayScene(1);
    }
    void OnDate_Lv3() {
        PlayScene(2);
    }
    void OnTestMovie();
    void DisplayItem(ItemIconControl* inItemIcon, int index);
    // Adds one unit of the icon's gift; ignored once the preview reaches the top level.
    void OnMaterialClick(ItemIconControl* inItemIconControl);
    void OnMaterialCutBack(ItemIconControl* inItemIconControl);
    // Recomputes the previewed affection from the own role and the chosen gifts.
    void ProcessAddExpItem();

    // The own role shown, or null.
    std::shared_ptr<RoleData> _RoleData() const;
    // Whether the role's date level is the top one (also without affection rows).
    bool IsTopLevel(const RoleData& role) const;
    // The affection one unit of the gift gives this role: twice the gift's own for a liked one.
    int UnitExp(const ItemData& item) const;
    const TalkBubble& Bubble() const {
        return _Bubble;
    }

protected:
    void OnAwake() override;

private:
    struct Scene {
        eng::Ref<eng::ui::Button> DateDialogButton;
        eng::Ref<eng::GameObject> Lock;
        eng::Ref<eng::ui::Text> LockText;
    };
    std::array<Scene, 3> Scenes() const;
    // The scene's show id and level needed; "" and 0 without a row.
    std::pair<std::string, int> SceneOf(int scene) const;
    void PlayScene(int scene);
    void PlayShow(const std::string& showId);
    void ShowAffection(const RoleData& role);
    void ShowChosen(ItemIconControl& icon) const;
    bool IsLiked(const ItemData& item) const;
    void OnLeft() {
        ChangeRole(false);
    }
    void OnRight() {
        ChangeRole(true);
    }

    TalkBubble _Bubble;
};
ENG_RECORD_DECLARE(DateUIControl)
ENG_REGISTER_COMPONENT(DateUIControl)

} // namespace Game
