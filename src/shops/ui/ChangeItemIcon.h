#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/anim/Animator.h"

namespace Game {

class AccountManager;
class ItemData;
class ItemIconControl;

// The reveal card of one summon result: the item's icon with its count, its name, and a bar of the owned count
// against the next level's material cost ("UI_MAX" at the top level); the bar's flash runs while it is full.
class ChangeItemIcon final : public Panel<ChangeItemIcon> {
public:
#define GC_CHANGE_ITEM_ICON_FIELDS(F)                                                                                  \
    F(eng::Ref<ItemIconControl>, ItemIcon)                                                                             \
    F(eng::Ref<eng::ui::Text>, ItemName, BarText)                                                                      \
    F(eng::Ref<eng::ui::Image>, Bar)                                                                                   \
    F(eng::Ref<eng::Animator>, BarFlash)
    ENG_DECLARE_FIELDS(GC_CHANGE_ITEM_ICON_FIELDS)

    // The animator bool that follows a full bar.
    static constexpr const char* LevelBarFullKey = "LevelBarFull";

    // True when ItemIcon is used as it stands; otherwise the first result makes an icon from ItemPrefab.
    bool NewItem = false;
    std::string ItemPrefab = "UI/Item/ItemIconControl";
    // The inventory the bar reads; none: the client object's.
    AccountManager* AccountModel = nullptr;

    const std::shared_ptr<Game::ItemData>& ItemData() const {
        return item_;
    }
    void SetItemData(std::shared_ptr<Game::ItemData> inItem);

    // Fills a bar for an item: owned with a level reference whose material cost is above 0: "count/cost" and
    // count / cost; owned at a reference without cost: "UI_MAX" and full; otherwise the bar's parent hidden,
    // "0/0" and empty. Returns the fill.
    static float FillBar(AccountManager* inModel, const Game::ItemData& inItem, eng::ui::Image* inBar,
                         eng::ui::Text* inText);
    // Sets the flash's full flag for a fill.
    static void FlashBar(eng::Animator* inFlash, float inFill);

    float Fill() const {
        return fill_;
    }

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

private:
    std::shared_ptr<Game::ItemData> item_;
    float fill_ = 0;
};
ENG_RECORD_DECLARE(ChangeItemIcon)
ENG_REGISTER_COMPONENT(ChangeItemIcon)

} // namespace Game
