/*
 * Shows what a pet gains from its next class and sends the class-up request. SetData chooses the
 * pet, compares it with a preview one class higher and fills the page; ShowPassives and Highlight
 * complete it and rely on the pet SetData stored. The OK button runs the checks again on that
 * stored pet before it asks PetManager. The reply is handled through the pet info panel, which
 * refreshes itself and shows the gains as floating messages.
 */
#include "pets/ui/PetAddClassUI.h"

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/FloatingUpMessage_Fast.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "pets/PetManager.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "pets/ui/PetInfoUIControl.h"
#include "presentation/EffectControl.h"

namespace Game {

namespace {

const char* const CostColor = "F7BB51";
constexpr eng::Color CostShortColor = eng::Color::Opaque(1, 0, 0);

std::string Localized(const std::string& key) {
    return LocalizationText::Get(key);
}

// The map is reached through holder, so holder must outlive every use of the result. Give each pet
// a fresh holder: CalculateAttr adds into it, and a shared one would mix the two sets.
const AttributeDisplay::ValueMap& Attributes(const PetData& pet, AttributeData& holder) {
    holder.CalculateAttr(pet.AttributeStaticData(), 1);
    return holder.AttributeStaticData()->GetAttributeMap(false, false, true);
}

// Takes a localization key for the message, not finished text.
void ShowBox(const char* content) {
    MessageBoxControl::ShowMessage(Localized("UI_MsgBox_Msg"), Localized(content));
}

} // namespace

// The buttons are found by object name, so renaming one in the panel's layout means changing it
// here as well.
void PetAddClassUI::OnAwake() {
    Listen(gameObject().FindDescendant("OKButton"), &PetAddClassUI::OnAddClass);
    Listen(gameObject().FindDescendant("CancelButton"), &PetAddClassUI::OnCancel);
    Listen(gameObject().FindDescendant("GetFragmentButton"), &PetAddClassUI::OnGetFragment);
}

// Fills the whole page for one pet. If no item is found for the id, it returns before changing
// anything, and the page keeps the pet it had.
void PetAddClassUI::SetData(const std::string& inPetID, eng::GameObject* inAbilityObject) {
    const auto pet = pet_screen::PetItem(inPetID, true);
    if (!pet) return;
    _NowPetItem = pet;
    const PetData& record = *pet->PetData;
    EngineHelper::SetTextValue(PetName.Get(), pet_screen::PetTitleName(inPetID));
    if (const auto show = PetShowStaticData::GetPetStaticData(inPetID); show && Element)
        Element->sprite = MiscSetting::Instance().GetElementIcon(show->Element);

    // The copy made by the previous call goes first; otherwise each new pet would leave another
    // ability object under the anchor.
    if (eng::GameObject* old = _AbilityObject.Get()) eng::Destroy(*old);
    _AbilityObject.Reset(nullptr);
    if (inAbilityObject && AbilityAnchor) {
        eng::GameObject* copy = eng::Instantiate(*inAbilityObject, AbilityAnchor.Get());
        // Keeps the source's horizontal place but drops its vertical offset, which belonged to its
        // old parent's layout. An object with a RectTransform gets the same treatment on its
        // anchored position.
        eng::Vector3 local = inAbilityObject->transform().localPosition;
        local.y = 0;
        copy->transform().localPosition = local;
        if (auto* rect = eng::ui::RectTransform::Find(*copy)) rect->anchoredPosition = {rect->anchoredPosition.x, 0};
        // Hides the lock on the copy, since the page presents the ability as opened. Just the
        // direct children are searched, so a lock nested deeper would stay visible.
        for (eng::GameObject* child : copy->Children())
            if (child->name() == LockChildName) child->SetActive(false);
        copy->SetActive(true);
        _AbilityObject.Reset(copy);
    }

    const auto classRow = record.PetClassRefrenceStaticData();
    // Without a class row the text reads "0/0". Owning 30 of 40 reads "30/40" and fills the bar to
    // 0.75.
    const int owned = classRow ? pet_screen::FirstCount(classRow->FragmentID) : 0;
    const int need = classRow ? classRow->FragmentCount : 0;
    EngineHelper::SetTextValue(FragmentText.Get(), std::to_string(owned) + "/" + std::to_string(need));
    // The test for 0 keeps the division defined when no fragments are needed; the bar is then
    // empty.
    if (FragmentBar)
        FragmentBar->SetFillAmount(need == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(need));

    const auto itemRow = pet->ItemStaticData();
    const int limit = itemRow ? itemRow->StarLimit : 0;
    const int stars = classRow ? classRow->NowStars : 0;
    if (IconStarControl) IconStarControl->SetData(stars, limit);
    if (IconStarControlNext) IconStarControlNext->SetData(stars + 1, limit);

    // A throwaway pet, one class up, that isn't part of the account. It takes over the current
    // feel level so that the two attribute sets differ by class and not by level as well.
    PetData preview(inPetID);
    preview.Class = record.Class + 1;
    preview.FeelLevel = record.FeelLevel;
    AttributeData nowSet;
    AttributeData nextSet;
    const auto& nowMap = Attributes(record, nowSet);
    const auto& nextMap = Attributes(preview, nextSet);
    // The current attributes decide which rows appear, and rows beyond them are hidden. The next
    // value is matched by key rather than by position, as the two maps may be ordered or filled
    // differently; a key the next class lacks shows "0".
    for (std::size_t i = 0; i < TeamEffectAttrItems.size(); ++i) {
        AttrItem* row = TeamEffectAttrItems[i].Get();
        if (!row) continue;
        row->gameObject().SetActive(i < nowMap.size());
        if (i >= nowMap.size()) continue;
        std::string later = "0";
        for (const auto& [key, value] : nextMap)
            if (key == nowMap[i].first) later = value;
        row->SetData(Localized(nowMap[i].first), nowMap[i].second, later);
    }

    ShowPassives(record.Class + 1);

    const int cost = classRow ? classRow->CostMoney : 0;
    const AccountInfo* info = pet_screen::Info();
    EngineHelper::SetTextValue(AddClassCostText.Get(), std::to_string(cost));
    // Having exactly the cost counts as enough: with a cost of 500, 499 turns the text red and 500
    // doesn't. While the account info is absent the normal colour is used.
    EngineHelper::SetTextColor(AddClassCostText.Get(),
                               info && info->Money < cost ? CostShortColor : EngineHelper::ColorFormat(CostColor));
}

// Row i shows the class step looked up with number i, so the order of PassiveInfoList in the
// layout must follow the class numbers from 0. The loop stops at the shorter of the rows and the
// class steps. A step without passive text hides its row instead of moving later steps up.
void PetAddClassUI::ShowPassives(int nextClass) {
    const std::string petId = _NowPetItem->PetData->PetID;
    const auto* rows = PetClassRefrenceStaticData::GetPetStaticDataListByID(petId);
    const std::size_t classCount = rows ? rows->size() : 0;
    const auto* colours = gameObject().GetComponent<CustomColor>();
    const auto colour = [colours](int index) { return colours ? colours->At(index) : eng::Color::white; };
    for (std::size_t i = 0; i < PassiveInfoList.size() && i < classCount; ++i) {
        AttrItem* row = PassiveInfoList[i].Get();
        if (!row) continue;
        const auto step = PetClassRefrenceStaticData::GetPetStaticData(petId, static_cast<int>(i));
        if (!step || step->PassiveInfo.empty()) {
            row->gameObject().SetActive(false);
            continue;
        }
        row->gameObject().SetActive(true);
        row->SetData(Localized(step->PassiveInfoTitle), Localized(step->PassiveInfo));
        // With nextClass 3, class 4 gets entry 0, class 3 gets entry 1 and the flash, and classes
        // 0 to 2 keep entry 2. Without a CustomColor the text is white in all three cases.
        int entry = 2;
        if (step->Class > nextClass) entry = 0;
        if (step->Class == nextClass) {
            entry = 1;
            Highlight(row->gameObject());
        }
        EngineHelper::SetTextColor(row->AttrValue_1.Get(), colour(entry));
    }
}

// There is one flash object, moved from row to row, so highlighting a row takes the highlight off
// the previous one.
void PetAddClassUI::Highlight(eng::GameObject& row) {
    eng::GameObject* flash = FlashObject.Get();
    if (!flash) return;
    flash->SetActive(true);
    flash->SetParent(&row, false);
    auto& rowRect = eng::ui::RectTransform::Of(row);
    auto& flashRect = eng::ui::RectTransform::Of(*flash);
    // The size is set after the reparenting, because the row it has to match may be larger or
    // smaller than the last one. A row 60 high puts the flash at y -30.
    flashRect.SetSizeWithCurrentAnchors(eng::ui::Axis::Horizontal, rowRect.width());
    flashRect.SetSizeWithCurrentAnchors(eng::ui::Axis::Vertical, rowRect.height());
    flashRect.anchoredPosition = {0, -rowRect.height() / 2};
    flash->SetAsFirstSibling();
}

// Checks in order: highest class reached, fragments and material, then money. The first check that
// fails tells the player and ends the call, so the request goes out when all of them hold.
void PetAddClassUI::OnAddClass() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    const PetData& pet = *_NowPetItem->PetData;
    const auto classRow = pet.PetClassRefrenceStaticData();
    if (!classRow) return;
    if (classRow->IsMaxClass(pet_screen::Switches())) {
        ShowBox("UI_Pet_ClassMax");
        return;
    }
    const auto petRow = pet.PetStaticData();
    // The Pet row's fragments, not the class row's: the two may differ.
    const bool fragments = petRow && pet_screen::HoldsAtLeast(petRow->FragmentID, classRow->FragmentCount);
    // An empty material id means the class asks for no extra material.
    const bool material =
        classRow->material_1.empty() || pet_screen::HoldsAtLeast(classRow->material_1, classRow->cost_1);
    if (!fragments || !material) {
        ShowBox("UI_MsgBox_ItemNotEnough");
        return;
    }
    const AccountInfo* account = pet_screen::Info();
    // Missing account info is treated like too little money. A Yes in the box opens the money
    // purchase screen; the class-up itself isn't resumed, and the player has to press OK again.
    if (!account || account->Money < classRow->CostMoney) {
        MessageBoxControl::CheckMessage(Localized("UI_MsgBox_Confirm"), Localized("UI_MsgBox_MoneyNotEnoughConfirmBuy"),
                                        [](MessageBoxControl::eMessageBoxResult answer) {
                                            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                                            ClientServices::Current().Get<LobbyLinks>().Open(LobbyScreen::BuyMoney);
                                        });
        return;
    }
    PetManager* pets = pet_screen::Pets();
    if (!pets) return;
    // Keeps the old item alive until the reply, where both the opened feature and the attribute
    // gain are worked out from it.
    const auto before = _NowPetItem;
    // The reply doesn't capture this page, so it can still report the result after the page has
    // been closed. A reply without a pet ends here with no message.
    pets->AddClass(_NowPetItem, [before](std::shared_ptr<ItemData> newPet) {
        if (!newPet || !newPet->PetData) return;
        PetInfoUIControl::GetPanel([before, newPet](PetInfoUIControl* info) {
            if (!info) return;
            // The info page is brought up and refreshed first, so the effect below is attached to
            // the figure of the panel as it now stands.
            info->OnPetInfoClick();
            info->OnChangePet();
            eng::GameObject* puppet = info->Puppet ? &info->Puppet->gameObject() : nullptr;
            EffectControl::CreateEffectByPrefab(MiscSetting::Instance().FX_UI_Pet_AddClass, eng::Vector3::zero,
                                                eng::Quaternion::identity, puppet);
            const auto show = PetShowStaticData::GetPetStaticData(newPet->PetData->PetID);
            FloatingUpMessage_Fast::Show(
                LocalizationText::GetFormat("UI_PetUI_ClassUpOK", show ? Localized(show->BattleBuffTitle) : ""));
            // Names the feature this class-up opened: the test runs on the pet as it was before the class-up.
            if (const std::string opened = GetUpgradeMessage(*before); !opened.empty())
                FloatingUpMessage_Fast::Show(opened);
            // Adding the new class's set with factor 1 and the old one's with -1 leaves the
            // difference: 120 now against 100 before gives a message ending in "+20".
            AttributeData gain;
            if (const auto row = newPet->PetData->PetClassRefrenceStaticData())
                gain.CalculateAttr(row->UnAwakeAttributeStaticData(), 1);
            if (const auto row = before->PetData->PetClassRefrenceStaticData())
                gain.CalculateAttr(row->UnAwakeAttributeStaticData(), -1);
            for (const auto& [key, value] : gain.AttributeStaticData()->GetAttributeMap(false, false, true))
                FloatingUpMessage_Fast::Show(Localized(key) + "+" + value);
        });
    });
}

// Tests for equality, so a feature is named just at the step that opens it: with an opening class
// of 3, a pet of class 2 gets the text and one of class 3 doesn't. That is why callers pass the
// pet as it was before the class-up. If several features open at the same class, the last matching
// test decides the text.
std::string PetAddClassUI::GetUpgradeMessage(const ItemData& inPetItem) {
    if (!inPetItem.PetData) return {};
    const int next = inPetItem.PetData->Class + 1;
    const auto show = PetShowStaticData::GetPetStaticData(inPetItem.PetData->PetID);
    if (!show) return {};
    std::string out;
    const auto name = [](const std::string& title) {
        return LocalizationText::GetFormat("UI_RoleUI_UpgradeInfo", LocalizationText::Get(title));
    };
    if (next == PublicVariableStaticData::OpenLevel_PetQuestAbility()) out = name(show->HouseKeepTitle);
    if (next == PublicVariableStaticData::OpenLevel_PetSkill()) out = name(show->BattleSkillTitle);
    if (next == PublicVariableStaticData::OpenLevel_PetBattleBuff()) out = name(show->BattleBuffTitle);
    if (next == PublicVariableStaticData::OpenLevel_PetFight()) out = name(show->NormalSkillTitle);
    return out;
}

void PetAddClassUI::OnCancel() {
    PetInfoUIControl::GetPanel([](PetInfoUIControl* info) {
        if (info) info->OnPetInfoClick();
    });
}

// Opens the list of places to get the fragment of the pet's current class; does nothing without a
// pet, a class row or an item row.
void PetAddClassUI::OnGetFragment() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    const auto classRow = _NowPetItem->PetData->PetClassRefrenceStaticData();
    const auto row = classRow ? ItemStaticData::GetStaticData(classRow->FragmentID) : nullptr;
    if (!row) return;
    OpenScreen(ItemSourceScreen, {.item = row});
}

// The ability copy lasts as long as the page is shown, and SetData makes a new one. Clearing the
// reference keeps SetData from destroying the same object twice.
void PetAddClassUI::OnDisable() {
    if (eng::GameObject* old = _AbilityObject.Get()) eng::Destroy(*old);
    _AbilityObject.Reset(nullptr);
}

// Uses the same macro list that declares the fields in the header, so a field added there is
// registered here too.
ENG_RECORD_DEFINE(PetAddClassUI, ENG_LISTED_FIELDS(GC_PET_ADD_CLASS_UI_FIELDS))

} // namespace Game
