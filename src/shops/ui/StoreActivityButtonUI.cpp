/*
 * Binds an activity to a store button and runs the caller's action with it on a click. The two
 * setters may be called in either order, because the click reads the bound activity when it
 * happens.
 */
#include "shops/ui/StoreActivityButtonUI.h"

#include <string>
#include <utility>

#include "activities/data/ActivityStaticData.h"
#include "content/FileSystem.h"
#include "content/SpriteAsset.h"

namespace Game {

void StoreActivityButtonUI::SetActivityStaticData(std::shared_ptr<ActivityStaticData> inActivity) {
    activity_ = std::move(inActivity);
    // A null activity clears the binding, but the name and icon already drawn stay.
    if (!activity_) return;
    if (NameText && IsResetName) NameText->text = activity_->ShopNameText();
    if (!IconImage || activity_->StoreIcon.empty()) return;
    FileSystem* loader = FileSystem::Instance();
    if (!loader) return;
    loader->LoadSpriteAsync(activity_->StoreIconFullName(),
                            [icon = IconImage](std::shared_ptr<const SpriteAsset> sprite) {
                                if (icon && sprite) icon->sprite = sprite->name;
                            });
}

void StoreActivityButtonUI::SetOnClick(std::function<void(std::shared_ptr<ActivityStaticData>)> inAction) {
    auto call = [self = Self(), inAction = std::move(inAction)] {
        // Reading activity_ here lets a rebound button pass its new activity without setting the
        // click again.
        if (StoreActivityButtonUI* button = self.Get(); button && inAction) inAction(button->activity_);
    };
    if (auto* button = gameObject().GetComponent<eng::ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(call);
    } else if (auto* toggle = gameObject().GetComponent<eng::ui::Toggle>()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([call](bool) { call(); });
    }
}

ENG_RECORD_DEFINE(StoreActivityButtonUI, ENG_FIELD(IsResetName), ENG_LISTED_FIELDS(GC_STORE_ACTIVITY_BUTTON_UI_FIELDS))

} // namespace Game
