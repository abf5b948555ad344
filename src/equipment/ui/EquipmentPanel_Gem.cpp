// The equipment screen's gem mode: a gem of the piece's hole colours on the gem card, the setting request, and
// what the screen shows after the info panel took a gem out.
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "equipment/EquipScreenParts.h"
#include "equipment/data/EquipData.h"
#include "equipment/ui/EquipmentPanel.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/GemManager.h"
#include "runes/data/GemStaticData.h"

namespace Game {

namespace {

using Mode = EquipmentPanel::eOperatorMode;
using ItemPtr = EquipmentPanel::ItemPtr;
using equip_screen_parts::Account;

// One quick toast per positive attribute of the gem's row: the name, the sign and the value.
void ToastGemAttributes(const std::shared_ptr<ItemStaticData>& gemItem, const char* sign) {
    // A missing gem row or attribute row means no toast at all, so callers can pass a null row.
    const auto gem = gemItem ? gemItem->GemStaticData() : nullptr;
    const auto attributes = gem ? gem->AttributeStaticData() : nullptr;
    if (!attributes) return;
    for (const auto& [key, value] : attributes->GetAttributeMap(false, false, true))
        FloatingUpMessage_Fast::Show(LocalizationText::Get(key) + sign + value);
}

} // namespace

// Enters gem mode for one piece, from Normal mode only. The gem card starts empty, and a gem is
// put on it later by PutGemOnCard.
void EquipmentPanel::OnAddGem(const ItemPtr& inItemData) {
    if (_NowMode != Mode::Normal || !inItemData || !inItemData->EquipData) return;
    if (GemMosaicInfo) {
        GemMosaicInfo->gameObject().SetActive(true);
        GemMosaicInfo->SetData(nullptr);
    }
    if (RightEquipInfo) RightEquipInfo->gameObject().SetActive(false);
    _NowSelectItem = inItemData;
    if (LeftEquipInfo) {
        LeftEquipInfo->SetData(inItemData, nullptr, false);
        LeftEquipInfo->gameObject().SetActive(true);
        LeftEquipInfo->PrepareGem();
    }
    ClearGridMarks();
    // Set before the two refreshes, so that the buttons and the list are already drawn for gem
    // mode.
    _NowMode = Mode::Gem;
    RefreshButtons();
    RefreshItems();
}

// Shows the clicked gem on the card and moves the mark to its cell. The card gets the gem's static
// row, not the owned item, which is why OnGemOK has to look up an owned gem again.
void EquipmentPanel::PutGemOnCard(ItemIconControl& icon) {
    const ItemPtr gem = icon.ItemData();
    if (!gem) return;
    if (GemMosaicInfo) GemMosaicInfo->SetData(gem->ItemStaticData());
    // Only one gem can be chosen, so the marks on all cells are cleared before this one is set.
    for (ItemIconControl* cell : GridIcons())
        if (cell->Select) cell->Select->SetActive(false);
    if (icon.Select) icon.Select->SetActive(true);
}

// Sends the gem on the card to be set into the selected piece. The card itself is the record of
// the choice; no separate field holds the chosen gem.
void EquipmentPanel::OnGemOK() {
    const auto carded = GemMosaicInfo && GemMosaicInfo->Icon ? GemMosaicInfo->Icon->ItemData() : nullptr;
    if (!carded) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_GemAddMsg_4"));
        return;
    }
    AccountManager* account = Account();
    // A copy of the pointer, so the reply handler restores the holes of this very piece even if
    // the selection has moved on.
    const ItemPtr piece = _NowSelectItem;
    if (!account || !account->ItemManager || !account->GemManager || !piece || !piece->EquipData) return;
    const int oldValue = TruncatedFightValue();
    // The card knows only the kind of gem. This finds an owned one of that kind, whose UID the
    // request needs.
    const ItemPtr gem = account->ItemManager->GetItemByID(carded->StaticID());
    if (!gem) {
        eng::log::Warning("{}: no owned gem '{}' to set", Name, carded->StaticID());
        return;
    }
    // The check writes the gem into the live record before the server agrees; kept to undo a refusal.
    const std::vector<std::string> holesBefore = piece->EquipData->GemItemIDList;
    const std::string refusal = GemManager::MosaicReview(*piece, *gem);
    if (refusal == GemManager::Error_HoleNotEnough) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_GemAddMsg_2"));
        return;
    }
    // Other refusals end here with no message and no request.
    if (!refusal.empty()) return;
    ConnectionUI::Show(MosaicFlag);
    account->GemManager->Mosaic(
        piece->UID(), gem->UID(),
        [self = Self(), piece, holesBefore, gemRow = gem->ItemStaticData(), oldValue](ItemPtr gemmed) {
            // The undo stands before the panel check, so the holes are put back even when the
            // panel has closed. Moved into OnMosaicReply, it would be skipped in that case.
            if (!gemmed && piece->EquipData) piece->EquipData->GemItemIDList = holesBefore;
            if (EquipmentPanel* screen = self.Get())
                screen->OnMosaicReply(gemmed, gemRow, oldValue);
            else
                ConnectionUI::Hide(MosaicFlag);
        });
}

// Runs only while the panel is alive. A null item leaves the card and the selection untouched, so
// the player can try again.
void EquipmentPanel::OnMosaicReply(const ItemPtr& gemmed, const std::shared_ptr<ItemStaticData>& gemRow,
                                   int oldFightValue) {
    ConnectionUI::Hide(MosaicFlag);
    if (!gemmed) return;
    // The returned item replaces the old selection before anything is redrawn, so the refreshes
    // and the next gem work from the new holes.
    _NowSelectItem = gemmed;
    _NowSelectGemHoleAttrInfo = nullptr;
    if (GemMosaicInfo) GemMosaicInfo->SetData(nullptr);
    RefreshItems();
    UpdateRoleFightValue();
    if (LeftEquipInfo) {
        LeftEquipInfo->SetData(gemmed, nullptr, false);
        LeftEquipInfo->PrepareGem();
    }
    // A popup appears only if the role on screen wears the piece; the attribute toasts below
    // appear either way.
    if (gemmed->EquipRoleID == _RoleID) ShowFightValueChange(oldFightValue, AddExpPopupDelay);
    ToastGemAttributes(gemRow, "+");
}

// Brings the screen up to date after the info panel has removed a gem; it sends no request of its
// own.
void EquipmentPanel::OnInfoRemoveGem(const std::shared_ptr<ItemStaticData>& inGemItem) {
    // Read before UpdateRoleFightValue runs, so the popup has the earlier value to compare with.
    const int oldValue = TruncatedFightValue();
    AccountManager* account = Account();
    // The selection may point to an outdated item object, so the current one is looked up by UID.
    // If none is found, the old selection stays.
    if (_NowSelectItem && account && account->ItemManager)
        if (ItemPtr current = account->ItemManager->GetItemByUID(_NowSelectItem->UID())) _NowSelectItem = current;
    _NowSelectGemHoleAttrInfo = nullptr;
    if (GemMosaicInfo) GemMosaicInfo->SetData(nullptr);
    RefreshItems();
    UpdateRoleFightValue();
    if (_NowSelectItem && _NowSelectItem->EquipRoleID == _RoleID) ShowFightValueChange(oldValue, AddExpPopupDelay);
    // What the piece lost: the gem's own attributes, each with a minus.
    ToastGemAttributes(inGemItem, "-");
}

} // namespace Game
