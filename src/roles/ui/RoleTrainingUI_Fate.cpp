/*
 * Fills a recycling list with a role's fates. SetData hooks the list on its first call, rebuilds
 * the row vector and refills the cells, and the list then calls DisplayItem, which reads that
 * vector by index.
 */
#include "roles/ui/RoleTrainingUI_Fate.h"

#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "core/ui/Panel.h"
#include "engine/assets/BindByPath.h"
#include "roles/ui/RoleFateItem.h"

namespace Game {

void RoleTrainingUI_Fate::Awake() {
    eng::BindByPath(*this);
}

void RoleTrainingUI_Fate::SetData(const std::string& inRoleID) {
    _RoleID = inRoleID;
    // The hook is installed once and reads the current vector, so later calls only replace the
    // data.
    if (!listReady_) {
        listReady_ = true;
        panel_detail::PrepareList(FateList.Get(), FateCell.Get(),
                                  [self = eng::Ref<RoleTrainingUI_Fate>(this)](eng::GameObject& cell, int index) {
                                      if (RoleTrainingUI_Fate* tab = self.Get()) tab->DisplayItem(cell, index);
                                  });
    }
    _CharacterFateStaticDataList.clear();
    const auto* fates = CharacterFateStaticData::GetFateListByRole(_RoleID);
    std::vector<std::shared_ptr<CharacterFateStaticData>> hidden;
    if (fates)
        for (const auto& fate : *fates) {
            if (!fate || !CharacterStaticData::GetStaticData(fate->PartnerID)) continue;
            (RoleFateItem::IsPartnerShown(*fate) ? _CharacterFateStaticDataList : hidden).push_back(fate);
        }
    // Appending the hidden fates keeps the table order inside each group: shown A and C with
    // hidden B become A, C, B.
    _CharacterFateStaticDataList.insert(_CharacterFateStaticDataList.end(), hidden.begin(), hidden.end());
    if (eng::ui::RecyclingList* list = FateList.Get()) {
        list->SetTotalCount(static_cast<int>(_CharacterFateStaticDataList.size()));
        // The count is set before the refill, which starts again at the first row.
        list->RefillCells(0);
    }
}

void RoleTrainingUI_Fate::DisplayItem(eng::GameObject& cell, int index) {
    // An index outside the current rows leaves the cell untouched.
    if (index < 0 || index >= static_cast<int>(_CharacterFateStaticDataList.size())) return;
    RoleFateItem* item = cell.GetComponent<RoleFateItem>();
    if (!item) item = cell.GetComponentInChildren<RoleFateItem>();
    if (item) item->SetData(_CharacterFateStaticDataList[static_cast<std::size_t>(index)]);
}

ENG_RECORD_DEFINE(RoleTrainingUI_Fate, ENG_FIELD(FateList), ENG_FIELD(FateCell))

} // namespace Game
