#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "core/widgets/AttrItem.h"
#include "engine/math/Color.h"
#include "items/ItemIconControl.h"

namespace Game {

class ClientServices;
class ItemData;

// The detail panel of one rune item: title with level, source, experience bar, attack and survival values, the
// main attribute, the sub-attribute rows with the slots still locked, the set texts coloured by how many of the
// set the role wears, and the set, level-up, take-off and sell buttons with the lock. Against a compared rune it
// shows the differences and plays the unlock effect on new or changed sub-attributes. The rune screen and the
// full-screen item info host it. Main thread only.
class RuneInfoUI final : public Panel<RuneInfoUI> {
public:
    static constexpr const char* Name = "UI/Item/RuneInfoUI";
    // The rune screen's operation modes; the buttons can be pressed only in Normal.
    enum class eOperationMode { Normal = 0, BatchSell = 1, AddExp = 2 };

#define GC_RUNE_INFO_UI_FIELDS(F)                                                                                      \
    F(eng::Ref<eng::ui::Text>, Title, ExpBarText)                                                                      \
    F(eng::Ref<eng::ui::Image>, ExpBar)                                                                                \
    F(eng::Ref<eng::ui::Text>, TotalCount, FightValue, AliveValue)                                                     \
    F(eng::Ref<AttrItem>, MainAttr)                                                                                    \
    F(std::vector<eng::Ref<AttrItem>>, AttrItemList)                                                                   \
    F(eng::Ref<eng::ui::Text>, SetEffect_2, SetEffect_4, ItemSourceText)                                               \
    F(eng::Ref<eng::GameObject>, Button_Mosaic, Button_Upgrade, Button_Remove, Button_Decompose)
    ENG_DECLARE_FIELDS(GC_RUNE_INFO_UI_FIELDS)
    // Asset path of the item icon template, copied once under IconAnchor as Icon.
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
    eng::Ref<eng::GameObject> IconAnchor;
    eng::Ref<ItemIconControl> Icon;
    eng::Ref<eng::GameObject> UsingObject;
    eng::Ref<eng::GameObject> Lock;
    eng::Ref<eng::GameObject> UnLock;
    eng::Ref<eng::ui::Button> CloseButton;

    std::function<void()> onLockStageChange;
    std::function<void()> onCancel;
    std::function<void()> onSell;

    // Set texts of an active and an inactive set bonus.
    static constexpr eng::Color ActiveSetColor{0.0f, 0.62f, 0.0f, 1.0f};
    static constexpr eng::Color InactiveSetColor{0.59f, 0.54f, 0.48f, 1.0f};

    void OnAwake() override;
    void OnDisable() override;

    // Fills the panel with the rune for the role in the mode, against the compared rune (or none). A null item
    // is kept and shows nothing; a rune whose main attribute does not resolve shows only title, source and
    // experience.
    void SetData(const std::shared_ptr<ItemData>& item, const std::string& roleGenre, eOperationMode mode,
                 const std::shared_ptr<ItemData>& compare);
    // SetData with the kept rune and role, the mode and nothing compared.
    void Refresh(eOperationMode mode);
    void HideAllButton();
    // The number of entries of the shown rune's id the account owns, or the not-owned text.
    void SetTotalCount();

    // Sets the rune on the role, taking the rune the role wears in that slot off first; the set is sent only once
    // that removal succeeded.
    void OnMosaic();
    void OnUpgrade();
    void OnRemove();
    void OnDecompose();
    void OnLockChange();
    void ProcessMosaicResult();
    void ProcessItemNew() {}

    const std::shared_ptr<ItemData>& Item() const {
        return item_;
    }
    const std::shared_ptr<ItemData>& CompareItem() const {
        return compare_;
    }
    const std::string& RoleGenre() const {
        return roleGenre_;
    }

    // Installs the rune view, the bulk rune sell panel and the rune set buttons as the item screens' RuneScreens
    // service.
    static void InstallItemLinks(ClientServices& services);

private:
    void Init();
    bool ShowMainAttribute(const ItemData& item, const ItemData* compare);
    void ShowSubAttributes(const ItemData& item, const ItemData* compare);
    void ShowSetEffects(const ItemData& item);
    void ShowButtons(const ItemData& item, eOperationMode mode);
    void ShowLock(const std::shared_ptr<ItemData>& item);
    void Mosaic(const std::shared_ptr<ItemData>& rune, const std::string& roleId, int fightBefore, bool replaced);

    std::shared_ptr<ItemData> item_;
    std::shared_ptr<ItemData> compare_;
    std::string roleGenre_;
};
ENG_RECORD_DECLARE(RuneInfoUI)
ENG_REGISTER_COMPONENT(RuneInfoUI)

} // namespace Game
