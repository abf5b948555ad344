/*
 * Loads a reward popup from its template and runs it until it is closed, passing the caller's
 * close callback along every path. ShowPanel loads the template and MakePopup puts a copy on the
 * canvas, then Show fills it and starts two coroutines: Reveal for the icons and LoadPet for the
 * model. The two run independently, so the model may appear before or after any icon. They share
 * the popup's state with the click handlers: _ShowSpeed sets the pace of Reveal, and
 * _PetControlObject is the model that the item information hides and restores.
 */
#include "pets/ui/PetRewardUIControl.h"

#include <array>

#include "content/FileSystem.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Listen.h"
#include "items/IconCache.h"
#include "items/ItemIconControl.h"
#include "items/ItemOrder.h"
#include "items/data/ItemData.h"
#include "items/data/ItemHelper.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/EffectControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "presentation/SoundControl.h"

namespace Game {

namespace {

// The popup made from a loaded template under the canvas, or null (the copy is then destroyed).
PetRewardUIControl* MakePopup(const std::shared_ptr<const eng::Template>& source, CanvasControl* canvas) {
    if (!source || !canvas) return nullptr;
    eng::GameObject* copy = UiAssetLoader::InstantiateObject(*source, &canvas->gameObject());
    if (!copy) return nullptr;
    auto* popup = copy->GetComponent<PetRewardUIControl>();
    if (!popup) {
        eng::Destroy(copy);
        return nullptr;
    }
    // As the last sibling it is drawn over the canvas's other children.
    copy->SetAsLastSibling();
    return popup;
}

} // namespace

void PetRewardUIControl::OnAwake() {
    Listen(OkButton, &PetRewardUIControl::OnClose);
    Listen(PanelButton, &PetRewardUIControl::OnPanelClick);
}

// Null entries do not count as items: a list of two nulls is treated like an empty one, so the
// callback runs at once and no popup is loaded, even when petId names a pet.
void PetRewardUIControl::ShowPanel(const std::string& message, const ItemRecords& items, const std::string& petId,
                                   std::function<void()> closeCallback, bool merge) {
    bool any = false;
    for (const auto& item : items)
        any = any || item != nullptr;
    if (!any) {
        if (closeCallback) closeCallback();
        return;
    }
    auto request = UiAssetLoader::LoadTemplateAsync(Name);
    // The request owns this callback until it completes, so the callback holds the request only weakly.
    std::weak_ptr<eng::ResourceRequest> pending = request;
    // Everything is captured by value because the load can complete after this call has returned
    // and its reference arguments are gone. The lambda is mutable so that closeCallback can be
    // moved on into Show.
    request->OnCompleted([pending, message, items, petId, closeCallback = std::move(closeCallback), merge]() mutable {
        const auto done = pending.lock();
        PetRewardUIControl* popup = MakePopup(done ? done->Get<eng::Template>() : nullptr, CanvasControl::TopCanva());
        if (!popup) {
            // A caller may go on from the close callback, so a popup that cannot be shown still calls it.
            eng::log::Error("pet reward panel {} could not be shown; calling its close callback", Name);
            if (closeCallback) closeCallback();
            return;
        }
        popup->Show(message, items, petId, std::move(closeCallback), merge);
    });
}

void PetRewardUIControl::Show(const std::string& message, const ItemRecords& items, const std::string& petId,
                              std::function<void()> closeCallback, bool merge) {
    if (PetAnchor) {
        for (eng::GameObject* child : PetAnchor->Children())
            eng::Destroy(child);
    }
    if (Info) Info->text = message;
    if (InfoOjbect) InfoOjbect->SetActive(!message.empty());
    CloseCallback = std::move(closeCallback);
    // Drops the reference to a model just destroyed above; LoadPet sets it again once the new one
    // exists.
    _PetControlObject.Reset();
    // ShowItem must come before ShowPet: it stops all coroutines of this popup, so in the reverse
    // order it would also stop the pet load just started.
    ShowItem(merge ? ItemHelper::MergeRewardLines(items) : items);
    ShowPet(petId);
}

void PetRewardUIControl::ShowItem(const ItemRecords& items) {
    // Icons already shown are parked first, so TakeIcon can hand them out again before it makes
    // new copies.
    IconCache::Park(ItemList, CacheList);
    StopAllCoroutines();
    StartCoroutine(Reveal(ItemOrder::RewardOrder(items)));
}

// Returns null when there is no template path, the copy fails or the copy has no icon component.
// Reveal then skips that icon but still waits out its delay.
ItemIconControl* PetRewardUIControl::TakeIcon() {
    if (ItemIconControl* kept = IconCache::Take(CacheList)) return kept;
    eng::GameObject* copy =
        ItemPrefab.empty() ? nullptr
                           : UiAssetLoader::InstantiateUnder(ItemPrefab, ItemParent ? ItemParent.Get() : &gameObject());
    if (!copy) return nullptr;
    auto* icon = copy->GetComponent<ItemIconControl>();
    if (!icon) {
        eng::log::Error("pet reward panel: item icon template {} has no item icon", ItemPrefab);
        eng::Destroy(copy);
    }
    return icon;
}

eng::Routine PetRewardUIControl::Reveal(ItemRecords items) {
    revealing_ = true;
    // Works on a copy of the configured delay, so a tap that zeroes it affects this reveal only
    // and the next starts at full pace.
    _ShowSpeed = ShowSpeed;
    if (!GameControl::IsPauseGame() && OkButton) OkButton->interactable = false;
    const MiscSetting& settings = MiscSetting::Instance();
    eng::Ref<PetRewardUIControl> self(this);
    for (const auto& item : items) {
        ItemIconControl* icon = TakeIcon();
        if (icon) {
            icon->gameObject().SetName(item->StaticID());
            icon->gameObject().SetActive(true);
            icon->SetItemData(item);
            icon->SetOnClick([self](ItemIconControl* clicked) {
                if (self) self->OnClickItemInfo(clicked);
            });
            ItemList.emplace_back(icon);
            const auto row = item->ItemStaticData();
            // An item without a static row gets the plain effect, as does one with Color 0 or 1;
            // from Color 2 up the gold one is used.
            const std::string& effect = row && row->Color >= 2 ? settings.Fx_GetItem_Gold : settings.Fx_GetItem;
            EffectControl::CreateEffectByPrefab(effect, eng::Vector3{}, eng::Quaternion::identity, &icon->gameObject());
        }
        // The delay in force at each moment counts, so a tap (delay 0) lets the rest follow at once; a paused game
        // does not wait at all.
        const double start = eng::Time::time();
        // The wait also follows the last icon: with a delay of 0.3 and five icons, OK becomes
        // usable after about 1.5 seconds.
        while (!GameControl::IsPauseGame() && _ShowSpeed > 0 && eng::Time::time() - start < _ShowSpeed)
            co_yield nullptr;
    }
    UiAssetLoader::ResetFont(&gameObject());
    if (OkButton) OkButton->interactable = true;
    revealing_ = false;
}

void PetRewardUIControl::ShowPet(const std::string& petId) {
    if (petId.empty()) {
        if (LobbyPet3DModelControl* pets = ClientServices::Current().Get<LobbyLinks>().PetViewer()) pets->HidePet();
        return;
    }
    const auto row = PetShowStaticData::GetPetStaticData(petId);
    if (row && !row->UIShowSound.empty()) SoundControl::PlaySound(row->UIShowSound, &gameObject());
    StartCoroutine(LoadPet(petId));
}

// Takes the id by value because the coroutine outlives the reference passed to ShowPet. A pet
// without a static row gets no model, not even the default one.
eng::Routine PetRewardUIControl::LoadPet(std::string petId) {
    const auto row = PetShowStaticData::GetPetStaticData(petId);
    FileSystem* files = FileSystem::Instance();
    if (!row || !files) co_return;
    // The loaded template sits in a shared holder, so the load callback has a valid place to write
    // even if this coroutine is stopped before the load finishes.
    auto prefab = std::make_shared<std::shared_ptr<const eng::Template>>();
    const std::array<std::string, 2> paths{"Pet/" + row->ModelNames_Awake, DefaultModel};
    for (const std::string& path : paths) {
        // The paths are tried in order, and the default model is loaded only when the first path
        // gave nothing.
        if (*prefab) break;
        eng::Routine load = files->CoLoadGameObjectAsync(
            path, [prefab](std::shared_ptr<const eng::Template> found) { *prefab = std::move(found); }, false, false);
        co_yield std::move(load);
    }
    if (!*prefab) {
        eng::log::Warning("pet reward panel: no model for pet {}; shown without it", petId);
        co_return;
    }
    eng::GameObject* model = FileSystem::InstantiateObject(prefab->get());
    if (!model) co_return;
    model->SetParent(PetAnchor ? PetAnchor.Get() : &gameObject(), false);
    _PetControlObject.Reset(model);
    if (auto* animator = model->GetComponentInChildren<eng::Animator>(true)) animator->SetTrigger("Skill");
}

bool PetRewardUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return false;
    for (eng::GameObject* child : canvas->gameObject().Children()) {
        // A popup that is closing, or hidden through itself or a parent, does not count.
        if (child->GetComponent<PetRewardUIControl>() && !child->IsDestroyRequested() && child->activeInHierarchy())
            return true;
    }
    return false;
}

void PetRewardUIControl::OnClose() {
    if (closed_) return;
    // Set before the callback runs, so a callback that leads back to OnClose returns at once
    // instead of running it twice. The popup is still active during the callback and is hidden
    // only afterwards.
    closed_ = true;
    auto callback = std::move(CloseCallback);
    CloseCallback = nullptr;
    if (callback) callback();
    gameObject().SetActive(false);
    eng::Destroy(&gameObject());
}

void PetRewardUIControl::OnPanelClick() {
    // Reveal reads this value on each pass of its wait, so a tap 0.1 seconds into a 0.3 second
    // delay ends that wait at the next check.
    _ShowSpeed = 0;
}

void PetRewardUIControl::OnClickItemInfo(ItemIconControl* icon) {
    if (!icon || !icon->ItemData()) return;
    if (_PetControlObject) _PetControlObject->SetActive(false);
    // The information screen may close after this popup is destroyed, so its callback checks the
    // reference first.
    eng::Ref<PetRewardUIControl> self(this);
    OpenScreen(ItemInfoScreen, {.item = icon->ItemData(), .onClose = [self] {
                                    if (self) self->OnItemInfoClose();
                                }});
}

void PetRewardUIControl::OnItemInfoClose() {
    if (_PetControlObject) _PetControlObject->SetActive(true);
}

// ShowSpeed is named separately because it is declared outside the field list macro, with its own
// default.
ENG_RECORD_DEFINE(PetRewardUIControl, ENG_FIELD(ShowSpeed), ENG_LISTED_FIELDS(GC_PET_REWARD_UI_CONTROL_FIELDS))

} // namespace Game
