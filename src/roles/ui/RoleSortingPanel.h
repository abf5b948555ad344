#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountData;
class RoleData;

// The role sorting panel the picker opens from its sort button: filters a list of roles by element and weapon type,
// sorts the rest by one of six keys, ascending or descending, remembers key and order in the stored settings and
// hands the result back. Its key comparisons are also the picker's on every rebuild.
class RoleSortingPanel final : public Panel<RoleSortingPanel> {
public:
    static constexpr const char* Name = "UI/Role/RoleSortPanel";
    static constexpr const char* RoleSortTypeKey = "RoleSortType";
    static constexpr const char* FVType = "FV";
    static constexpr const char* LVType = "LV";
    static constexpr const char* ClassType = "Class";
    static constexpr const char* GetTimeType = "GetTime";
    static constexpr const char* QuailtyType = "Quailty";
    static constexpr const char* CloseType = "Close";
    static constexpr const char* RoleQueueTypeKey = "RoleQueueType";
    static constexpr const char* AscendingType = "Ascending";
    static constexpr const char* DescendingType = "Descending";

    using ResultCallback = std::function<void(std::vector<std::shared_ptr<RoleData>>)>;

    // Weapon filters (by the character row's SpecialWeapon 1 to 7).
    eng::Ref<eng::ui::Toggle> SwordToggle, ArrowToggle, SpearToggle, MagicToggle, HammerToggle, DrggerToggle,
        KnucklesToggle;
    // Element filters (Light 9, Dark 10, Fire 11, Water 12, Wind 14; Thunder and None have none).
    eng::Ref<eng::ui::Toggle> LightToggle, DarkToggle, FireToggle, IceToggle, WindToggle;
    // Sort keys, in the order Confirm checks them, and the order.
    eng::Ref<eng::ui::Toggle> FVToggle, LVToggle, ClassToggle, GetTimeToggle, QuailtyToggle, CloseToggle;
    eng::Ref<eng::ui::Toggle> Ascending, Descending;
    eng::Ref<eng::ui::Button> AttrSelectAllButton, WeaponSelectAllButton, ConfirmButton;

    std::vector<std::shared_ptr<RoleData>> theRoleDataList;
    ResultCallback inCallback;
    // Emptied on every opening; nothing else reads it.
    std::vector<std::shared_ptr<RoleData>> _RoleDatas;

    // Opens the panel on the top canvas; once shown it takes the list and, when one is given, the callback.
    static void ShowPanel(std::vector<std::shared_ptr<RoleData>> inRoleDataList, ResultCallback inResultCallback);

    // Every filter on; the key and order toggles from the stored settings.
    void Init();
    // All five element toggles off when all are on, else all on; WeaponSelectAll likewise for the seven weapons.
    void AttrSelectAll();
    void WeaponSelectAll();
    // Filters, stores the order (and the key, when two roles or more are compared), sorts, calls back and hides.
    void Confirm();

    // The stored order's factor: 1 for "Ascending", -1 for anything else.
    static int StoredOrderFactor();
    static std::string StoredSortType();
    // The positions of `roles` in the order of key `inSortType` times `inFactor`: one consistent ordering, equal
    // keys keeping their place, fight values that are no number last in either order, every role equal under an
    // unknown key. "FV" recomputes each role's attributes with the account (when given).
    static std::vector<std::size_t> SortedOrder(const std::vector<std::shared_ptr<RoleData>>& roles,
                                                const std::string& inSortType, int inFactor,
                                                const AccountData* account);
    // Whether a role passes the filters of the toggles now.
    bool PassesFilters(const RoleData& role) const;

protected:
    void OnAwake() override;
    void OnEnable() override { Init(); }

private:
    std::vector<eng::ui::Toggle*> ElementToggles() const;
    std::vector<eng::ui::Toggle*> WeaponToggles() const;
    // The key toggles with their keys, in the order Confirm checks them.
    std::vector<std::pair<eng::ui::Toggle*, const char*>> KeyToggles() const;
};
ENG_RECORD_DECLARE(RoleSortingPanel)
ENG_REGISTER_COMPONENT(RoleSortingPanel)

} // namespace Game
