#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemStaticData;
class PetData;
class RoleSettingItem;

// The scrolling pet list of the pet screen and the stage-entry screen: every pet switched on (or only the player's
// own with IsOnlyOwnPet) in the pet screens' order, one role-setting cell per pet with its selected and remove
// marks, and the callback that gets the pet the player taps. Main thread only.
class PetSelectListControl final : public Panel<PetSelectListControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetSelectListControl";
    // The rank of a pet without a Pet row.
    static constexpr int MissingRank = 999;

    // The template flag: the selected mark is never shown by a refill.
    bool AlwaysHideSelect = false;
    bool IsOnlyOwnPet = false;
    // The rows' list and its cell template (a RoleSettingItem).
    eng::Ref<eng::ui::RecyclingList> LoopScrollRect;
    eng::Ref<eng::GameObject> PetItemTemplate;
    // Gets the pet the player tapped.
    std::function<void(const PetData&)> onChangePetCallBack;

    // Pet item rows switched on, rarest first, then by pet id (filled once).
    std::vector<std::shared_ptr<ItemStaticData>> _PetItemStaticDataList;
    // The pets shown, in row order.
    std::vector<std::shared_ptr<PetData>> PetDataList;
    bool _Inited = false;

    // The selected pet (empty: none).
    const std::string& PetID() const { return _PetID; }
    void SetPetID(const std::string& inPetID) { _PetID = inPetID; }
    // Kept for callers; the list does not read it.
    const std::string& RemovePetID() const { return _RemovePetID; }
    void SetRemovePetID(const std::string& inPetID) { _RemovePetID = inPetID; }

    // Refills the rows from the pets of the mode (also whenever the list is shown again).
    void Init();
    // Selects a pet: its id is kept and the rows on show mark it.
    void SetSelect(const std::string& inPetID);
    // Rebuilds the entries and takes the pet's record from the inventory again; the rows on show stay as they are.
    void RefreshPet(const std::string& inPetID);
    // The pet of the first row of _PetItemStaticDataList; empty when there is none.
    std::string DefaultPetID() const;
    // A rank for ordering: 1 summonable, 2 owned with the fragments of its next class, 3 owned, 4 short of
    // fragments, MissingRank without a Pet row.
    static int GetPetSortRank(const std::string& inPetID);

    // Fills a cell with entry `index` and its marks.
    void DisplayItem(eng::GameObject& inObject, int index);
    // A row was tapped: the row's pet is selected and reported.
    void OnRoleItemClick(RoleSettingItem& inItem);
    // The pet is selected and reported as tapped.
    void OnClickPet(const PetData& inPet);

    void OnEnable() override;

protected:
    void OnAwake() override;

private:
    void BindList();
    void BuildPetItemList();
    void ResetPetDataList();
    std::string _PetID;
    std::string _RemovePetID;
    bool bound_ = false;
};
ENG_RECORD_DECLARE(PetSelectListControl)
ENG_REGISTER_COMPONENT(PetSelectListControl)

} // namespace Game
