#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/IconStarControl.h"

namespace Game {

class ItemData;

// The pet info panel's class-up page: stars now and next, fragments owned against needed, the attributes now and
// at the next class, every class step's passive with the next one highlighted, the ability the class-up opens,
// the money cost; and the class-up request after its checks. Colours come from the CustomColor on the panel's
// object: 0 for later classes, 1 for the next, 2 for classes owned. Main thread only.
class PetAddClassUI final : public Panel<PetAddClassUI> {
public:
    static constexpr const char* LockChildName = "Lock";

#define GC_PET_ADD_CLASS_UI_FIELDS(F)                                                                                  \
    F(eng::Ref<eng::ui::Image>, Element)                                                                               \
    F(eng::Ref<eng::ui::Text>, PetName)                                                                                \
    F(eng::Ref<Game::IconStarControl>, IconStarControl, IconStarControlNext)                                           \
    F(eng::Ref<eng::ui::Text>, FragmentText)                                                                           \
    F(eng::Ref<eng::ui::Image>, FragmentBar)                                                                           \
    F(eng::Ref<eng::ui::Text>, AddClassCostText)                                                                       \
    F(eng::Ref<eng::GameObject>, AbilityAnchor)                                                                        \
    F(std::vector<eng::Ref<AttrItem>>, TeamEffectAttrItems, PassiveInfoList)                                           \
    F(eng::Ref<eng::GameObject>, FlashObject)
    ENG_DECLARE_FIELDS(GC_PET_ADD_CLASS_UI_FIELDS)

    std::shared_ptr<ItemData> _NowPetItem;
    eng::Ref<eng::GameObject> _AbilityObject;

    void SetData(const std::string& inPetID, eng::GameObject* inAbilityObject);
    void OnAddClass();
    void OnCancel();
    void OnGetFragment();
    // The localized text of the feature the item's next class opens, or empty.
    static std::string GetUpgradeMessage(const ItemData& inPetItem);

    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    void ShowPassives(int nextClass);
    void Highlight(eng::GameObject& row);
};
ENG_RECORD_DECLARE(PetAddClassUI)
ENG_REGISTER_COMPONENT(PetAddClassUI)

} // namespace Game
