#pragma once

#include <functional>
#include <memory>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game {

class ClientServices;

class ItemData;
class ItemStaticData;

// The equipment information view, as far as the item information host uses it: what it shows (an owned item
// against a compare item, or a table row only), the owned count and its three handlers. Closing it (deactivating
// it) calls onCancel. The attribute panels land with the equipment subsystem.
class EquipmentInfo final : public Panel<EquipmentInfo> {
public:
    eng::Ref<eng::ui::Text> ItemNameText;
    eng::Ref<eng::ui::Text> TotalCount;
    eng::Ref<eng::ui::Button> CloseButton;
    eng::Ref<eng::ui::Button> ReviewButton;
    eng::Ref<eng::GameObject> SellButton;

    std::function<void()> onCancel;
    std::function<void()> onSetReview;
    std::function<void()> onSell;

    void OnAwake() override;
    void OnDisable() override;

    // An owned item against a compare item; selling is offered only from the backpack.
    void SetDataReview(const std::shared_ptr<ItemData>& item, const std::shared_ptr<ItemData>& compare, bool upgrade,
                       bool fromBackpack);
    // A table row only.
    void SetDataReview(const std::shared_ptr<ItemStaticData>& row);
    // The number of entries of the shown item's id the account owns.
    void SetTotalCount();

    const std::shared_ptr<ItemData>& Item() const { return item_; }
    const std::shared_ptr<ItemData>& CompareItem() const { return compare_; }
    const std::shared_ptr<ItemStaticData>& Row() const { return row_; }
    bool IsUpgrade() const { return upgrade_; }
    bool IsFromBackpack() const { return fromBackpack_; }

    // Installs the equipment view and the bulk sell and break panels as the item screens' EquipmentScreens service.
    static void InstallItemLinks(ClientServices& services);

private:
    void OnReview();
    std::shared_ptr<ItemData> item_;
    std::shared_ptr<ItemData> compare_;
    std::shared_ptr<ItemStaticData> row_;
    bool upgrade_ = false;
    bool fromBackpack_ = false;
};
ENG_RECORD(EquipmentInfo, ENG_FIELD(ItemNameText), ENG_FIELD(TotalCount), ENG_FIELD(CloseButton),
           ENG_FIELD(ReviewButton), ENG_FIELD(SellButton))
ENG_REGISTER_COMPONENT(EquipmentInfo)

} // namespace Game
