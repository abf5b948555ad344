/*
 * Fills the cells of the fate list from static rows and from the items the player owns. A fate
 * cell writes its texts, hands one partner id to each icon slot, then sets its stars, its mask and
 * its text colour. Nothing is kept between calls: ownership and active fates are looked up again
 * in each SetData, so a cell shows the state of its last filling and must be filled again after
 * the items or fates change.
 */
#include "pets/ui/PetFateItem.h"

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetFateManager.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetStaticData.h"

namespace Game {

namespace {

// The owned pet-type item of the pet id whose class reaches `minClass`, or null.
std::shared_ptr<ItemData> OwnedPet(const std::string& petId, int minClass) {
    AccountData* data = pet_screen::Data();
    if (!data) return nullptr;
    for (const auto& item : data->Items) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (!row || !row->IsPetType() || row->Value != petId) continue;
        // A minClass of 0 or less accepts the item even without its pet record, while a higher one
        // needs the record to compare. With minClass 2 a pet of class 1 is passed over and the
        // search goes on.
        if (minClass <= 0 || (item->PetData && item->PetData->Class >= minClass)) return item;
    }
    return nullptr;
}

std::vector<std::string> Partners(const PetFateStaticData& fate) {
    std::vector<std::string> out;
    for (auto& id : fate.PartnerIDs())
        if (!id.empty()) out.push_back(std::move(id));
    return out;
}

} // namespace

void PetFateIcon::SetData(const std::string& inPetID, const std::string& inCondition) {
    for (const auto& row : ItemStaticData::GetAllPetStaticData("")) {
        if (!row || row->Value != inPetID) continue;
        ItemIconControl::GetItemIcon(row, Icon.Get());
        ItemIconControl::GetIconBackgroundSprites(row->Color, Frame.Get());
        break;
    }
    // Class 0 asks for plain ownership, so the mask of an icon ignores the class the fate needs.
    EngineHelper::SetActivity(MaskObject.Get(), !OwnedPet(inPetID, 0));
    EngineHelper::SetTextValue(NeedAwakeText.Get(), inCondition);
    EngineHelper::SetActivity(NeedAwakeText.Get(), !inCondition.empty());
}

void PetFateItem::SetData(const std::shared_ptr<PetFateStaticData>& inFate) {
    if (!inFate) return;
    EngineHelper::SetTextValue(FateNameText.Get(), LocalizationText::Get(inFate->FateName));
    EngineHelper::SetTextValue(FateInfo.Get(), LocalizationText::Get(inFate->FateInfo));
    // Empty partner entries (a trailing dash) name no pet and take no slot.
    const std::vector<std::string> partners = Partners(*inFate);
    for (std::size_t i = 0; i < PetFateIconList.size(); ++i) {
        PetFateIcon* icon = PetFateIconList[i].Get();
        if (!icon) continue;
        // With two partners, the third slot and those after it are switched off, which also clears
        // what a reused cell showed before.
        EngineHelper::SetActivity(icon, i < partners.size());
        if (i < partners.size()) icon->SetData(partners[i], "");
    }
    const std::string first = partners.empty() ? std::string() : partners.front();
    const auto firstRow = PetStaticData::GetPetStaticData(first);
    // The star count is one above the class, so a fate of class 2 shows 3 stars.
    if (IconStarControl) IconStarControl->SetData(inFate->Class + 1, firstRow ? firstRow->StarLimit : 0);
    EngineHelper::SetActivity(MaskObject.Get(), first.empty() || !OwnedPet(first, inFate->Class));

    bool active = false;
    if (PetFateManager* fates = pet_screen::Fates()) {
        if (const auto kept = fates->GetPetFateData(false)) {
            auto it = kept->PetFateMap.find(inFate->PetID);
            if (it != kept->PetFateMap.end())
                for (const auto& id : it->second)
                    active = active || id == inFate->FateID;
        }
    }
    EngineHelper::SetTextColor(FateInfo.Get(), active ? ActiveColor : InactiveColor);
}

ENG_RECORD_DEFINE(PetFateIcon, ENG_FIELD(Icon), ENG_FIELD(Frame), ENG_FIELD(MaskObject), ENG_FIELD(NeedAwakeText))
ENG_RECORD_DEFINE(PetFateItem, ENG_FIELD(FateNameText), ENG_FIELD(FateInfo), ENG_FIELD(IconStarControl),
                  ENG_FIELD(PetFateIconList), ENG_FIELD(MaskObject))

} // namespace Game
