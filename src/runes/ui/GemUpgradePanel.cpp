/*
 * Runs the material slots, the result icon and the role or pet fragment icons of the forging
 * screen. A slot counts as taken while its icon object is active, and adding, removing, the
 * attribute texts and the roulette share that test. Init builds the icons once, and the methods
 * that fill or empty slots call it first, so they also work before the panel wakes. A tap on a
 * slot goes out through onClickMaterial; the fragment side writes PetForgingPanel's static tab and
 * formula id, then has that screen refresh itself. The chosen role and pet are statics, which the
 * forging screen's list reads.
 */
#include "runes/ui/GemUpgradePanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/RunState.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemEnums.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetStaticData.h"
#include "presentation/SoundControl.h"
#include "runes/data/GemStaticData.h"
#include "runes/ui/PetForgingPanel.h"
#include "social/data/Screens.h"

namespace Game {

std::string GemUpgradePanel::NowSelectRole;
std::string GemUpgradePanel::NowSelectPet;

namespace {

// The value is not read; its initialiser hands RunState the reset that empties both choices, so a
// role or pet picked in one run does not carry over into the next.
[[maybe_unused]] const bool kChoiceEndsWithTheRun = RunState::AtNewRun(nullptr, [] {
    GemUpgradePanel::NowSelectRole.clear();
    GemUpgradePanel::NowSelectPet.clear();
});

void ShowPicture(ItemIconControl* icon, bool shown) {
    if (icon && icon->Icon) icon->Icon->gameObject().SetActive(shown);
}

void ShowCount(ItemIconControl* icon, const std::string& text) {
    if (!icon) return;
    if (icon->Count) icon->Count->text = text;
    if (icon->CountObject) icon->CountObject->SetActive(true);
}

// An icon that only shows: no click, no count, no equipped mark, no touch target.
void DisplayOnly(ItemIconControl* icon) {
    if (!icon) return;
    icon->IsAlwaysShowCount = false;
    icon->SetOnClick(nullptr);
    if (icon->Button) {
        icon->Button->interactable = false;
        if (auto* image = icon->Button->gameObject().GetComponent<eng::ui::Image>()) image->raycastTarget = false;
    }
    Show(icon->CountObject, false);
    Show(icon->Equiping, false);
}

// Gives null when the item, its static row or the gem row is absent, so callers need one check for
// all three.
std::shared_ptr<GemStaticData> GemRowOf(const std::shared_ptr<ItemData>& item) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row ? row->GemStaticData() : nullptr;
}

// -1 stands for an item without a row; ShowOnMainIcon adds one to it and so asks for frame 0.
int ItemColour(const std::shared_ptr<ItemData>& item) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row ? row->Color : -1;
}

// The role formulas the account's switches allow, in formula order.
ItemExchangeStaticData::RowList RoleFormulas() {
    const AccountData* data = ItemAccountModel::CurrentData();
    // With no account loaded an empty switch string goes in, so the formula table is still asked.
    return ItemExchangeStaticData::GetStaticDataList(static_cast<int>(ItemExchangeStaticData::eType::Role),
                                                     data ? data->VersionControlInfo : std::string());
}

} // namespace

void GemUpgradePanel::OnAwake() {
    Listen(HeadPicButton, &GemUpgradePanel::OnHeadPicSetting);
}

void GemUpgradePanel::OnEnable() {
    Init(true);
}

// Null when the template cannot be made or carries no ItemIconControl. The failure is logged here,
// so callers just skip the icon.
ItemIconControl* GemUpgradePanel::MakeIcon(eng::GameObject* parent) const {
    eng::GameObject* made = UiAssetLoader::InstantiateUnder(ItemIconControlPrefab, parent);
    auto* icon = made ? made->GetComponent<ItemIconControl>() : nullptr;
    if (!icon) eng::log::Error("{}: the item icon template '{}' gives no item icon", Name, ItemIconControlPrefab);
    return icon;
}

// The running flag is dropped on every call, before the early return, so AddMaterial and
// CleanMaterial end the playing state too. Everything below happens once: on later calls `isGem`
// has no effect, and the forging screen's tabs switch the two lists themselves.
void GemUpgradePanel::Init(bool isGem) {
    _isPlaying = false;
    if (_IsInited) return;
    _IsInited = true;
    Show(MaterialList, isGem);
    Show(EquipFragmentList, !isGem);
    if (MainIconAnchor) {
        // Whatever already sits under the anchor goes first, so the new icon is its sole content.
        EngineHelper::DestroyAllChild(MainIconAnchor.Get());
        Icon.Reset(MakeIcon(MainIconAnchor.Get()));
        DisplayOnly(Icon.Get());
    }
    DisplayOnly(Roles.Get());
    if (HeadPicIcon) {
        HeadFrame.Reset(MakeIcon(HeadPicIcon.Get()));
        DisplayOnly(HeadFrame.Get());
        if (HeadFrame && HeadFrame->CutBackButton) {
            // The head frame lies on the picture; with its raycast target off, it does not catch
            // touches meant for what lies beneath.
            if (auto* image = HeadFrame->CutBackButton->gameObject().GetComponent<eng::ui::Image>())
                image->raycastTarget = false;
        }
        if (HeadFrame) HeadFrame->gameObject().SetActive(false);
    }
    Show(EquipEmptyIcon, true);
    MaterialIconList.clear();
    for (const auto& anchor : MaterialAnchorList) {
        if (!anchor) continue;
        EngineHelper::DestroyAllChild(anchor.Get());
        ItemIconControl* icon = MakeIcon(anchor.Get());
        if (!icon) continue;
        icon->IsAlwaysShowCount = false;
        // Hidden means free: AddMaterial looks for the first inactive icon, so each slot has to
        // start inactive.
        icon->gameObject().SetActive(false);
        icon->SetOnClick(Bind(&GemUpgradePanel::OnMaterialClick));
        MaterialIconList.emplace_back(icon);
    }
}

// Returns the main icon to its empty look for a colour. The forging screen passes the frame number
// itself, 1 for its first gem tab.
void GemUpgradePanel::SetMainIconFrame(int colour) {
    Color = colour;
    if (Icon && Icon->ColorFrame) {
        // The callback holds its own reference to the frame and tests it together with the sprite
        // name, so a missing sprite or a frame that has gone leaves the picture as it was.
        ItemIconControl::GetIconBackgroundSprites(colour, [frame = Icon->ColorFrame](std::optional<std::string> s) {
            if (s && frame) frame->sprite = *s;
        });
    }
    Show(EmptyIcon, true);
    ShowPicture(Icon.Get(), false);
}

void GemUpgradePanel::AddMaterial(const RowPtr& row) {
    Init(true);
    if (!row) return;
    for (std::size_t slot = 0; slot < MaterialIconList.size(); ++slot) {
        ItemIconControl* icon = MaterialIconList[slot].Get();
        // Active icons are taken. With slots 0 to 2 filled and slot 1 tapped away, the next gem
        // lands in slot 1, not in slot 3.
        if (!icon || icon->gameObject().activeSelf()) continue;
        icon->SetItemData(std::make_shared<ItemData>(row, 0, 0));
        Show(icon->CountObject, false);
        Show(icon->LevelObject, false);
        icon->SetOnClick(Bind(&GemUpgradePanel::OnMaterialClick));
        // The icon must be active before the text is refreshed, because MaterialAttrText gives an
        // empty string for a hidden slot.
        icon->gameObject().SetActive(true);
        RefreshAttrText(slot);
        return;
    }
}

std::string GemUpgradePanel::MaterialAttrText(std::size_t slot) const {
    if (slot >= MaterialIconList.size()) return {};
    const ItemIconControl* icon = MaterialIconList[slot].Get();
    if (!icon || !icon->gameObject().activeSelf() || !icon->ItemData()) return {};
    const auto row = icon->ItemData()->ItemStaticData();
    const auto gem = row ? row->GemStaticData() : nullptr;
    if (!gem) return {};
    if (gem->IsGeneric) return LocalizationText::Get(row->Info);
    return gem->AttributeStaticData()->DisplayAttribute(false, nullptr);
}

// Slot n writes to GemAttrList[n]; a slot beyond the end of that list simply has no text.
void GemUpgradePanel::RefreshAttrText(std::size_t slot) {
    if (slot < GemAttrList.size() && GemAttrList[slot]) GemAttrList[slot]->text = MaterialAttrText(slot);
}

void GemUpgradePanel::OnMaterialClick(ItemIconControl* icon) {
    if (_isPlaying || !icon) return;
    // The item stays on the hidden icon; the active flag alone frees the slot. Hiding comes before
    // the text refresh so that the text turns empty, and the callback comes last, when the slot is
    // already free.
    const auto item = icon->ItemData();
    icon->gameObject().SetActive(false);
    for (std::size_t slot = 0; slot < MaterialIconList.size(); ++slot)
        if (MaterialIconList[slot].Get() == icon) RefreshAttrText(slot);
    if (onClickMaterial) onClickMaterial(item ? item->ItemStaticData() : nullptr);
}

// Empties the slots without calling onClickMaterial. The owner has to clear its own list of chosen
// gems in the same step, as PetForgingPanel::ClearData does, or the two drift apart.
void GemUpgradePanel::CleanMaterial() {
    Init(true);
    Show(EmptyIcon, true);
    ShowPicture(Icon.Get(), false);
    for (const auto& icon : MaterialIconList) {
        if (!icon) continue;
        icon->SetItemData(nullptr);
        Show(icon->Select, false);
        icon->gameObject().SetActive(false);
    }
    for (const auto& text : GemAttrList)
        if (text) text->text.clear();
}

void GemUpgradePanel::ShowOnMainIcon(const std::shared_ptr<ItemData>& item) {
    if (!Icon) return;
    Icon->SetItemData(item);
    // Applied again after the new item is set, so the main icon stays free of count, equipped mark
    // and click whatever it shows.
    DisplayOnly(Icon.Get());
    ShowPicture(Icon.Get(), true);
    // Frame numbers run one above item colours: an item of colour 2 gets frame 3, matching the +1
    // the gem tabs use.
    if (Icon->ColorFrame) ItemIconControl::GetIconBackgroundSprites(ItemColour(item) + 1, Icon->ColorFrame.Get());
}

eng::Routine GemUpgradePanel::ShowRandomGem(std::shared_ptr<ItemData> newGem, std::function<void()> callback) {
    // The routine may run on another object (the forging screen's): a panel gone meanwhile still calls back.
    eng::Ref<GemUpgradePanel> self(this);
    _isPlaying = true;
    Show(EmptyIcon, false);
    // Slots without an item cannot take part. Generic gems stay out unless every slot holds one.
    std::vector<eng::Ref<ItemIconControl>> filled;
    for (const auto& icon : MaterialIconList)
        if (icon && icon->gameObject().activeSelf() && icon->ItemData()) filled.push_back(icon);
    // An item without a gem row makes this false but still takes part below. With no filled slot
    // it is true, yet the candidate list is empty and the roulette is skipped.
    const bool allGeneric = std::all_of(filled.begin(), filled.end(), [](const eng::Ref<ItemIconControl>& icon) {
        const auto gem = GemRowOf(icon->ItemData());
        return gem && gem->IsGeneric;
    });
    std::vector<eng::Ref<ItemIconControl>> candidates;
    for (const auto& icon : filled) {
        const auto gem = GemRowOf(icon->ItemData());
        if (allGeneric || !gem || !gem->IsGeneric)
            candidates.push_back(icon);
        else
            Show(icon->Disable, true);
    }
    // Single precision on purpose: ten steps of 0.3 stay just below 3, so the default roulette runs eleven steps.
    float time = 0;
    std::size_t position = 0;
    const float step = PlaySpeed;
    // A step of zero or less would never advance the time, so it skips the roulette and goes
    // straight to the result. The modulo below also relies on the list not being empty.
    while (!candidates.empty() && step > 0 && time < PlayTime) {
        co_yield eng::WaitSeconds{step};
        if (!self) {
            if (callback) callback();
            co_return;
        }
        time += step;
        if (candidates[position]) Show(candidates[position]->Select, false);
        // Moves before lighting, so the first slot lit is candidate 1. With five candidates and
        // eleven steps the last one lit is 11 % 5 = 1; a single candidate is lit again on each
        // step.
        position = (position + 1) % candidates.size();
        if (ItemIconControl* lit = candidates[position].Get()) {
            Show(lit->Select, true);
            ShowOnMainIcon(lit->ItemData());
        }
        if (!Sound_OnMove.empty()) SoundControl::PlaySound(Sound_OnMove, &gameObject());
    }
    for (const auto& icon : MaterialIconList)
        if (icon) Show(icon->Disable, false);

    // The result is found by the gem row's Color among the filled slots, not by item id. Without a
    // match, or without a new gem, the mark stays where the roulette left it.
    const auto newRow = GemRowOf(newGem);
    ItemIconControl* match = nullptr;
    for (const auto& icon : filled) {
        const auto gem = icon ? GemRowOf(icon->ItemData()) : nullptr;
        if (gem && newRow && gem->Color == newRow->Color) {
            match = icon.Get();
            break;
        }
    }
    if (match) {
        for (const auto& icon : MaterialIconList)
            if (icon) Show(icon->Select, false);
        Show(match->Select, true);
        ShowOnMainIcon(match->ItemData());
    }
    // Cleared before the callback, since the forging screen's tab and quality handlers refuse to
    // act while IsPlaying is true.
    _isPlaying = false;
    if (callback) callback();
}

void GemUpgradePanel::OnHeadPicSetting() {
    OpenScreen(EquipSetHeadPicScreen);
}

// Records the choice and toggles the block over the role icon. A role id wins when both are given,
// and setting one clears the other. With both empty the display is blocked but the stored choice
// stays.
void GemUpgradePanel::SetIDAndBlock(const std::string& roleId, const std::string& petId) {
    if (roleId.empty() && petId.empty()) {
        Show(RoleBlock, true);
        ShowPicture(Roles.Get(), false);
        Show(SelectRole, false);
        return;
    }
    if (!roleId.empty()) {
        NowSelectRole = roleId;
        NowSelectPet.clear();
    } else {
        NowSelectPet = petId;
        NowSelectRole.clear();
    }
    Show(RoleBlock, false);
    ShowPicture(Roles.Get(), true);
}

void GemUpgradePanel::SetRoleEquip(const std::string& roleId, const std::string& petId) {
    SetIDAndBlock(roleId, petId);
    if (roleId.empty() && petId.empty()) {
        theRoleFragmentIDs.clear();
        if (HeadFrame) HeadFrame->gameObject().SetActive(false);
        Show(EquipEmptyIcon, true);
        if (RoleFragment) Show(RoleFragment->CountObject, false);
        if (Roles) Show(Roles->CountObject, false);
        return;
    }
    theRoleFragmentIDs.clear();
    // A pet row names its fragment directly. For a role, the item table is searched for a fragment
    // row whose Value is the role id, and the first hit counts.
    if (roleId.empty()) {
        const auto pet = PetStaticData::GetPetStaticData(petId);
        if (pet) theRoleFragmentIDs = pet->FragmentID;
    } else {
        for (const auto& row : ItemStaticData::StaticDataList()) {
            if (row && row->Is(ItemType::PetFragment, ItemType::RoleFragment) && row->Value == roleId) {
                theRoleFragmentIDs = row->ID;
                break;
            }
        }
    }
    const auto formulas = RoleFormulas();
    for (const auto& row : ItemStaticData::StaticDataList()) {
        if (!row || !row->Is(ItemType::UniversalRoleFragment) || !RoleFragment) continue;
        RoleFragment->SetItemData(std::make_shared<ItemData>(row, 0, 0));
        const auto formula = std::find_if(formulas.begin(), formulas.end(),
                                          [&](const auto& f) { return f && f->SourceItem == row->ID; });
        ShowCount(RoleFragment.Get(), formula != formulas.end() ? std::to_string((*formula)->SourceCount) : "");
    }
    // With no fragment found the role icon is left alone; the universal fragment icon above has
    // already been set.
    if (theRoleFragmentIDs.empty() || !Roles) return;
    Roles->SetItemData(std::make_shared<ItemData>(ItemStaticData::GetStaticData(theRoleFragmentIDs), 0, 0));
    const auto formula = std::find_if(formulas.begin(), formulas.end(),
                                      [&](const auto& f) { return f && f->TargetItem == theRoleFragmentIDs; });
    ShowCount(Roles.Get(), formula != formulas.end() ? std::to_string((*formula)->SourceCount) : "");
}

void GemUpgradePanel::OnMakeRoleFragment() {
    NowSelectType = eType::Role;
    Show(SelectRole, true);
    for (const auto& formula : RoleFormulas()) {
        if (formula && !theRoleFragmentIDs.empty() && formula->TargetItem == theRoleFragmentIDs) {
            // The id must be in place before SetQualityTab, whose refresh prices the formula
            // through RefreshCost.
            PetForgingPanel::_ItemExchangeFormulaID = formula->ID;
            break;
        }
    }
    SetQualityTab(true);
}

void GemUpgradePanel::SetQualityTab(bool isRoleFragment) {
    PetForgingPanel::_NowType =
        isRoleFragment ? PetForgingPanel::eForgingType::Roles : PetForgingPanel::eForgingType::Equip;
    // The static tab is set first because each of these calls branches on it. ClearData resets the
    // cost text to "0", so RefreshCost has to follow it; on the Roles tab ClearData leaves the
    // formula id alone, so the cost can still be found.
    PetForgingPanel::GetPanel([](PetForgingPanel* screen) {
        if (!screen) return;
        Show(screen->QualityTabObject, false);
        screen->FilterShowItems();
        screen->ClearData();
        screen->RefreshCost();
    });
}

void GemUpgradePanel::SetSelectEffect(eType type) {
    NowSelectType = type;
    Show(SelectRole, type == eType::Role);
}

// Fields declared outside GC_GEM_UPGRADE_PANEL_FIELDS are named one by one. Icon, HeadFrame and
// MaterialIconList are left out, as Init makes them.
ENG_RECORD_DEFINE(GemUpgradePanel, ENG_FIELD(ItemIconControlPrefab), ENG_FIELD(RoleFragment), ENG_FIELD(Roles),
                  ENG_FIELD(EmptyIcon), ENG_FIELD(EquipEmptyIcon), ENG_FIELD(MaterialAnchorList),
                  ENG_FIELD(GemAttrList), ENG_FIELD(Sound_OnMove), ENG_FIELD(PlayTime), ENG_FIELD(PlaySpeed),
                  ENG_LISTED_FIELDS(GC_GEM_UPGRADE_PANEL_FIELDS))

} // namespace Game
