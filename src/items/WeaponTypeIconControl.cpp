/*
 * Shows a weapon type as a picture and a name. Both setters reduce their source to a type number
 * and pass it to Show, which asks the two static lookups for path and text and fills whichever of
 * the two widgets is bound.
 */
#include "items/WeaponTypeIconControl.h"

#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/widgets/IconAsyncControl.h"
#include "core/widgets/WidgetServices.h"
#include "engine/core/GameObject.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {
constexpr int kLastWeaponType = 7;
}

std::optional<std::string> WeaponTypeIconControl::GetWeaponType_Icon(int type) {
    if (type < 1 || type > kLastWeaponType) return std::nullopt;
    // The fixed zero before the number gives two digits because the type is at most 7: type 3 ends
    // in "wp_03".
    return "Icon/Item/ability/UI00_Icon_wp_0" + std::to_string(type);
}

std::optional<std::string> WeaponTypeIconControl::GetWeaponType_Text(int type) {
    if (type < 0 || type > kLastWeaponType) return std::nullopt;
    if (type == 0) return std::string();
    return LocalizationText::Get("SpecialWeapon_" + std::to_string(type));
}

void WeaponTypeIconControl::SetData_Item(const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    const auto row = item->ItemStaticData();
    // A missing row counts as type 0, so a reused badge is reset instead of keeping the last
    // item's picture.
    Show(row ? row->WeaponType : 0);
}

void WeaponTypeIconControl::SetData_Role(const std::string& inRoleID) {
    if (inRoleID.empty()) return;
    const auto row = CharacterStaticData::GetStaticData(inRoleID);
    Show(row ? row->SpecialWeapon : 0);
}

void WeaponTypeIconControl::Show(int type) {
    if (eng::ui::Image* icon = WeaponType_Icon.Get()) {
        const auto path = GetWeaponType_Icon(type);
        // The object is switched on again for a valid type, as an earlier type 0 may have hidden
        // it. Loading is skipped without a path.
        icon->gameObject().SetActive(path.has_value());
        if (path) GetIcon(*path, icon);
    }
    // A type out of range, such as 9, gives no text and clears the label, just as type 0 does.
    if (eng::ui::Text* text = WeaponType_Text.Get()) text->text = GetWeaponType_Text(type).value_or(std::string());
}

void WeaponTypeIconControl::GetIcon(const std::string& path, eng::ui::Image* image) {
    IconAsyncControl::LoadIcon(path, image);
}

void WeaponTypeIconControl::GetIcon(const std::string& path, std::function<void(std::optional<std::string>)> callback) {
    ClientServices::Current().Get<SpriteLoader>().Load(path, std::move(callback));
}

ENG_RECORD_DEFINE(WeaponTypeIconControl, ENG_FIELD(WeaponType_Icon), ENG_FIELD(WeaponType_Text))

} // namespace Game
