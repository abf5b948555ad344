#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

class ItemData;

// The weapon-type badge: the picture of a weapon type and, when the badge has a text, its localized name. Set from an
// item's weapon type or a role's special weapon.
class WeaponTypeIconControl final : public eng::Component {
public:
    eng::Ref<eng::ui::Image> WeaponType_Icon;
    eng::Ref<eng::ui::Text> WeaponType_Text;

    std::string_view TypeName() const override { return "WeaponTypeIconControl"; }
    bool WantsUpdate() const override { return false; }

    // Nothing for null; otherwise the badge of the item row's WeaponType (type 0: no picture, empty name).
    void SetData_Item(const std::shared_ptr<ItemData>& item);
    // Nothing for an empty id; otherwise the badge of the role's character row's SpecialWeapon (no row: type 0).
    void SetData_Role(const std::string& inRoleID);
    // "Icon/Item/ability/UI00_Icon_wp_0n" for types 1 to 7; none otherwise.
    static std::optional<std::string> GetWeaponType_Icon(int type);
    // The localized "SpecialWeapon_n" for types 1 to 7, the empty text for type 0 (its key is empty); none for
    // any other type.
    static std::optional<std::string> GetWeaponType_Text(int type);
    // Loads the picture at the path into the image, set when it arrives if the image still exists; nothing for an
    // empty path or a missing image.
    static void GetIcon(const std::string& path, eng::ui::Image* image);
    // Loads the picture at the path and hands it (none when it cannot be loaded) to the callback.
    static void GetIcon(const std::string& path, std::function<void(std::optional<std::string>)> callback);

private:
    void Show(int type);
};
ENG_RECORD_DECLARE(WeaponTypeIconControl)
ENG_REGISTER_COMPONENT(WeaponTypeIconControl)

} // namespace Game
