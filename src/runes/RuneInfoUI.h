#pragma once

#include <functional>
#include <memory>
#include <string>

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

// The rune information view, as far as the item information host uses it: the rune shown for a role genre in an
// operation mode against a compare rune, its buttons, the owned count and the close handler (called when the view
// is deactivated). The attribute panels land with the runes subsystem.
class RuneInfoUI final : public Panel<RuneInfoUI> {
public:
    enum class eOperationMode { Normal = 0 };

    eng::Ref<eng::ui::Text> ItemNameText;
    eng::Ref<eng::ui::Text> TotalCount;
    eng::Ref<eng::ui::Button> CloseButton;
    eng::Ref<eng::GameObject> Button_Decompose;
    eng::Ref<eng::GameObject> Button_Equip;
    eng::Ref<eng::GameObject> Button_Upgrade;

    std::function<void()> onCancel;

    void OnAwake() override;
    void OnDisable() override;

    void SetData(const std::shared_ptr<ItemData>& item, const std::string& roleGenre, eOperationMode mode,
                 const std::shared_ptr<ItemData>& compare);
    void HideAllButton();
    // The number of entries of the shown rune's id the account owns.
    void SetTotalCount();

    const std::shared_ptr<ItemData>& Item() const { return item_; }
    const std::shared_ptr<ItemData>& CompareItem() const { return compare_; }
    const std::string& RoleGenre() const { return roleGenre_; }

    // Installs the rune view, the bulk rune sell panel and the rune set buttons as the item screens' RuneScreens
    // service.
    static void InstallItemLinks(ClientServices& services);

private:
    std::shared_ptr<ItemData> item_;
    std::shared_ptr<ItemData> compare_;
    std::string roleGenre_;
};
ENG_RECORD(RuneInfoUI, ENG_FIELD(ItemNameText), ENG_FIELD(TotalCount), ENG_FIELD(CloseButton),
           ENG_FIELD(Button_Decompose), ENG_FIELD(Button_Equip), ENG_FIELD(Button_Upgrade))
ENG_REGISTER_COMPONENT(RuneInfoUI)

} // namespace Game
