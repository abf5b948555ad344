#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/CenterScrollRect.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class AccountData;
class FashionStaticData;
class RoleData;

// The skins page of the role screen: every skin of one role in a centring carousel, the owned and total counts,
// the centred skin's description, the lobby model dressed in it, the wear request and the way to where a skin is
// sold. Each role's skin list is read once (with the feature switches of that moment) and kept for the page's life.
class RoleFashionUIControl final : public Panel<RoleFashionUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleSkinUIControl";

#define GC_ROLE_FASHION_UI_CONTROL_FIELDS(F)                                                                           \
    F(eng::Ref<Game::CenterScrollRect>, CenterScrollRect)                                                              \
    F(eng::Ref<eng::ui::Text>, SkinCount, Info)                                                                        \
    F(eng::Ref<eng::ui::Button>, UseButton)                                                                            \
    F(eng::Ref<eng::GameObject>, UsedButton)                                                                           \
    F(eng::Ref<eng::ui::Button>, StoreButton)                                                                          \
    F(eng::Ref<eng::GameObject>, RoleChangeObject)                                                                     \
    F(eng::Ref<eng::ui::Button>, LeftButton, RightButton)
    ENG_DECLARE_FIELDS(GC_ROLE_FASHION_UI_CONTROL_FIELDS)

    // Told when the player switches roles on the page.
    std::function<void(std::shared_ptr<RoleData>)> onChangeRole;
    std::string _NowRoleID;
    // The centred skin.
    std::string _SkinID;
    std::vector<std::shared_ptr<RoleData>> _SortRoleDataList;

    // Shows a role's skins, centred on the skin it wears (its default skin when it wears none, the first skin when
    // the worn one is not listed or the role is not owned).
    void SetData(const std::string& nowRoleID);
    // The previous/next owned role, wrapping around.
    void OnChangeRole(bool isRight);
    // Wears the centred skin.
    void OnSetSkin();
    // Leads to where the centred skin is sold: a notice without source, the shop (1) or the gift store (2).
    void OnGoStore();
    // Describes a skin and shows the wear button or the worn mark; an id without row changes nothing.
    void SetInfo(const std::string& inFashionID);
    // Dresses the lobby model of the role in the centred skin.
    void Set3D(const std::string& theRoleID, const std::string& inFashionID);
    void DisplayItem(eng::ui::RectTransform& inTransform, int inIndex);
    // A tapped cell: centres its skin.
    void OnSelectSkin(const std::string& inSkinID);
    void OnChangeTarget(eng::ui::RectTransform& inTransform, int inSelectIndex);

    // The owned role shown, or null.
    std::shared_ptr<RoleData> _RoleData() const;
    // The role's skins, read once.
    const std::vector<std::shared_ptr<FashionStaticData>>& SkinList(const std::string& inRoleID);

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    std::map<std::string, std::vector<std::shared_ptr<FashionStaticData>>> _SkinDataMap;
    void OnLeft() {
        OnChangeRole(false);
    }
    void OnRight() {
        OnChangeRole(true);
    }
};
ENG_RECORD_DECLARE(RoleFashionUIControl)
ENG_REGISTER_COMPONENT(RoleFashionUIControl)

} // namespace Game
