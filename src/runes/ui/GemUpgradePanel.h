#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemExchangeStaticData.h"

namespace Game {

class ItemData;
class ItemStaticData;

// The upper part of the forging screen. On the gem tab: the main icon of the gem to make, five material slots with
// each gem's attribute text, and the roulette that runs over the slots after an upgrade reply and stops on the
// first slot of the new gem's kind. On the equipment tab: the role or pet chosen through a head picture, the
// fragment that can be made for it and the universal role fragment spent on it. The forging screen drives it.
class GemUpgradePanel final : public Panel<GemUpgradePanel> {
public:
    static constexpr const char* Name = "UI/Pet/PetGemPanel";
    using RowPtr = std::shared_ptr<ItemStaticData>;
    using eType = ItemExchangeStaticData::eType;

#define GC_GEM_UPGRADE_PANEL_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::GameObject>, MainIconAnchor, HeadPicIcon)                                                          \
    /* The button that opens the head-picture panel. */                                                                \
    F(eng::Ref<eng::GameObject>, HeadPicButton, MakeRoleButton, RoleBlock, MaterialList, EquipFragmentList, SelectRole)
    ENG_DECLARE_FIELDS(GC_GEM_UPGRADE_PANEL_FIELDS)
    std::string ItemIconControlPrefab = "UI/Item/ItemIconControl";
    eng::Ref<ItemIconControl> RoleFragment;
    eng::Ref<ItemIconControl> Roles;
    eng::Ref<eng::GameObject> EmptyIcon;
    eng::Ref<eng::GameObject> EquipEmptyIcon;
    std::vector<eng::Ref<eng::GameObject>> MaterialAnchorList;
    std::vector<eng::Ref<eng::ui::Text>> GemAttrList;
    // Sound name of one roulette step; none when empty.
    std::string Sound_OnMove;
    float PlayTime = 3.0f;
    float PlaySpeed = 0.3f;

    // Made by Init.
    eng::Ref<ItemIconControl> Icon;
    eng::Ref<ItemIconControl> HeadFrame;
    std::vector<eng::Ref<ItemIconControl>> MaterialIconList;

    // Gets the item row of a material the player took out of its slot.
    std::function<void(const RowPtr&)> onClickMaterial;
    // Item id of the fragment to make on the equipment tab.
    std::string theRoleFragmentIDs;
    eType NowSelectType = eType::Role;
    int Color = -1;

    // The role or pet chosen on the equipment tab (at most one is set); kept for the run.
    static std::string NowSelectRole;
    static std::string NowSelectPet;

    void OnEnable() override;
    void OnAwake() override;

    bool IsPlaying() const {
        return _isPlaying;
    }
    // Stops counting the roulette as running; the first call also builds the icons, with the gem part shown when
    // `isGem` is set and the equipment part otherwise.
    void Init(bool isGem);
    void SetMainIconFrame(int colour);
    // Puts the gem into the first free slot; nothing when every slot is taken.
    void AddMaterial(const RowPtr& row);
    // Takes the slot's gem out (ignored while the roulette runs) and hands its row to onClickMaterial.
    void OnMaterialClick(ItemIconControl* icon);
    void CleanMaterial();
    // The roulette over the filled slots, ending on the first slot of the new gem's kind; the callback always runs.
    // A routine for the caller to start on its own object (the forging screen's).
    eng::Routine ShowRandomGem(std::shared_ptr<ItemData> newGem, std::function<void()> callback);

    // Opens the head-picture panel on the owned pictures.
    void OnHeadPicSetting();
    void SetRoleEquip(const std::string& roleId, const std::string& petId);
    void SetIDAndBlock(const std::string& roleId, const std::string& petId);
    // Picks the role formula that makes theRoleFragmentIDs and switches the forging screen to its fragment tab.
    void OnMakeRoleFragment();
    void SetQualityTab(bool isRoleFragment);
    void SetSelectEffect(eType type);
    void PanelRefresh(bool /*isGem*/) {}
    void OnTabSetData(eType /*type*/) {}

    // The slot's attribute text: empty for a hidden slot, the row's Info for a generic gem, else its attributes.
    std::string MaterialAttrText(std::size_t slot) const;

private:
    ItemIconControl* MakeIcon(eng::GameObject* parent) const;
    void RefreshAttrText(std::size_t slot);
    void ShowOnMainIcon(const std::shared_ptr<ItemData>& item);

    bool _IsInited = false;
    bool _isPlaying = false;
};
ENG_RECORD_DECLARE(GemUpgradePanel)
ENG_REGISTER_COMPONENT(GemUpgradePanel)

} // namespace Game
