/*
 * Drives the pet screen from one pet id. SetData stores the id, fills the labels, fragment bar and
 * stars from static rows and the account's items, then hands over to Switch2D3D for the picture.
 * That either starts the coroutine loading the 2D puppet or puts the pet on the lobby's shared 3D
 * viewer, which this panel borrows and must hide again. Update polls the head-touch count and the
 * dispatch reminder, while the button and toggle handlers wired in OnAwake send requests or open
 * other screens. Replies that touch the panel go through a self reference, because it may be gone
 * by then.
 */
#include "pets/ui/PetSelectUIControl.h"

#include <algorithm>
#include <cstdio>

#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/VersionControlManager.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/LobbyFloorControl.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Log.h"
#include "engine/ui/Toggle.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "pets/PetManager.h"
#include "pets/PetPuppetViewer.h"
#include "pets/PetQuestManager.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "pets/ui/PetUIControl.h"
#include "presentation/EffectControl.h"
#include "presentation/LobbyCharacterControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "runes/data/Screens.h"

namespace Game {

namespace {

std::string PetSelectLocalized(const std::string& key) {
    return LocalizationText::Get(key);
}

// Looked up on each use and possibly null, so every caller tests the result before using it.
LobbyPet3DModelControl* Lobby3DPet() {
    return ClientServices::Current().Get<LobbyLinks>().PetViewer();
}

void HideLobby3DPet() {
    if (LobbyPet3DModelControl* pets = Lobby3DPet()) pets->HidePet();
}

// A count above the limit is full as well, so the countdown gives way to the "UI_MAX" text in both
// cases.
bool IsTouchHeadFull(const AccountInfo& info) {
    return info.TouchHead >= PublicVariableStaticData::PetTouchHeadCheck();
}

// Whole seconds as zero-padded minutes and seconds ("04:59"); a negative span reads as none left.
std::string MinutesSeconds(double seconds) {
    // The fraction is cut, not rounded: 299.9 becomes 299 and prints "04:59". Minutes don't roll
    // over into hours, so 3725 prints "62:05".
    const long long whole = std::max(0LL, static_cast<long long>(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

// A missing object or one without a Toggle is skipped, so a template lacking that toggle still
// opens.
template <class Handler> void ListenToggle(PetSelectUIControl& panel, eng::GameObject* object, Handler handler) {
    if (auto* toggle = object ? object->GetComponent<eng::ui::Toggle>() : nullptr)
        eng::ui::Listen(toggle->onValueChanged, panel, handler);
}

} // namespace

// Hashed once here because On3DModelClick compares it with the animator's full path hash;
// IdleState therefore has to keep its layer prefix.
PetSelectUIControl::PetSelectUIControl() : hash_Idle(eng::AnimatorController::StringToHash(IdleState)) {}

void PetSelectUIControl::ShowPanel(std::function<void(PetSelectUIControl*)> callback) {
    OpenOrNull(PanelCanvas::Main, [callback = std::move(callback)](PetSelectUIControl* panel) {
        // The panel joins the history before the caller's callback runs, so a callback that opens
        // a further panel stacks it above this one.
        if (panel) LobbyPanelOpener::Push(*panel);
        if (callback) callback(panel);
    });
}

void PetSelectUIControl::GetPanel(std::function<void(PetSelectUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        // Without a canvas the callback still runs, at once and with null, so callers need only
        // the one failure path.
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<PetSelectUIControl>(Name, std::move(callback));
}

// Several buttons have no field and are found by object name among the descendants, so renaming
// one in the template cuts its wiring. The drag control takes its target from the lobby's pet
// viewer here, so that viewer has to exist by the time the panel awakes.
void PetSelectUIControl::OnAwake() {
    using Self = PetSelectUIControl;
    eng::GameObject& root = gameObject();
    Listen(SummonButton.Get(), &Self::OnSummon);
    Listen(root.FindDescendant("GetFragmentButton"), &Self::OnGoGetFragment);
    Listen(root.FindDescendant("LobbyPetButton"), &Self::SetLobbyPet);
    Listen(root.FindDescendant("ResetTouchHeadButton"), &Self::OnResetTouchHead);
    Listen(root.FindDescendant("Pet2DButton"), &Self::On2DView);
    Listen(Pet3DButton.Get(), &Self::On3DView);
    Listen(root.FindDescendant("Model3DButton"), &Self::On3DModelClick);
    ListenToggle(*this, root.FindDescendant("CultivateToggle"), &Self::OnCultivate);
    ListenToggle(*this, root.FindDescendant("DispatchToggle"), &Self::OnDispitch);
    ListenToggle(*this, ForgingButton.Get(), &Self::OnForging);
    if (LobbyPet3DModelControl* pets = Lobby3DPet(); pets && DragRotationControl)
        DragRotationControl->Target = pets->ModelParent;
}

// --- Showing a pet ----------------------------------------------------------------------------------------------

std::shared_ptr<ItemData> PetSelectUIControl::OwnedPetItem() const {
    const auto petRow = PetStaticData::GetPetStaticData(_PetID);
    ItemManager* items = pet_screen::Items();
    return petRow && items && !petRow->SummonItem.empty() ? items->GetItemByID(petRow->SummonItem) : nullptr;
}

void PetSelectUIControl::SetData(const PetData& inPetData) {
    SetData(inPetData.PetID);
}

void PetSelectUIControl::SetData(const std::string& inPetID) {
    _PetID = inPetID;
    // Installed only while the list has no handler, so a handler set by other code is kept and
    // repeated SetData calls don't replace it. Picking a pet in the list comes back into SetData
    // with the new id.
    if (Game::PetSelectListControl* list = PetSelectListControl.Get(); list && !list->onChangePetCallBack) {
        list->onChangePetCallBack = [self = Self()](const PetData& pet) {
            if (PetSelectUIControl* panel = self.Get()) panel->SetData(pet.PetID);
        };
    }
    // The id is already stored at this point, so for an unknown pet the labels keep the previous
    // pet's text while _PetID names the new one.
    const auto petRow = PetStaticData::GetPetStaticData(_PetID);
    if (!petRow) {
        eng::log::Error("pet screen: no Pet row for pet \"{}\"", _PetID);
        return;
    }
    const auto summonRow = ItemStaticData::GetStaticData(petRow->SummonItem);
    const auto owned = OwnedPetItem();
    const auto show = PetShowStaticData::GetPetStaticData(_PetID);

    EngineHelper::SetTextValue(TitleText.Get(), show ? show->Title() : std::string());
    EngineHelper::SetTextValue(NameText.Get(), summonRow ? summonRow->ItemName() : std::string());
    EngineHelper::SetTextValue(PetInfoText.Get(), petRow->PetDescription());
    if (Element && show) Element->sprite = MiscSetting::Instance().GetElementIcon(show->Element);

    EngineHelper::SetActivity(UnSummonObject.Get(), !owned);
    for (const auto& button : HideButtons)
        EngineHelper::SetActivity(button.Get(), owned != nullptr);
    // Hidden first and shown again further down only for an unowned pet with enough fragments, so
    // an owned pet never offers a summon.
    EngineHelper::SetActivity(SummonButton.Get(), false);

    // These start as the values for an unowned pet: the cost of summoning it, and its initial
    // class plus one as lit stars, so class 0 lights one star. An owned pet replaces all three
    // from its current class row; without such a row they become an empty id, 0 and 0.
    std::string fragmentId = petRow->FragmentID;
    int need = petRow->FragmentCount;
    int lit = petRow->InitialClass + 1;
    if (owned) {
        const auto classRow = owned->PetData ? owned->PetData->PetClassRefrenceStaticData() : nullptr;
        EngineHelper::SetTextValue(LevelText.Get(), owned->PetData ? std::to_string(owned->PetData->FeelLevel) : "");
        fragmentId = classRow ? classRow->FragmentID : std::string();
        need = classRow ? classRow->FragmentCount : 0;
        lit = classRow ? classRow->NowStars : 0;
    }
    const int held = pet_screen::FirstCount(fragmentId);
    EngineHelper::SetTextValue(FragmentCountText.Get(), std::to_string(held) + "/" + std::to_string(need));
    // A need of 0 would divide by zero and is drawn as a full bar instead. Holding 15 of 20 fills
    // 0.75 of it.
    if (FragmentBar) FragmentBar->SetFillAmount(need == 0 ? 1.0f : static_cast<float>(held) / static_cast<float>(need));
    if (IconStarControl) IconStarControl->SetData(lit, petRow->StarLimit);
    // Holding exactly the needed count is enough. OnSummon checks the count again itself, so this
    // only decides what is offered.
    if (!owned) EngineHelper::SetActivity(SummonButton.Get(), held >= need);

    EngineHelper::SetActivity(LobbyPetOn.Get(), ClientServices::Current().Get<LobbyLinks>().LobbyPetID() == _PetID);
    const AccountInfo* info = pet_screen::Info();
    EngineHelper::SetActivity(TouchHeadRemind.Get(), info && IsTouchHeadFull(*info));
    EngineHelper::SetActivity(PetPuppet.Get(), !_IsShow3D);
    if (Game::PetSelectListControl* list = PetSelectListControl.Get()) {
        list->RefreshPet(_PetID);
        list->SetSelect(_PetID);
    }
    // Comes after the id and labels are set, because it loads whichever pet _PetID names; in 2D
    // mode it restarts the puppet load.
    Switch2D3D();
    EngineHelper::SetActivity(ForgingButton.Get(), VersionControlManager::IsVersionActive(
                                                       pet_screen::Switches(), VersionControlManager::GemSystem));
}

// --- Per frame --------------------------------------------------------------------------------------------------

void PetSelectUIControl::Update() {
    RefreshTouchHead();
    AccountManager* account = ItemAccountModel::Current();
    const PetQuestManager* quests = account ? account->PetQuestManager.get() : nullptr;
    EngineHelper::SetActivity(Remind_Dispatch.Get(), quests && quests->DispatchRemindCheck());
}

// The count is regenerated by elapsed time before the picture and the countdown are drawn, so
// those two agree. Without account info the widgets stay as they are.
void PetSelectUIControl::RefreshTouchHead() {
    AccountInfo* info = pet_screen::Info();
    if (!info) return;
    EngineHelper::SetActivity(TouchHeadRemind.Get(), IsTouchHeadFull(*info));
    info->UpdateTouchHeadByTime();
    ShowCountImage(info->TouchHead);
    EngineHelper::SetTextValue(TouchHeadTime.Get(), IsTouchHeadFull(*info)
                                                        ? PetSelectLocalized("UI_MAX")
                                                        : MinutesSeconds(info->GetTouchHeadNextUpdatSecond()));
}

// A count past the sprite list shows the last sprite (a template with too few sprites is logged once) rather than
// reading past the list.
void PetSelectUIControl::ShowCountImage(int inCount) {
    // An empty list has to leave here: the last index would be -1, and clamping between 0 and -1
    // is undefined.
    if (!TouchHeadCount || CountImage.empty()) return;
    const int last = static_cast<int>(CountImage.size()) - 1;
    if (inCount > last && !countImageShortLogged_) {
        countImageShortLogged_ = true;
        eng::log::Error("pet screen: CountImage holds {} sprites, too few for the head-touch count {}; showing the "
                        "last one",
                        CountImage.size(), inCount);
    }
    // With six sprites a count of 8 shows index 5, and a negative count shows index 0.
    TouchHeadCount->sprite = CountImage[static_cast<std::size_t>(std::clamp(inCount, 0, last))];
}

// --- Shown and hidden -------------------------------------------------------------------------------------------

void PetSelectUIControl::OnEnable() {
    EngineHelper::SetActivity(Remind_Upgrade.Get(),
                              ClientServices::Current().Get<EquipmentScreens>().AnyToEquipOrUpgrade("Pet", false));
    // The id is empty until the first SetData, and then there is nothing to draw. On later
    // openings this brings back the view, since OnDisable hid the 3D model.
    if (!_PetID.empty()) Switch2D3D();
}

// The 3D model belongs to the lobby and not to this panel, so disabling the panel alone would
// leave it standing there.
void PetSelectUIControl::OnDisable() {
    HideLobby3DPet();
}

// --- 2D and 3D --------------------------------------------------------------------------------------------------

void PetSelectUIControl::On2DView() {
    _IsShow3D = false;
    Switch2D3D();
}

void PetSelectUIControl::On3DView() {
    _IsShow3D = true;
    Switch2D3D();
}

// Called on a mode change, a new pet and each enabling, so it has to bear repeated calls. The
// lobby's viewer and floor are touched only while the panel itself is active, and the puppet
// coroutine starts only while it is active in the hierarchy.
void PetSelectUIControl::Switch2D3D() {
    if (_IsShow3D) {
        EngineHelper::SetActivity(PetPuppet.Get(), false);
        if (gameObject().activeSelf()) {
            if (LobbyPet3DModelControl* pets = Lobby3DPet(); pets && !_PetID.empty())
                pets->ChangePet(_PetID, LobbyCameraMode::Pet, false);
            if (Game::LobbyCharacterControl* viewer = ClientServices::Current().Get<LobbyLinks>().RoleViewer();
                viewer && viewer->LobbyFloor)
                viewer->LobbyFloor->SetFloorType(LobbyFloorControl::FloorType::Transparent);
        }
    } else {
        if (gameObject().activeInHierarchy()) {
            // Stops the load in progress first; otherwise picking a second pet quickly would leave
            // two coroutines setting up the same puppet.
            StopCoroutine(load2D_);
            load2D_ = StartCoroutine(Co2DLoad());
        }
        HideLobby3DPet();
    }
    EngineHelper::SetActivity(Pet3DButton.Get(), !_IsShow3D);
    EngineHelper::SetActivity(DragRotationControl.Get(), _IsShow3D);
}

// Loads the puppet for _PetID, waits until the viewer has a model, then sets up touching. The
// behaviour hook is installed before the load starts, so it is in place for whatever the new model
// plays first.
eng::Routine PetSelectUIControl::Co2DLoad() {
    PetPuppetControl* puppet = PetPuppet.Get();
    if (!puppet) co_return;
    puppet->gameObject().SetActive(true);
    PetPuppetViewer::Current().SetChronopherHook(
        [ref = eng::Ref<PetPuppetControl>(puppet)](std::shared_ptr<PetBehaviorStaticData> row, float wait) {
            if (PetPuppetControl* target = ref.Get()) target->OnPlayPetChronopher(std::move(row), wait);
        });
    puppet->LoadPuppet(_PetID);
    while (!PetPuppetViewer::Current().HasModel())
        co_yield nullptr;
    // Fetched again because the puppet may have been destroyed while the coroutine was waiting.
    // Ownership is likewise read only after the wait.
    puppet = PetPuppet.Get();
    if (!puppet) co_return;
    const bool owned = OwnedPetItem() != nullptr;
    puppet->IsCanTouch = owned;
    if (owned) {
        puppet->OnTouchHeadSuccess = Bind(&PetSelectUIControl::OnTouchHeadSuccess);
    } else {
        // The puppet control is reused from pet to pet, so the handler left by an owned pet has to
        // be cleared for an unowned one.
        puppet->OnTouchHeadSuccess = nullptr;
    }
    const AccountInfo* info = pet_screen::Info();
    EngineHelper::SetActivity(puppet->TouchHeadPromat.Get(), owned && info && IsTouchHeadFull(*info));
}

void PetSelectUIControl::On3DModelClick() {
    LobbyPet3DModelControl* pets = Lobby3DPet();
    eng::GameObject* model = pets ? pets->TargetPetModel.Get() : nullptr;
    auto* animator = model ? model->GetComponentInChildren<eng::Animator>() : nullptr;
    // The skill starts only from the idle state on layer 0; clicks during another animation are
    // dropped instead of leaving a trigger set for later.
    if (animator && animator->GetCurrentAnimatorStateInfo(0).fullPathHash == hash_Idle)
        animator->SetTrigger(SkillTrigger);
}

// --- Touches ----------------------------------------------------------------------------------------------------

void PetSelectUIControl::OnTouchHeadSuccess() {
    PetManager* pets = pet_screen::Pets();
    if (!pets) return;
    // The reply handler captures nothing of the panel, so rewards can still be shown after the
    // screen has closed. A failed touch or an empty reward list shows nothing.
    pets->TouchHead([](bool ok, std::vector<std::shared_ptr<ItemData>> rewards) {
        if (ok && !rewards.empty())
            OpenScreen(RewardPopupScreen,
                       {.title = PetSelectLocalized("UI_MsgBox_GetItem"), .items = rewards, .merge = true});
    });
}

void PetSelectUIControl::OnResetTouchHead() {
    if (PetPuppet) PetPuppet->OnResetPetTouchHead();
}

// --- Summoning and the lobby pet --------------------------------------------------------------------------------

void PetSelectUIControl::OnSummon() {
    const auto petRow = PetStaticData::GetPetStaticData(_PetID);
    ItemManager* items = pet_screen::Items();
    PetManager* pets = pet_screen::Pets();
    const auto fragments =
        petRow && items && !petRow->FragmentID.empty() ? items->GetItemByID(petRow->FragmentID) : nullptr;
    // The request needs the UID of the held fragment item, so holding none is refused even if the
    // cost were 0. Otherwise 19 of 20 is refused and 20 goes through; a missing pet manager ends
    // in the same message.
    if (!fragments || !pets || fragments->Count < petRow->FragmentCount) {
        MessageBoxControl::ShowMessage(PetSelectLocalized("UI_MsgBox_Msg"),
                                       PetSelectLocalized("UI_MsgBox_ItemNotEnough"));
        return;
    }
    ConnectionUI::Show(SummonFlag);
    pets->SummonPet(_PetID, fragments->UID(), [self = Self()](std::shared_ptr<ItemData> pet) {
        // The overlay goes down before any early return, so a failed summon or a closed panel
        // can't leave it covering the game.
        ConnectionUI::Hide(SummonFlag);
        PetSelectUIControl* panel = self.Get();
        if (!panel || !pet || !pet->PetData) return;
        const std::string petId = pet->PetData->PetID;
        // Redraws from the id in the reply, which turns the screen to the summoned pet even if
        // another was picked meanwhile.
        panel->SetData(petId);
        const auto show = PetShowStaticData::GetPetStaticData(petId);
        FloatingUpMessage::ShowMessage(
            LocalizationText::GetFormat("UI_Role_SummonOK", show ? show->PetName() : std::string()), true, 0.0f);
        eng::GameObject* parent = panel->PetPuppet ? &panel->PetPuppet->gameObject() : nullptr;
        EffectControl::CreateEffectByPrefab(MiscSetting::Instance().FX_UI_Pet_Summon, eng::Vector3::zero,
                                            eng::Quaternion::identity, parent);
    });
}

void PetSelectUIControl::OnGoGetFragment() {
    const auto petRow = PetStaticData::GetPetStaticData(_PetID);
    const auto row = petRow ? ItemStaticData::GetStaticData(petRow->FragmentID) : nullptr;
    if (!row) return;
    OpenScreen(ItemSourceScreen, {.item = row});
}

void PetSelectUIControl::SetLobbyPet() {
    ClientServices::Current().Get<LobbyLinks>().SetLobbyPetID(_PetID);
    // Switched on directly to spare a full redraw; SetData later works the mark out again from the
    // lobby's pet id.
    EngineHelper::SetActivity(LobbyPetOn.Get(), true);
}

// --- The hub, dispatch and forging ------------------------------------------------------------------------------

void PetSelectUIControl::OnCultivate(bool isOn) {
    // Toggles also report being switched off, and acting on that would open the hub a second time.
    if (!isOn) return;
    // The id is copied into the callback because the hub may arrive after another pet has been
    // chosen.
    PetUIControl::ShowPanel([petId = _PetID](PetUIControl* hub) {
        if (hub) hub->SetPetInfoData(petId);
    });
}

void PetSelectUIControl::OnDispitch(bool isOn) {
    if (!isOn) return;
    PetUIControl::ShowPanel([](PetUIControl* hub) {
        if (hub) hub->SetMode(PetUIControl::eMainMode::Dispatch);
    });
}

void PetSelectUIControl::OnForging(bool isOn) {
    if (isOn) OpenScreen(ForgingScreen);
}

// Covers the widget list from the header macro, so a field added there is picked up here; the pet
// id and the 2D/3D choice are not part of the record.
ENG_RECORD_DEFINE(PetSelectUIControl, ENG_LISTED_FIELDS(GC_PET_SELECT_UI_CONTROL_FIELDS))

} // namespace Game
