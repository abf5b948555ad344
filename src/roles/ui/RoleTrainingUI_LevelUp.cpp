/*
 * Lets the player pick experience items for a role and previews the result before anything is
 * spent. The picks live in _MaterialItemMap, from item UID to count, and _NextRole is a private
 * copy of the role on which they are tried out. Clicks, take-backs and the one-key button change
 * the map and then call ProcessAddExpItem, which recomputes the preview from the owned role. OK
 * sends the map to RoleManager, and OnAddExpReply closes the tab and announces the result.
 */
#include "roles/ui/RoleTrainingUI_LevelUp.h"

#include <algorithm>
#include <cmath>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/TextFormat.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/assets/BindByPath.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RecyclingList.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "quests/QuestManager.h"
#include "roles/RoleManager.h"
#include "roles/RoleTrainingRules.h"
#include "roles/ui/RoleScreenParts.h"
#include "roles/ui/RoleTrainingPanel.h"

namespace Game {

namespace {

using role_screen::Account;

// The account's level row, passed to the role's level-cap checks. Null while no account or account
// info is there.
std::shared_ptr<LevelEventStaticData> AccountLevel() {
    const auto account = Account();
    return account && account->Info ? account->Info->NowLevel() : nullptr;
}

using LevelUpAccess = ModelAccess<RoleTrainingUI_LevelUp>;

// Resolves a picked UID at the moment of use, because the map stores ids and not item records.
std::shared_ptr<ItemData> OwnedItem(const std::string& uid) {
    ItemManager* items = Account() ? LevelUpAccess::Manager<ItemManager>() : nullptr;
    return items ? items->GetItemByUID(uid) : nullptr;
}

// The account's role-experience items, in bag order.
std::vector<std::shared_ptr<ItemData>> ExpItems() {
    std::vector<std::shared_ptr<ItemData>> out;
    if (const auto account = Account())
        for (const auto& item : account->Items)
            if (item && item->ItemStaticData() && item->ItemStaticData()->IsRoleExpItem()) out.push_back(item);
    return out;
}

} // namespace

void RoleTrainingUI_LevelUp::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(OKButton, *this, &RoleTrainingUI_LevelUp::OK);
    eng::ui::Listen(CancelButton, *this, &RoleTrainingUI_LevelUp::Cancel);
    eng::ui::Listen(OneKeyButton, *this, &RoleTrainingUI_LevelUp::OneKeyMaterial);
}

// Hooks the grid once. SetData may have handed items over before this ran, so the closing Refresh
// lets those cells go through DisplayItem as well.
void RoleTrainingUI_LevelUp::Start() {
    if (displayHooked_ || !ItemGridListUIControl) return;
    displayHooked_ = true;
    eng::ui::RecyclingList* list = ItemGridListUIControl->LoopScrollRect.Get();
    // The row template is only a fallback: a list that already has a cell template keeps it.
    if (list && RowTemplate && !list->cellTemplate) list->cellTemplate = RowTemplate;
    ItemGridListUIControl->DisplayEvent = [self = eng::Ref<RoleTrainingUI_LevelUp>(this)](eng::GameObject& icon,
                                                                                          int index) {
        if (RoleTrainingUI_LevelUp* tab = self.Get()) tab->DisplayItem(icon, index);
    };
    ItemGridListUIControl->Refresh();
}

// Recalculates the owned role's attributes each time the tab is switched on, so the "now" values
// do not rest on an older calculation. Before the first SetData there may be no role, and nothing
// happens.
void RoleTrainingUI_LevelUp::OnEnable() {
    const auto role = _RoleData();
    const auto account = Account();
    if (role && account) role->ResetAttribute(*account);
}

std::shared_ptr<RoleData> RoleTrainingUI_LevelUp::_RoleData() const {
    const auto account = Account();
    return account ? account->GetRoleDataByID(_RoleID) : nullptr;
}

void RoleTrainingUI_LevelUp::SetData(const std::string& inRoleID) {
    // Emptied before the grid gets its items at the end, so cells drawn for the new role do not
    // show picks made for the previous one.
    _MaterialItemMap.clear();
    _RoleID = inRoleID;
    const auto role = _RoleData();
    const auto account = Account();
    // The preview is a deep copy because ProcessAddExpItem overwrites its Exp and Level; on the
    // account's record that would show experience nobody has paid for. With nothing picked yet,
    // both sides start at the same level.
    _NextRole = role ? JsonSerializer::DeepClone(role) : nullptr;
    if (_NextRole && account) _NextRole->ResetAttribute(*account);

    const auto row = CharacterStaticData::GetStaticData(_RoleID);
    if (ElementIcon && row) ElementIcon->sprite = MiscSetting::Instance().GetElementIcon(row->Element);
    EngineHelper::SetTextValue(RoleName, row ? row->CHAR_NAME() : std::string());
    EngineHelper::SetTextValue(LevelText_Now, role ? std::to_string(role->Level) : std::string());
    EngineHelper::SetTextValue(LevelText_Next, _NextRole ? std::to_string(_NextRole->Level) : std::string());
    const float fraction = role ? role_training::LevelFraction(*role) : 0.0f;
    EngineHelper::SetTextValue(ExpText, role_training::PercentText(fraction));
    if (ExpBar) ExpBar->SetFillAmount(fraction);
    EngineHelper::SetTextValue(AttackValue_Now,
                               role ? TextFormat::GeneralFloat(role->FightValue(nullptr, false)) : std::string());
    EngineHelper::SetTextValue(
        AttackValue_Next, _NextRole ? TextFormat::GeneralFloat(_NextRole->FightValue(nullptr, false)) : std::string());
    WriteAttributes(role);
    if (CostMoneyText) CostMoneyText->gameObject().SetActive(false);

    _AllExpItems = ExpItems();
    // Lower Color values come first, and the stable sort keeps bag order among equals: colours 3,
    // 1a, 1b become 1a, 1b, 3. ExpItems has already dropped items without static data, so the
    // comparison can dereference it.
    std::stable_sort(_AllExpItems.begin(), _AllExpItems.end(), [](const auto& a, const auto& b) {
        return a->ItemStaticData()->Color < b->ItemStaticData()->Color;
    });
    if (ItemGridListUIControl) ItemGridListUIControl->SetItems(_AllExpItems);
}

// Writes three fixed rows: HP, attack and defence. The now side comes from the given role and the
// next side from _NextRole. A side without attributes is left empty, and a row the layout does not
// have is skipped.
void RoleTrainingUI_LevelUp::WriteAttributes(const std::shared_ptr<RoleData>& role) {
    const AttributeData* now = role && role->Attr ? role->Attr.get() : nullptr;
    const AttributeData* next = _NextRole && _NextRole->Attr ? _NextRole->Attr.get() : nullptr;
    const auto row = [&](std::size_t i, const char* key, auto value) {
        if (i >= AttrList.size() || !AttrList[i]) return;
        AttrList[i]->SetData(LocalizationText::Get(key), now ? std::to_string(value(*now)) : std::string(),
                             next ? std::to_string(value(*next)) : std::string());
    };
    row(0, "UI_Attribute_MAX_HP", [](const AttributeData& a) { return a.MAX_HP(); });
    row(1, "UI_Attribute_ATTACK", [](const AttributeData& a) { return a.ATTACK(); });
    row(2, "UI_Attribute_DEFENSE", [](const AttributeData& a) { return a.DEFENSE(); });
}

// Cells are recycled, so everything that depends on the item is set again here, including hiding
// the take-back button on an item that is not picked. The index is not needed, since the icon
// already carries its item.
void RoleTrainingUI_LevelUp::DisplayItem(eng::GameObject& iconObject, int) {
    ItemIconControl* icon = iconObject.GetComponent<ItemIconControl>();
    if (!icon) return;
    icon->SetMode(ItemIconControl::Mode::Mode_Trigger);
    // Both handlers hold the tab through this Ref and test it, so a click on an icon that outlives
    // the tab does nothing.
    const auto self = eng::Ref<RoleTrainingUI_LevelUp>(this);
    icon->SetOnClick([self](ItemIconControl* clicked) {
        if (RoleTrainingUI_LevelUp* tab = self.Get()) tab->OnMaterialClick(clicked);
    });
    icon->OnCutBackClick = [self](ItemIconControl* clicked) {
        if (RoleTrainingUI_LevelUp* tab = self.Get()) tab->OnMaterialCutBack(clicked);
    };
    const auto& item = icon->ItemData();
    const bool picked = item && _MaterialItemMap.contains(item->UID());
    icon->SetCutBackButtonShowHide(picked);
    if (picked) ShowPickedCount(*icon);
}

// Writes picked over owned, such as "3/12". An item missing from the map shows as 0, which
// OnMaterialCutBack relies on after erasing an entry.
void RoleTrainingUI_LevelUp::ShowPickedCount(ItemIconControl& icon) const {
    const auto& item = icon.ItemData();
    if (!item || !icon.Count) return;
    const auto found = _MaterialItemMap.find(item->UID());
    icon.Count->text =
        std::to_string(found == _MaterialItemMap.end() ? 0 : found->second) + "/" + std::to_string(item->Count);
}

void RoleTrainingUI_LevelUp::OnMaterialClick(ItemIconControl* icon) {
    if (!icon || !icon->ItemData() || !_NextRole) return;
    // Tested on the preview, not on the owned role: once the picks so far reach the cap, another
    // click adds nothing. The temporary shared_ptr lives until the end of the expression, so the
    // raw pointer is valid for the call.
    if (_NextRole->IsMaxLevel(AccountLevel().get())) return;
    const auto& item = icon->ItemData();
    const auto found = _MaterialItemMap.find(item->UID());
    _MaterialItemMap[item->UID()] =
        role_training::PickOneMore(found == _MaterialItemMap.end() ? 0 : found->second, item->Count);
    icon->SetCutBackButtonShowHide(true);
    ShowPickedCount(*icon);
    ProcessAddExpItem();
}

void RoleTrainingUI_LevelUp::OnMaterialCutBack(ItemIconControl* icon) {
    if (!icon || !icon->ItemData()) return;
    const auto found = _MaterialItemMap.find(icon->ItemData()->UID());
    if (found == _MaterialItemMap.end()) return;
    // Taking back the last one removes the entry instead of leaving a 0, because DisplayItem
    // treats any entry as picked and OK treats an empty map as nothing to send.
    if (--found->second <= 0) {
        _MaterialItemMap.erase(found);
        icon->SetCutBackButtonShowHide(false);
    }
    ShowPickedCount(*icon);
    ProcessAddExpItem();
}

// Always restarts from the owned role's Exp and Level and applies the whole map. Adding only the
// latest pick to the preview would go wrong as soon as something is taken back.
void RoleTrainingUI_LevelUp::ProcessAddExpItem() {
    const auto role = _RoleData();
    if (!role || !_NextRole) return;
    _NextRole->Exp = role->Exp;
    _NextRole->Level = role->Level;
    _NextRole->ResetStaticData();
    long long total = 0;
    // Picks of 3 items worth 100 and 1 worth 500 total 800. A UID the account no longer holds adds
    // nothing.
    for (const auto& [uid, count] : _MaterialItemMap)
        if (const auto item = OwnedItem(uid)) total += static_cast<long long>(count) * item->SupportExp();
    // The sum is built in 64 bits and capped at 2,000,000,000 before the cast, since a larger
    // total might not fit the int that AddExp takes.
    _NextRole->AddExp(static_cast<int>(std::min<long long>(total, 2'000'000'000LL)), AccountLevel().get());
    EngineHelper::SetTextValue(LevelText_Next, std::to_string(_NextRole->Level));

    const auto classRow = _NextRole->CharacterClassRefrenceStaticData();
    const std::string group = classRow ? classRow->LevelGroup : std::string();
    // Row Exp values are running totals, and the row of the level below marks where the current
    // level begins. At level 7 the bar therefore runs from row 6 to row 7. A missing row counts as
    // 0.
    const auto base = CharacterLevelRefrenceStaticData::GetStaticData(group, _NextRole->Level - 1);
    const auto top = CharacterLevelRefrenceStaticData::GetStaticData(group, _NextRole->Level);
    const float shown = role_training::ExpFraction(_NextRole->Exp, base ? base->Exp : 0, top ? top->Exp : 0);
    EngineHelper::SetTextValue(ExpText, role_training::PercentText(shown));
    if (ExpBar) ExpBar->SetFillAmount(shown);

    // Level and Exp have changed, so the attributes must be recalculated before the fight value
    // and the rows below read them.
    if (const auto account = Account()) _NextRole->ResetAttribute(*account);
    EngineHelper::SetTextValue(AttackValue_Next, TextFormat::GeneralFloat(_NextRole->FightValue(nullptr, false)));
    WriteAttributes(role);
}

// Replaces the manual picks with a choice made to reach the role's level cap.
void RoleTrainingUI_LevelUp::OneKeyMaterial() {
    _MaterialItemMap.clear();
    const auto role = _RoleData();
    const auto accountLevel = AccountLevel();
    if (!role || role->IsMaxLevel(accountLevel.get())) return;
    const auto classRow = role->CharacterClassRefrenceStaticData();
    // The cap level begins at the total stored in the row below it, so a cap of 30 reads row 29.
    // If that row says 5000 and the role has 1200, FillToNeed is asked for 3800.
    const auto target = classRow ? CharacterLevelRefrenceStaticData::GetStaticData(
                                       classRow->LevelGroup, role->MaxLevel(accountLevel.get()) - 1)
                                 : nullptr;
    if (!target) return;
    _MaterialItemMap = role_training::FillToNeed(ExpItems(), static_cast<long long>(target->Exp) - role->Exp);
    if (ItemGridListUIControl)
        for (ItemIconControl* icon : ItemGridListUIControl->gameObject().GetComponentsInChildren<ItemIconControl>()) {
            if (!icon->ItemData() || !_MaterialItemMap.contains(icon->ItemData()->UID())) continue;
            icon->SetCutBackButtonShowHide(true);
            ShowPickedCount(*icon);
        }
    ProcessAddExpItem();
}

void RoleTrainingUI_LevelUp::OK() {
    // With nothing picked the button does nothing and the tab stays open.
    if (_MaterialItemMap.empty()) return;
    const auto role = _RoleData();
    if (!role) return;
    RoleManager* roles = LevelUpAccess::Manager<RoleManager>();
    if (!roles) return;
    const int oldFightValue = role_training::TruncatedFightValue(*role);
    const auto levelRow = role->CharacterLevelRefrenceStaticData();
    const auto levelAttributes = levelRow ? levelRow->AttributeStaticData() : nullptr;
    // A separate copy of the old level's attributes, so the toasts can compare against these
    // numbers whatever happens to the row before the reply.
    const auto kept = levelAttributes ? std::make_shared<AttributeStaticData>(*levelAttributes) : nullptr;
    ConnectionUI::Show(AddExpFlag);
    // If the tab is gone when the reply comes, the callback still hides the overlay raised just
    // above.
    roles->AddExp(role->StaticID, _MaterialItemMap,
                  [self = eng::Ref<RoleTrainingUI_LevelUp>(this), oldFightValue, kept](std::shared_ptr<RoleData> fed) {
                      if (RoleTrainingUI_LevelUp* tab = self.Get())
                          tab->OnAddExpReply(fed, oldFightValue, kept);
                      else
                          ConnectionUI::Hide(AddExpFlag);
                  });
}

void RoleTrainingUI_LevelUp::OnAddExpReply(const std::shared_ptr<RoleData>& fed, int oldFightValue,
                                           const std::shared_ptr<AttributeStaticData>& oldLevelAttributes) {
    ConnectionUI::Hide(AddExpFlag);
    // Saved before Cancel, so the quest report at the end names the role held when the reply
    // arrived even if the tab switch changes _RoleID.
    const std::string roleId = _RoleID;
    Cancel();
    // A refused feeding changed nothing: no popup, toasts, effect or level report.
    if (!fed) {
        RoleTrainingPanel::RefreshRoleScreen();
        return;
    }
    const auto role = _RoleData();
    // The record is read again after the request. If it cannot be found, the old value stands in,
    // and the comparison below skips the popup and toasts.
    const int newFightValue = role ? role_training::TruncatedFightValue(*role) : oldFightValue;
    // Experience that does not move the truncated fight value brings no popup or toasts, but the
    // refresh, effect and quest report still follow.
    if (newFightValue != oldFightValue) {
        FightValueUpMessageUI::Show(oldFightValue, newFightValue, 0.0f);
        const auto newRow = fed->CharacterLevelRefrenceStaticData();
        const auto newAttributes = newRow ? newRow->AttributeStaticData() : nullptr;
        if (newAttributes)
            for (const auto& toast : role_training::GainToasts(oldLevelAttributes.get(), *newAttributes))
                FloatingUpMessage_Fast::Show(toast);
    }
    RoleTrainingPanel::RefreshRoleScreen();
    RoleTrainingPanel::PlayRoleEffect(MiscSetting::Instance().FX_UI_Role_AddExp);
    if (QuestManager* quests = LevelUpAccess::Manager<QuestManager>()) {
        const long long id = std::strtoll(roleId.c_str(), nullptr, 10);
        quests->ProcessQuestProgress(QuestManager::QuestType::RoleLevel, id, fed->Level);
    }
}

// Changes no picks itself; the map is emptied by the next SetData or OneKeyMaterial.
void RoleTrainingUI_LevelUp::Cancel() {
    if (RoleTrainingPanel* panel = gameObject().GetComponentInParent<RoleTrainingPanel>())
        panel->OnToogle_Ability(true);
}

// Lists the widget references only. The picks, the preview role and the item list are run-time
// state and stay out.
ENG_RECORD_DEFINE(RoleTrainingUI_LevelUp, ENG_FIELD(ElementIcon), ENG_FIELD(RoleName), ENG_FIELD(LevelText_Now),
                  ENG_FIELD(LevelText_Next), ENG_FIELD(ExpText), ENG_FIELD(ExpBar), ENG_FIELD(AttackValue_Now),
                  ENG_FIELD(AttackValue_Next), ENG_FIELD(AttrList), ENG_FIELD(CostMoneyText),
                  ENG_FIELD(ItemGridListUIControl), ENG_FIELD(RowTemplate), ENG_FIELD(OKButton),
                  ENG_FIELD(CancelButton), ENG_FIELD(OneKeyButton))

} // namespace Game
