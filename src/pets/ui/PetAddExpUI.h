#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/ItemGridListUIControl.h"

namespace Game {

class ItemData;
class ItemIconControl;

// The pet info panel's level-up page: the pet experience items by colour, picked a unit at a time (tap to add,
// minus to take back) or automatically up to the pet's level cap; the level, affection bars and attributes after
// feeding, previewed on a copy of the pet; and the feed request. Main thread only.
class PetAddExpUI final : public Panel<PetAddExpUI> {
public:
#define GC_PET_ADD_EXP_UI_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Image>, Element)                                                                               \
    F(eng::Ref<eng::ui::Text>, PetName, Level, LevelNext, ExpText)                                                     \
    F(eng::Ref<eng::ui::Image>, ExpBar, ExpNextBar)                                                                    \
    F(std::vector<eng::Ref<AttrItem>>, AttrList)                                                                       \
    F(eng::Ref<AttrItem>, SkillAttr)                                                                                   \
    F(eng::Ref<eng::ui::Text>, AddClassCostText)                                                                       \
    F(eng::Ref<Game::ItemGridListUIControl>, ItemGridListUIControl)
    ENG_DECLARE_FIELDS(GC_PET_ADD_EXP_UI_FIELDS)

    std::vector<std::shared_ptr<ItemData>> _AllExpItems;
    // Picked units by item unique id; an entry stays while its units are above 0.
    std::map<std::string, int> _MaterialItemMap;
    std::shared_ptr<ItemData> _NowPetItem;
    std::shared_ptr<ItemData> _NextpetItem;

    void SetData(const std::string& inPetID);
    void DisplayItem(eng::GameObject& icon, int index);
    void OnMaterialClick(ItemIconControl& icon);
    void OnMaterialCutBack(ItemIconControl& icon);
    void ProcessAddExpItem();
    void SetAttribute();
    void OneKeyMaterial();
    void OnAddExp();
    void OnCancel();

    void OnDisable() override {
        _MaterialItemMap.clear();
    }

protected:
    void OnAwake() override;

private:
    void ShowUnits(ItemIconControl& icon, int units) const;
    bool gridWired_ = false;
};
ENG_RECORD_DECLARE(PetAddExpUI)
ENG_REGISTER_COMPONENT(PetAddExpUI)

} // namespace Game
