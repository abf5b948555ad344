/*
 * Fills a group toggle with the group's name and one picture, and passes the toggle's turning on
 * to the onClick callback.
 */
#include "shops/ui/CustomStoreGroupItem.h"

#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "items/ItemIconControl.h"
#include "shops/data/CustomStoreGroup.h"
#include "shops/ui/CustomStoreProductObject.h"

namespace Game {

void CustomStoreGroupItem::OnAwake() {
    Listen(Toggle, &CustomStoreGroupItem::OnClick);
}

void CustomStoreGroupItem::SetData(std::shared_ptr<Game::CustomStoreGroup> inGroup) {
    group_ = std::move(inGroup);
    if (!group_) return;
    EngineHelper::SetTextValue(GroupName, group_->GetName(LocalizationText::CurrentLanguage()));
    // Both pictures are hidden first because the item may have shown another group. The Base64
    // picture takes precedence over the sprite path, and ShowPicture leaves Image hidden when no
    // texture comes out of it.
    if (Image) Image->gameObject().SetActive(false);
    if (Icon) Icon->gameObject().SetActive(false);
    if (!group_->IconBase64.empty()) {
        CustomStoreProductObject::ShowPicture(Image.Get(), group_->IconBase64);
    } else if (!group_->Icon.empty() && Icon) {
        ItemIconControl::GetIconSrpite(group_->Icon, Icon.Get());
        Icon->gameObject().SetActive(true);
    }
}

void CustomStoreGroupItem::OnClick(bool isOn) {
    if (isOn && onClick) onClick(*this);
}

ENG_RECORD_DEFINE(CustomStoreGroupItem, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_GROUP_ITEM_FIELDS))

} // namespace Game
