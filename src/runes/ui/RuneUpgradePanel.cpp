/*
 * Draws a rune item and previews the level that the picked materials would give it. SetData stores
 * the item in rune_, fills the widgets from it and empties the material map. UpdateAddExpMaterial
 * then takes the caller's map and redraws level, experience and main attribute from a clone, so
 * the stored rune keeps its own values. The material list pulls its content: RedrawMaterials sets
 * the cell count, and DisplayMaterialItems fills the cells from materials_. ProcessUpgrade goes
 * back through SetData with the new rune after its delay.
 */
#include "runes/ui/RuneUpgradePanel.h"

#include <algorithm>
#include <cstdint>

#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/ui/FloatingUpMessage.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneLevelGroupStaticData.h"
#include "runes/ui/RuneAttrRows.h"

namespace Game {

namespace {

std::string LevelText(int level) {
    return LocalizationText::Get("UI_ItemLevel") + std::to_string(level);
}

// The value of the map's last entry; "" for none.
std::string LastValue(const std::optional<AttributeDisplay::ValueMap>& map) {
    return map && !map->empty() ? map->back().second : std::string();
}

} // namespace

void RuneUpgradePanel::OnDisable() {
    // The handler runs from a local copy, so it stays alive even if it replaces or clears onCancel
    // while running.
    if (auto cancel = onCancel) cancel();
}

// SetData calls this every time; the two guards keep it to one icon and one list binding. Without
// an anchor the icon is tried again on the next call.
void RuneUpgradePanel::Init() {
    if (!icon_ && IconAnchor) icon_.Reset(ItemIconControl::MakeUnder(IconAnchor.Get(), ItemIconPrefab, Name));
    if (!listBound_) {
        listBound_ = true;
        ListCells(AddExpSelectItemsScroll.Get(), MaterialCellTemplate.Get(), &RuneUpgradePanel::DisplayMaterialItems);
    }
}

std::vector<eng::GameObject*> RuneUpgradePanel::GetMaterialItemObjects() const {
    if (!AddExpSelectItemsScroll || !AddExpSelectItemsScroll->content) return {};
    return AddExpSelectItemsScroll->content->gameObject().Children();
}

// Takes the stored rune or the preview clone, so both draw the same way. The fraction is capped at
// 1 for the bar and at 100 for the text: 1.3 fills the bar and reads as 100%. The cost part of the
// text is 0 when the rune has no row for its level.
void RuneUpgradePanel::ShowExperience(const RuneData& rune) {
    const double fraction = rune_rows::ExpFraction(rune);
    if (ExpBar) ExpBar->SetFillAmount(static_cast<float>(std::min(fraction, 1.0)));
    EngineHelper::SetTextValue(ExpBar_Text, rune_rows::OneDecimal(std::min(100.0, fraction * 100.0)) + "%");
    const auto now = rune.RuneNowLevelStaticData();
    EngineHelper::SetTextValue(Exp_Text, std::to_string(rune.Exp) + "/" + std::to_string(now ? now->CostExp : 0));
}

void RuneUpgradePanel::SetData(const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    Init();
    if (icon_) icon_->SetItemData(item);
    rune_ = item;
    if (item->RuneData) {
        const RuneData& rune = *item->RuneData;
        EngineHelper::SetTextValue(RuneName, "+" + std::to_string(rune.Level) + item->Name());
        EngineHelper::SetTextValue(Level_Source_Text, LevelText(rune.Level));
        EngineHelper::SetTextValue(Level_New_Text, LevelText(rune.Level));
        ShowExperience(rune);

        AttributeData values;
        values.CalculateAttr(rune.AttributeData(), 1.0f);
        EngineHelper::SetTextValue(BattleValue, std::to_string(values.AttackValue()));
        EngineHelper::SetTextValue(AliveValue, std::to_string(values.AliveValue()));

        // There is a single main row, so with several entries the last one stays, the same entry
        // LastValue picks for the preview. Before and after are equal here because no materials
        // are picked yet.
        if (const auto main = rune_rows::MainAttributeMap(rune, rune.Level); main && MainAttrItem)
            for (const auto& [key, value] : *main)
                MainAttrItem->SetData(LocalizationText::Get(key), value, value);

        const auto subs = rune_rows::SubAttributeMap(rune);
        const std::size_t n = subs.size();
        for (std::size_t i = 0; i < n && i < ViceAttrItemList.size(); ++i) {
            // Rows are reused between runes, so a row locked for an earlier rune has to be shown
            // and unlocked again.
            if (AttrItem* row = ViceAttrItemList[i].Get()) {
                row->gameObject().SetActive(true);
                row->SetLock(false);
            }
        }
        rune_rows::ShowLockedRows(ViceAttrItemList, n, rune);
        // The entries fill the rows from the last one back: the first entry goes to row n - 1.
        for (std::size_t e = 0; e < n; ++e) {
            // With n = 3, entries 0, 1 and 2 go to rows 2, 1 and 0. Entries whose row lies past
            // the end of the list are skipped.
            const std::size_t i = n - 1 - e;
            if (i >= ViceAttrItemList.size() || !ViceAttrItemList[i]) continue;
            const auto& [key, value] = subs[e];
            // A percentage is shown as it comes, while a flat value gets a sign: "5%" stays "5%"
            // and "12" becomes "+12".
            const bool percent = value.find('%') != std::string::npos;
            ViceAttrItemList[i]->SetData(LocalizationText::Get(key), percent ? value : "+" + value);
        }
    }
    EngineHelper::SetTextValue(MaterialCount_Text, "0");
    // The map is emptied before the redraw because DisplayMaterialItems reads it.
    materials_->clear();
    RedrawMaterials(0);
}

void RuneUpgradePanel::UpdateAddExpMaterial(std::shared_ptr<RuneMaterialMap> materials) {
    // Null becomes a fresh empty map, so the other methods can dereference materials_ without a
    // check. The map is kept even when there is no rune to preview.
    materials_ = materials ? std::move(materials) : std::make_shared<RuneMaterialMap>();
    if (!rune_ || !rune_->RuneData) return;
    auto copy = JsonSerializer::DeepClone(rune_);
    if (!copy || !copy->RuneData) return;
    // Summed in 64 bits and clamped before the cast to int: three items of 50 and one of 200 give
    // 350, and a sum of 3,000,000,000 goes in as 2,147,483,647.
    long long exp = 0;
    for (const auto& [material, count] : *materials_)
        if (material) exp += static_cast<long long>(material->SupportExp()) * count;
    RuneData& preview = *copy->RuneData;
    preview.ProcessAddExp(static_cast<int>(std::clamp<long long>(exp, 0, INT32_MAX)));
    EngineHelper::SetTextValue(Level_New_Text, LevelText(preview.Level));
    ShowExperience(preview);

    const RuneData& rune = *rune_->RuneData;
    const auto now = rune_rows::MainAttributeMap(rune, rune.Level);
    // Reads the stored rune at the previewed level, so the two values differ by level alone. The
    // name comes from the new level's map and falls back to the current one when that is empty.
    const auto next = rune_rows::MainAttributeMap(rune, preview.Level);
    const auto& named = next && !next->empty() ? next : now;
    const std::string key = named && !named->empty() ? named->back().first : std::string();
    if (MainAttrItem) MainAttrItem->SetData(LocalizationText::Get(key), LastValue(now), LastValue(next));

    // Counts map entries, not units: two materials with counts 3 and 1 show "2". The number is not
    // cut to MaxMaterialCells, unlike the cells below.
    EngineHelper::SetTextValue(MaterialCount_Text, std::to_string(materials_->size()));
    RedrawMaterials(static_cast<int>(std::min<std::size_t>(materials_->size(), MaxMaterialCells)));
}

void RuneUpgradePanel::RedrawMaterials(int cells) {
    if (!AddExpSelectItemsScroll) return;
    AddExpSelectItemsScroll->SetTotalCount(cells);
    AddExpSelectItemsScroll->RefillCells();
}

void RuneUpgradePanel::DisplayMaterialItems(eng::GameObject& cell, int index) {
    const int picked = static_cast<int>(materials_->size());
    if (index < 0 || index >= picked) return;
    // Skips the oldest entries when more are picked than there are cells: with 13 picked the
    // offset is 3, so cell 0 shows entry 3 and cell 9 shows entry 12.
    const auto& [item, count] = (*materials_)[static_cast<std::size_t>(index + std::max(0, picked - MaxMaterialCells))];
    auto* icon = cell.GetComponent<ItemIconControl>();
    if (!icon) icon = cell.GetComponentInChildren<ItemIconControl>();
    if (!icon) return;
    icon->SetItemData(item);
    icon->SetOnClick({});
    const auto row = item ? item->ItemStaticData() : nullptr;
    // Stackable items read picked/held, such as "3/12". For others the text is blanked and hidden,
    // since a recycled cell may still carry the last item's count.
    const bool stacks = row && row->StackLimit() > 1;
    if (icon->Count) {
        icon->Count->text = stacks ? std::to_string(count) + "/" + std::to_string(item->Count) : std::string();
        icon->Count->gameObject().SetActive(stacks);
    }
    if (icon->CountObject) icon->CountObject->SetActive(stacks);
}

eng::Routine RuneUpgradePanel::ProcessUpgrade(bool /*tenTimes*/, std::string message, std::shared_ptr<ItemData> newRune,
                                              std::shared_ptr<RuneData> /*oldRune*/) {
    // The parameters are taken by value, so the message and the new rune outlive the caller during
    // the wait.
    co_yield eng::WaitSeconds{3.0f};
    SetData(newRune);
    FloatingUpMessage::ShowMessage(message, false);
}

ENG_RECORD_DEFINE(RuneUpgradePanel, ENG_FIELD(ItemIconPrefab), ENG_LISTED_FIELDS(GC_RUNE_UPGRADE_PANEL_FIELDS))

} // namespace Game
