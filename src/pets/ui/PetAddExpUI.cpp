/*
 * Lets the player choose experience items for a pet, previews the resulting level and sends the
 * request. _MaterialItemMap, from item uid to chosen units, is the state the handlers share: taps,
 * cut-backs and the one-key choice change it, then ProcessAddExpItem rebuilds the preview from it.
 * _NowPetItem stays as the account has it, while _NextpetItem is a clone that takes the added
 * feeling. SetData must run first, since it sets both pets, fills the grid and empties the choice.
 */
#include "pets/ui/PetAddExpUI.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "engine/base/Log.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetManager.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetLoveLevelStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/ui/PetInfoUIControl.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

using ItemPtr = std::shared_ptr<ItemData>;

// False for a null item or one without a static row. Lists filtered by this test can therefore
// read ItemStaticData without checking it again, as the sort in SetData does.
bool IsPetExp(const ItemPtr& item) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row && row->IsPetExpItem();
}

// Collected anew on each call, in account order; empty when there is no account data.
std::vector<ItemPtr> PetExpItems() {
    std::vector<ItemPtr> out;
    if (AccountData* data = pet_screen::Data())
        for (const auto& item : data->Items)
            if (IsPetExp(item)) out.push_back(item);
    return out;
}

// Now and next each need their own holder, which has to stay alive while its map is read.
const AttributeDisplay::ValueMap& Attributes(const PetData& pet, AttributeData& holder) {
    holder.CalculateAttr(pet.AttributeStaticData(), 1);
    return holder.AttributeStaticData()->GetAttributeMap(false, false, true);
}

void Fill(const eng::Ref<eng::ui::Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

} // namespace

void PetAddExpUI::OnAwake() {
    Listen(gameObject().FindDescendant("OKButton"), &PetAddExpUI::OnAddExp);
    Listen(gameObject().FindDescendant("OneKeyButton"), &PetAddExpUI::OneKeyMaterial);
    Listen(gameObject().FindDescendant("CancelButton"), &PetAddExpUI::OnCancel);
    // The grid's rows are copies of its hidden "Row".
    if (ItemGridListUIControl && ItemGridListUIControl->LoopScrollRect)
        ListCells(ItemGridListUIControl->LoopScrollRect.Get(),
                  ItemGridListUIControl->gameObject().FindDescendant("Row"));
}

// Takes the first account item that carries this pet. If there is none, the page stays as it was.
void PetAddExpUI::SetData(const std::string& inPetID) {
    ItemPtr pet;
    if (AccountData* data = pet_screen::Data())
        for (const auto& item : data->Items)
            if (item && item->PetData && item->PetData->PetID == inPetID) {
                pet = item;
                break;
            }
    if (!pet) return;
    _NowPetItem = pet;
    // A deep clone, so that feeling added for the preview can't reach the pet in the account.
    _NextpetItem = JsonSerializer::DeepClone(pet);
    EngineHelper::SetTextValue(PetName.Get(), pet_screen::PetTitleName(inPetID));
    if (const auto show = PetShowStaticData::GetPetStaticData(inPetID); show && Element)
        Element->sprite = MiscSetting::Instance().GetElementIcon(show->Element);
    const PetData& record = *pet->PetData;
    EngineHelper::SetTextValue(Level.Get(), std::to_string(record.FeelLevel));
    EngineHelper::SetTextValue(LevelNext.Get(), std::to_string(record.FeelLevel));
    const float progress = record.FeelProgress();
    EngineHelper::SetTextValue(ExpText.Get(), PetData::FeelPercentText(progress));
    Fill(ExpBar, progress);
    Fill(ExpNextBar, 0);
    SetAttribute();
    EngineHelper::SetTextValue(AddClassCostText.Get(), "");

    _AllExpItems = PetExpItems();
    // Lowest colour first. The sort is stable, so items of equal colour keep their account order
    // and don't change places between openings.
    std::stable_sort(_AllExpItems.begin(), _AllExpItems.end(), [](const ItemPtr& a, const ItemPtr& b) {
        return a->ItemStaticData()->Color < b->ItemStaticData()->Color;
    });
    if (ItemGridListUIControl) {
        // The handler is bound once for the panel's life, and before SetItems, so the first cells
        // already go through DisplayItem.
        if (!gridWired_) {
            ItemGridListUIControl->DisplayEvent = Bind(&PetAddExpUI::DisplayItem);
            gridWired_ = true;
        }
        ItemGridListUIControl->SetItems(_AllExpItems);
    }
    _MaterialItemMap.clear();
}

// With 3 of 10 chosen the cell reads "3/10"; with none chosen it reads "10".
void PetAddExpUI::ShowUnits(ItemIconControl& icon, int units) const {
    const auto& item = icon.ItemData();
    const std::string total = std::to_string(item ? item->Count : 0);
    EngineHelper::SetTextValue(icon.Count.Get(), units > 0 ? std::to_string(units) + "/" + total : total);
}

// Prepares a cell for the item it now holds. Cells can be used again for other items, so the
// cut-back button is set both ways, from the map entry under the item's uid and not from the
// cell's index.
void PetAddExpUI::DisplayItem(eng::GameObject& object, int /*index*/) {
    auto* icon = object.GetComponent<ItemIconControl>();
    if (!icon) return;
    icon->SetMode(ItemIconControl::Mode::Mode_Trigger);
    // The handlers hold a handle to the panel rather than a raw pointer, so a tap that arrives
    // after the panel is gone does nothing.
    icon->SetOnClick([self = Self()](ItemIconControl* tapped) {
        if (PetAddExpUI* panel = self.Get(); panel && tapped) panel->OnMaterialClick(*tapped);
    });
    icon->OnCutBackClick = [self = Self()](ItemIconControl* tapped) {
        if (PetAddExpUI* panel = self.Get(); panel && tapped) panel->OnMaterialCutBack(*tapped);
    };
    const auto& item = icon->ItemData();
    auto it = item ? _MaterialItemMap.find(item->UID()) : _MaterialItemMap.end();
    icon->SetCutBackButtonShowHide(it != _MaterialItemMap.end() && it->second > 0);
}

void PetAddExpUI::OnMaterialClick(ItemIconControl& icon) {
    if (!_NextpetItem || !_NextpetItem->PetData) return;
    // The limit is tested on the preview, not on the real pet: once the chosen units already reach
    // the highest level, further taps add nothing.
    if (_NextpetItem->PetData->IsMaxLevel(pet_screen::NowLevel().get())) return;
    const auto& item = icon.ItemData();
    if (!item) return;
    // A first tap creates the entry with 0 units.
    int& units = _MaterialItemMap[item->UID()];
    // Stops at the stack size: with a count of 5, a sixth tap leaves 5. A count of 0 is treated as
    // 1.
    units = std::min(units + 1, std::max(item->Count, 1));
    icon.SetCutBackButtonShowHide(true);
    ShowUnits(icon, units);
    ProcessAddExpItem();
}

// Takes back one unit. Going from 1 to 0 removes the entry instead of leaving a zero, because
// OnAddExp reads an empty map as nothing chosen.
void PetAddExpUI::OnMaterialCutBack(ItemIconControl& icon) {
    const auto& item = icon.ItemData();
    auto it = item ? _MaterialItemMap.find(item->UID()) : _MaterialItemMap.end();
    if (it == _MaterialItemMap.end()) return;
    it->second = std::max(it->second - 1, 0);
    if (it->second > 0) {
        ShowUnits(icon, it->second);
    } else {
        _MaterialItemMap.erase(it);
        icon.SetCutBackButtonShowHide(false);
        ShowUnits(icon, 0);
    }
    ProcessAddExpItem();
}

void PetAddExpUI::ProcessAddExpItem() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    // Starts from the real pet each time, since the map holds totals. Adding to the previous
    // preview would count earlier units again.
    _NextpetItem = JsonSerializer::DeepClone(_NowPetItem);
    float added = 0;
    ItemManager* items = pet_screen::Items();
    // Units times the experience of one unit, summed: 3 units of 50 and 2 of 200 add 550. An entry
    // whose item can no longer be found adds nothing.
    for (const auto& [uid, units] : _MaterialItemMap)
        if (const auto material = items ? items->GetItemByUID(uid) : nullptr)
            added += static_cast<float>(units * material->SupportExp());
    PetData& next = *_NextpetItem->PetData;
    next.AddFeeling(added, pet_screen::NowLevel().get());
    EngineHelper::SetTextValue(LevelNext.Get(), std::to_string(next.FeelLevel));
    const float progress = next.FeelProgress();
    EngineHelper::SetTextValue(ExpText.Get(), PetData::FeelPercentText(progress));
    Fill(ExpNextBar, progress);
    const auto love = next.PetLoveLevelStaticData();
    eng::log::Debug("Exp:{}/{}", next.Feeling, love ? love->LoveValue : 0);
    const PetData& now = *_NowPetItem->PetData;
    // While the preview stays on the same level, this bar shows the present progress beside the
    // previewed one. Once the level rises, the old progress no longer fits the new level's scale,
    // so the bar is emptied.
    Fill(ExpBar, next.FeelLevel == now.FeelLevel ? now.FeelProgress() : 0.0f);
    EngineHelper::SetTextValue(AddClassCostText.Get(), "");
    SetAttribute();
}

// Needs both the real pet and the preview, so callers set _NextpetItem before calling it. Values
// are paired by attribute key, and a key the preview lacks leaves the second value blank.
void PetAddExpUI::SetAttribute() {
    if (!_NowPetItem || !_NowPetItem->PetData || !_NextpetItem || !_NextpetItem->PetData) return;
    const PetData& now = *_NowPetItem->PetData;
    const PetData& next = *_NextpetItem->PetData;
    const auto show = PetShowStaticData::GetPetStaticData(now.PetID);
    const std::string level = LocalizationText::Get("UI_Level");
    if (SkillAttr)
        SkillAttr->SetData(show ? LocalizationText::Get(show->BattleSkillTitle) : std::string(),
                           level + std::to_string(now.FeelLevel), level + std::to_string(next.FeelLevel));
    AttributeData nowSet;
    AttributeData nextSet;
    const auto& nowMap = Attributes(now, nowSet);
    const auto& nextMap = Attributes(next, nextSet);
    for (std::size_t i = 0; i < nowMap.size() && i < AttrList.size(); ++i) {
        AttrItem* row = AttrList[i].Get();
        if (!row) continue;
        std::string later;
        for (const auto& [key, value] : nextMap)
            if (key == nowMap[i].first) later = value;
        row->SetData(LocalizationText::Get(nowMap[i].first), nowMap[i].second, later);
    }
}

// Replaces the whole choice with enough units to reach the highest level the account level allows,
// or with everything there is if that falls short.
void PetAddExpUI::OneKeyMaterial() {
    _MaterialItemMap.clear();
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    const PetData& pet = *_NowPetItem->PetData;
    const auto accountLevel = pet_screen::NowLevel();
    if (pet.IsMaxLevel(accountLevel.get())) return;
    // The row of the level just below the cap holds the feeling at which the cap is reached: for a
    // cap of 10, row 9 is read.
    const auto target = PetLoveLevelStaticData::GetStaticData(pet.MaxLevel(accountLevel.get()) - 1);
    if (!target) return;
    // Cutting off the fraction of the present feeling makes the need come out slightly high rather
    // than low: 500 against 120.7 gives 380, not 379.
    int need = target->LoveValue - static_cast<int>(pet.Feeling);
    std::vector<ItemPtr> candidates = PetExpItems();
    // Largest experience first, which keeps the number of units down.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const ItemPtr& a, const ItemPtr& b) { return a->SupportExp() > b->SupportExp(); });
    for (const auto& item : candidates) {
        if (need <= 0) break;
        int units = 0;
        // With 380 needed, one item of 200 leaves 180, then four units of 50 bring it to -20 and
        // the loop ends. The last unit may overshoot.
        while (units < item->Count && need > 0) {
            ++units;
            need -= item->SupportExp();
        }
        if (units > 0) _MaterialItemMap[item->UID()] = units;
    }
    // Changing the map doesn't redraw cells that are already bound, so their button and text are
    // updated here.
    if (ItemGridListUIControl)
        for (ItemIconControl* icon :
             ItemGridListUIControl->gameObject().GetComponentsInChildren<ItemIconControl>(false)) {
            const auto& item = icon->ItemData();
            auto it = item ? _MaterialItemMap.find(item->UID()) : _MaterialItemMap.end();
            if (it == _MaterialItemMap.end()) continue;
            icon->SetCutBackButtonShowHide(true);
            ShowUnits(*icon, it->second);
        }
    ProcessAddExpItem();
}

// Sends the chosen units; with nothing chosen it does nothing. The level limit is tested on the
// real pet, because a preview that has reached the limit is a valid choice to send.
void PetAddExpUI::OnAddExp() {
    if (_MaterialItemMap.empty() || !_NowPetItem || !_NowPetItem->PetData) return;
    if (_NowPetItem->PetData->IsMaxLevel(pet_screen::NowLevel().get())) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_Pet_LevelMax"));
        return;
    }
    PetManager* pets = pet_screen::Pets();
    if (!pets) return;
    // Taken before the request, as the reply replaces _NowPetItem and the gain is measured from
    // the old level.
    const auto oldLevel = _NowPetItem->PetData->PetLevelRefrenceStaticData();
    // The reply may come after the panel is gone, in which case it is dropped.
    pets->AddPetExp(_NowPetItem, _MaterialItemMap, [self = Self(), oldLevel](ItemPtr newPet) {
        PetAddExpUI* panel = self.Get();
        if (!panel || !newPet || !newPet->PetData) return;
        // Shared, because the callback given to GetPanel finishes the sum. The old level goes in
        // with -1 here and the new one with 1 there, so 80 before and 95 after leave 15.
        auto gain = std::make_shared<AttributeData>();
        if (oldLevel) gain->CalculateAttr(oldLevel->FightAttributeStaticData(), -1);
        panel->_NowPetItem = newPet;
        // Reloads the page from the account, which also empties the choice, so the units just
        // spent aren't still selected.
        panel->SetData(newPet->PetID());
        const auto show = PetShowStaticData::GetPetStaticData(newPet->PetID());
        const auto newLevel = newPet->PetData->PetLevelRefrenceStaticData();
        PetInfoUIControl::GetPanel([show, newLevel, gain](PetInfoUIControl* info) {
            if (!info) return;
            // The mode is set before RefreshButtons, which has to see the new value.
            info->_NowMode = PetInfoUIControl::eSubMode::Info;
            info->RefreshButtons();
            info->OnChangePet();
            if (show) {
                FloatingUpMessage_Fast::Show(
                    LocalizationText::GetFormat("UI_PetUI_LevelUpOK_1", LocalizationText::Get(show->BattleSkillTitle)));
                FloatingUpMessage_Fast::Show(
                    LocalizationText::GetFormat("UI_PetUI_LevelUpOK_2", LocalizationText::Get(show->NormalSkillTitle)));
            }
            if (newLevel) gain->CalculateAttr(newLevel->FightAttributeStaticData(), 1);
            for (const auto& [key, value] : gain->AttributeStaticData()->GetAttributeMap(false, false, true))
                FloatingUpMessage_Fast::Show(LocalizationText::Get(key) + "+" + value);
            eng::GameObject* puppet = info->Puppet ? &info->Puppet->gameObject() : nullptr;
            EffectControl::CreateEffectByPrefab(MiscSetting::Instance().FX_UI_Pet_AddExp, eng::Vector3::zero,
                                                eng::Quaternion::identity, puppet);
        });
    });
}

// Goes back to the info page without sending anything. The choice itself is left alone here and is
// emptied by the next SetData.
void PetAddExpUI::OnCancel() {
    PetInfoUIControl::GetPanel([](PetInfoUIControl* info) {
        if (!info) return;
        info->_NowMode = PetInfoUIControl::eSubMode::Info;
        info->RefreshButtons();
    });
}

ENG_RECORD_DEFINE(PetAddExpUI, ENG_LISTED_FIELDS(GC_PET_ADD_EXP_UI_FIELDS))

} // namespace Game
