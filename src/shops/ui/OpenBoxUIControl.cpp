/*
 * Drives the summon result show from the arrival of a purchase's items to the return to the summon
 * screen. ShowPanel copies its inputs into the panel and calls Show, which sets up buttons and
 * icons and starts CoShow; that routine plays the intro, waits on CoReveal and ends at the result
 * panel. The tap and skip handlers just set ClickNext and ClickSkip, which the routines poll frame
 * by frame. Closing goes through OnClose, which stops the routine, confirms with the store when
 * the close type asks for it, and may start CoPresentRoles before ClosePanel. The handle routine_
 * serves both CoShow and CoPresentRoles, so one must be over or stopped before the other starts.
 */
#include "shops/ui/OpenBoxUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIObjects.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/LobbyCharacterControl.h"
#include "presentation/LobbyPet3DModelControl.h"
#include "presentation/SoundControl.h"
#include "quests/QuestManager.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "shops/ui/ChangeItemIcon.h"
#include "shops/ui/ChangePetPic.h"
#include "shops/ui/CommentUIControl.h"
#include "shops/ui/GetNewRoleShow.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/ShopWidgets.h"
#include "shops/ui/SummonItmQuality.h"
#include "social/data/SocialLinks.h"

namespace Game {
namespace {

// The connecting overlay's flag while a show loads.
constexpr const char* ShowFlag = "OpenBoxUIControl";

// A null item counts as colour 0, so it sorts to the front of the reveal and is not rare.
int Colour(const std::shared_ptr<ItemData>& item) {
    return item ? item->GetQuality() : 0;
}

// A missing item or missing attributes give 0, which keeps the comparison in RevealOrder defined
// for such entries.
int FightValue(const std::shared_ptr<ItemData>& item) {
    const auto attributes = item ? item->AttributeData() : nullptr;
    return attributes ? attributes->FightValue() : 0;
}

// Takes the test as a member pointer, so one null check of item and static row serves every kind;
// without a row the answer is false.
bool IsKind(const std::shared_ptr<ItemData>& item, bool (ItemStaticData::*test)() const) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row && (row.get()->*test)();
}

// A null object gives a null animator, which SetBool, SetTrigger and Ended accept, so callers may
// pass the result on untested.
eng::Animator* AnimatorOf(const eng::Ref<eng::GameObject>& object) {
    return object ? object->GetComponentInChildren<eng::Animator>(true) : nullptr;
}

// The parameter is looked up first, so an animation template without it is left as it is.
void SetBool(eng::Animator* animator, const std::string& key, bool value) {
    if (animator && animator->HasParameter(key)) animator->SetBool(key, value);
}

void SetTrigger(eng::Animator* animator, const std::string& key) {
    if (animator && animator->HasParameter(key)) animator->SetTrigger(key);
}

// The animation is over: it is in its last state, or there is no animation (or no last state) to wait for.
bool Ended(const eng::Animator* animator) {
    return !animator || !animator->HasState(0, OpenBoxUIControl::EndState) ||
           animator->GetCurrentAnimatorStateInfo(0).IsName(OpenBoxUIControl::EndState);
}

// The summon screen when the registry holds it.
NewStoreUIControl* SummonScreen() {
    // Null without a canvas or when the panel found has another type; callers test it before
    // touching the screen.
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas ? dynamic_cast<NewStoreUIControl*>(canvas->FindPanel(NewStoreUIControl::Name)) : nullptr;
}

} // namespace

// Works on its own copy, so the order of Items is kept for the icons. Colours 4, 2, 2 with fight
// values 10, 30, 20 come out as 2 with 20, 2 with 30, then 4 with 10.
OpenBoxUIControl::ItemList OpenBoxUIControl::RevealOrder(ItemList inItems) {
    std::stable_sort(inItems.begin(), inItems.end(), [](const auto& a, const auto& b) {
        if (Colour(a) != Colour(b)) return Colour(a) < Colour(b);
        return FightValue(a) < FightValue(b);
    });
    return inItems;
}

int OpenBoxUIControl::RareCount(const ItemList& inItems) {
    return static_cast<int>(
        std::count_if(inItems.begin(), inItems.end(), [](const auto& item) { return Colour(item) > 3; }));
}

// Null entries are dropped here, which lets CreateItem use its items untested. With P1 and P2 as
// point currencies, the list A, P1, B, P2 becomes P2, P1, A, B.
OpenBoxUIControl::ItemList OpenBoxUIControl::IconOrder(const ItemList& inItems) {
    ItemList icons;
    for (const auto& item : inItems) {
        if (!item) continue;
        // Each point currency goes to the front as it comes, so the last of them leads.
        if (IsKind(item, &ItemStaticData::IsDKP))
            icons.insert(icons.begin(), item);
        else
            icons.push_back(item);
    }
    return icons;
}

void OpenBoxUIControl::ShowPanel(const std::string& inTitle, bool inFree, bool inTicket, const std::string& inStoreID,
                                 ItemList inItems, ItemList inFragments, bool inCallByStoreUI,
                                 std::function<void()> inCloseCallback) {
    // Checked before the overlay and the panel are touched, so an empty result leaves the screen
    // as it was and the caller still gets its close action.
    if (inItems.empty()) {
        eng::log::Error("BuyItem Result ItemList == 0, StoreID: {}", eng::log::Outside(inStoreID));
        if (inCloseCallback) inCloseCallback();
        return;
    }
    // The connecting overlay covers the show's loading; it goes whether the show comes or not.
    ConnectionUI::Show(ShowFlag);
    Open(
        PanelCanvas::Main,
        [=](OpenBoxUIControl& show) {
            ConnectionUI::Hide(ShowFlag);
            // All inputs must be in place before Show, which reads StoreID, the flags and Items
            // straight away for the buttons, the icons and the routine. The lambda captures
            // copies, so it does not depend on the caller's strings.
            show.TitleText = inTitle;
            show.IsFree = inFree;
            show.IsTicket = inTicket;
            show.StoreID = inStoreID;
            show.Items = inItems;
            show.Fragments = inFragments;
            show.IsCallByStoreUI = inCallByStoreUI;
            show.CloseCallback = inCloseCallback;
            show.Show();
        },
        [] { ConnectionUI::Hide(ShowFlag); });
    ShowTopBar(false);
}

void OpenBoxUIControl::OnAwake() {
    Listen(OkButton, &OpenBoxUIControl::OnComfirm);
    Listen(SkipButton, &OpenBoxUIControl::OnSkip);
    Listen(BuyAgainButton, &OpenBoxUIControl::OnBuyAgain);
    Listen(ReSummonButton, &OpenBoxUIControl::OnReSummon);
    Listen(Tap, &OpenBoxUIControl::OnPanelClick);
}

// An AccountModel set on the show wins over the shared one. The result can be null, so code that
// reads through it tests it first.
AccountManager* OpenBoxUIControl::Model() const {
    // Drawn without any account (no model handed, none held), the screen asks for none.
    if (AccountModel) return AccountModel;
    return AccountRecord() ? ModelAccess<OpenBoxUIControl>::AccountModel() : nullptr;
}

// Without a model or item manager the count is 0, so the caller treats the item as not owned.
int OpenBoxUIControl::OwnedCount(const char* inItemID) const {
    const AccountManager* model = Model();
    return model && model->ItemManager ? model->ItemManager->GetItemCount(inItemID) : 0;
}

// A missing link in the chain from model to purchase record counts as no membership, which keeps
// the re-summon button hidden.
bool OpenBoxUIControl::IsBattlePassMember() const {
    const AccountManager* model = Model();
    const QuestManager* quests = model ? model->QuestManager.get() : nullptr;
    return quests && quests->BattlePassBuyRecord && quests->BattlePassBuyRecord->IsMemberEnable();
}

void OpenBoxUIControl::Show() {
    LobbyLinks& lobby = ClientServices::Current().Get<LobbyLinks>();
    if (LobbyCharacterControl* role = lobby.RoleViewer()) role->HideCharacter();
    if (LobbyPet3DModelControl* pet = lobby.PetViewer()) pet->HidePet();
    if (NewStoreUIControl* screen = SummonScreen()) screen->gameObject().SetActive(false);
    gameObject().SetActive(true);
    if (ReSummonButtonText)
        ReSummonButtonText->text =
            LocalizationText::GetFormat("UI_Store_OwnCount", OwnedCount(ItemStaticData::ReSummonItemID));
    RefreshButtons();
    // The icons are built before the routine starts, because MarkFragments later looks through
    // IconList for the results to mark.
    CreateItem(Items);
    PresentedRoles.clear();
    // A routine left from an earlier show is stopped first; two of them would share the same click
    // flags and animation objects.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(CoShow());
}

// Decides the two repeat buttons in two steps: first by what the player owns and how the draw was
// paid, then by a limit on special offers that can hide buy-again but does not bring it back.
void OpenBoxUIControl::RefreshButtons() {
    const auto row = NewStoreStaticData::GetStaticData(StoreID);
    const bool free = IsFree || IsTicket;
    // Owning the product's free exchange item hides both buttons, whatever the flags say.
    if (row && !row->FreeExchangeItemID.empty() && OwnedCount(row->FreeExchangeItemID.c_str()) > 0) {
        SetShown(BuyAgainButton, false);
        SetShown(ReSummonButton, false);
    } else {
        SetShown(BuyAgainButton, !free);
        // Re-summon needs all of these at once: a product row, the ten type, the diamond type and
        // battle-pass membership. The number of re-summon items owned is checked later, in
        // OnReSummon.
        SetShown(ReSummonButton, row && row->IsSummonTenType() && row->IsDiamondSummonType() && IsBattlePassMember());
    }
    // A once-only product hides buy-again on its last special offer.
    const AccountManager* model = Model();
    const AccountData* account = model ? model->AccountData.get() : nullptr;
    if (!account || !account->StoreSpecialLoopAndOnlySetting ||
        !account->StoreSpecialLoopAndOnlySetting->IsOnly(StoreID))
        return;
    const auto offers = std::count_if(account->StoreSummonSpecialList.begin(), account->StoreSummonSpecialList.end(),
                                      [this](const auto& offer) { return offer && offer->StoreID == StoreID; });
    const auto record = account->GetStoreProduct(StoreID);
    // With three offers for the product, the button goes once BuyCount reaches 2. Without a
    // purchase record it goes when there is exactly one offer. With a record and no offers the
    // limit is -1, which a count of 0 already meets.
    if ((record && record->BuyCount >= offers - 1) || (!record && offers == 1)) SetShown(BuyAgainButton, false);
}

void OpenBoxUIControl::CreateItem(const ItemList& inItems) {
    // The icons in use are hidden and queued at the back of the cache, then taken again from its
    // front, so a second show makes new ones only when the cache runs out.
    for (const auto& icon : IconList) {
        if (!icon) continue;
        icon->gameObject().SetActive(false);
        CacheList.push_back(icon);
    }
    IconList.clear();
    if (!ItemParent) return;
    for (const auto& item : IconOrder(inItems)) {
        ItemIconControl* icon = nullptr;
        // A cached reference may have lost its icon; such entries are thrown away until a live one
        // turns up or the cache is empty.
        while (!icon && !CacheList.empty()) {
            icon = CacheList.front().Get();
            CacheList.erase(CacheList.begin());
        }
        if (!icon) {
            eng::GameObject* made = UiAssetLoader::InstantiateUnder(ItemPrefab, ItemParent.Get());
            icon = made ? made->GetComponent<ItemIconControl>() : nullptr;
            if (!icon) {
                eng::log::Error("summon show: the icon template '{}' gave no icon", ItemPrefab);
                return;
            }
            // The rarity frame is added only to a newly made icon. A reused one still carries its
            // frame and gets the new item through the lookup further down.
            eng::GameObject* frame = eng::ui::CreateUIObject("Quality", made);
            auto* quality = frame->AddComponent<SummonItmQuality>();
            quality->Quality = eng::Ref<eng::ui::Image>(frame->AddComponent<eng::ui::Image>());
        }
        eng::GameObject& object = icon->gameObject();
        object.SetName(item->StaticID());
        object.SetActive(true);
        // A reused icon keeps its old place among the siblings, so moving each one to the end in
        // turn makes the order on screen match IconOrder.
        object.SetAsLastSibling();
        icon->SetItemData(item);
        if (auto* quality = object.GetComponentInChildren<SummonItmQuality>(true)) quality->SetItemData(item);
        // The handler holds its own shared pointer, so the item stays alive for the click even
        // after Items is replaced.
        icon->SetOnClick([item](ItemIconControl*) { ItemControl::ShowItemInfo(item); });
        IconList.emplace_back(icon);
    }
}

// Pairs each fragment with one icon of the same static ID that is not yet marked. Two fragments of
// A against three icons of A mark the first two and leave the third; a fragment without a match is
// passed over.
void OpenBoxUIControl::MarkFragments() {
    std::vector<ItemIconControl*> marked;
    for (const auto& fragment : Fragments) {
        if (!fragment) continue;
        for (const auto& icon : IconList) {
            ItemIconControl* control = icon.Get();
            if (!control || !control->ItemData() || control->ItemData()->StaticID() != fragment->StaticID() ||
                std::find(marked.begin(), marked.end(), control) != marked.end())
                continue;
            control->ShowChangeFragment();
            marked.push_back(control);
            break;
        }
    }
}

// Announces each role result of a colour above 3 to the guild. CoShow calls it once per run,
// before the reveal, so skipping the show does not drop the lines. The player's name is empty when
// the account info is missing.
void OpenBoxUIControl::SendGuildLines() {
    AccountManager* model = Model();
    if (!model) return;
    const std::string player = model->AccountData && model->AccountData->Info ? model->AccountData->Info->Name : "";
    SocialLinks& social = ClientServices::Current().Get<SocialLinks>();
    for (const auto& item : Items) {
        // A null item fails IsKind, so the name is read only from an item that exists.
        if (!IsKind(item, &ItemStaticData::IsRoleType) || Colour(item) <= 3) continue;
        social.SendGuildLine(*model, LocalizationText::GetFormat("UI_ChatPanel_GuildShow", player, item->Name()));
    }
}

eng::GameObject* OpenBoxUIControl::MakeFrom(const eng::Ref<eng::GameObject>& inTemplate, bool inFirst) {
    if (!inTemplate) return nullptr;
    eng::GameObject* made = eng::Instantiate(*inTemplate, &gameObject());
    if (!made) return nullptr;
    made->SetActive(true);
    if (inFirst) {
        made->SetAsFirstSibling();
    } else if (Tap && Tap->gameObject().parent() == &gameObject()) {
        // Over every animation so far but under the tap area and the buttons, so that taps reach the show.
        made->SetSiblingIndex(Tap->gameObject().SiblingIndex());
    } else {
        made->SetAsLastSibling();
    }
    return made;
}

// Destroys the animation objects and empties their references. It runs at the start of CoShow and
// in ClosePanel, because a routine stopped halfway does not reach its own clean-up.
void OpenBoxUIControl::DropShown() {
    for (eng::Ref<eng::GameObject>* shown :
         {&IntroObject, &FairyObject, &RevealObject, &PictureObject, &PresentationObject}) {
        if (eng::GameObject* object = shown->Get()) eng::Destroy(*object);
        *shown = {};
    }
}

eng::Routine OpenBoxUIControl::CoShow() {
    phase_ = ePhase::Intro;
    DropShown();
    if (!BGM.empty()) {
        const std::string playing = SoundControl::NowBGM();
        // When the show's own music is already playing, OldBGM keeps its value; storing BGM there
        // would lose the music to return to.
        if (!playing.empty() && playing != BGM) OldBGM = playing;
        SoundControl::PlayBGM(BGM);
    }
    const bool anyPet = std::any_of(Items.begin(), Items.end(),
                                    [](const auto& item) { return IsKind(item, &ItemStaticData::IsPetType); });
    // Roles are announced from Items before RevealList is built, so the guild lines follow the
    // order of the results, not the reveal order.
    SendGuildLines();
    RevealList = RevealOrder(Items);
    RevealedCount = 0;
    IntroRare = RareCount(Items);
    IntroSign = IntroRare > 0;
    // Both flags may still be set from the last run of this panel; a leftover ClickSkip would end
    // the intro at once and pass over the reveal.
    ClickNext = false;
    ClickSkip = false;
    PetFlashShown = false;
    SetShown(ResultPanel, false);
    SetShown(OkButton, false);
    SetShown(SkipButton, true);
    const auto row = NewStoreStaticData::GetStaticData(StoreID);
    const bool ten = row && row->IsSummonTenType();
    IntroObject = eng::Ref<eng::GameObject>(MakeFrom(UI_StoreShow, true));
    if (eng::Animator* intro = AnimatorOf(IntroObject)) {
        // Ten and One are set as opposites. A ten-summon with colours 2, 4 and 5 among its results
        // and the rest below 4 gives Ten true, One false, Sign true and Rare 2.
        SetBool(intro, AnimatorKeyTen, ten);
        SetBool(intro, AnimatorKeyOne, !ten);
        SetBool(intro, AnimatorKeySign, IntroSign);
        if (intro->HasParameter(AnimatorKeyRare)) intro->SetInteger(AnimatorKeyRare, IntroRare);
    }
    eng::log::Debug("theSign : {}", IntroSign);
    eng::log::Debug("Rare : {}", IntroRare);
    const double start = eng::Time::time();
    auto elapsed = [start] { return eng::Time::time() - start; };
    while (elapsed() < UI_StoreShowTime && !ClickSkip && !ClickNext) {
        // Runs at most once per intro and only if a pet is among the results. With the default
        // times it comes 4.5 seconds into the 9, so a tap before then means no flash.
        if (anyPet && !PetFlashShown && elapsed() >= FairyDelayShow) {
            PetFlashShown = true;
            FairyObject = eng::Ref<eng::GameObject>(MakeFrom(UI_StoreShow_GetFairy, false));
        }
        co_yield eng::WaitEndOfFrame{};
    }
    if (eng::GameObject* flash = FairyObject.Get()) eng::Destroy(*flash);
    FairyObject = {};
    // An intro cut short is replaced by its end picture, while one that ran its full time stays as
    // it is. Either way an object made as first child remains behind the reveals.
    if (ClickSkip || ClickNext) {
        if (eng::GameObject* intro = IntroObject.Get()) eng::Destroy(*intro);
        IntroObject = eng::Ref<eng::GameObject>(MakeFrom(UI_StoreShow_End, true));
    }
    // A skip during the intro goes straight to the results. A tap only ends the intro, and
    // CoReveal clears it before the first item.
    if (!ClickSkip) {
        phase_ = ePhase::Reveal;
        SetShown(SkipButton, true);
        SetShown(OkButton, false);
        co_yield CoReveal();
    }
    phase_ = ePhase::Result;
    AssetBundleControl::ResetFont(&gameObject());
    SetShown(ResultPanel, true);
    co_yield eng::WaitSeconds{1.0f};
    // The icons are marked after the one-second wait, so the result panel is first seen without
    // the fragment change.
    MarkFragments();
    SetShown(SkipButton, false);
    SetShown(OkButton, true);
}

// Shows the items of RevealList one at a time. The loop keeps its place in that list across
// frames, so the list must not change while this runs; CoShow fills it beforehand. A skip is
// checked before each new item is made.
eng::Routine OpenBoxUIControl::CoReveal() {
    for (const auto& item : RevealList) {
        if (ClickSkip) break;
        ClickNext = false;
        ++RevealedCount;
        RevealObject = eng::Ref<eng::GameObject>(MakeFrom(UI_StoreShow_Get, false));
        eng::Animator* animator = AnimatorOf(RevealObject);
        const int colour = Colour(item);
        // At most one of the five flags is true: colour 4 sets yellow alone, and a colour of 0 or
        // above 5 sets none.
        SetBool(animator, GetAnimatorKeyGreen, colour == 1);
        SetBool(animator, GetAnimatorKeyBlue, colour == 2);
        SetBool(animator, GetAnimatorKeyPurple, colour == 3);
        SetBool(animator, GetAnimatorKeyYellow, colour == 4);
        SetBool(animator, GetAnimatorKeyRed, colour == 5);
        if (auto* card = RevealObject ? RevealObject->GetComponentInChildren<ChangeItemIcon>(true) : nullptr) {
            card->AccountModel = Model();
            card->SetItemData(item);
        }
        const double start = eng::Time::time();
        auto elapsed = [](double from) { return eng::Time::time() - from; };
        // Plain items get one animation and a hold; roles and pets get a shorter animation, then a
        // picture with a hold of its own. Untouched and with the default times, a role takes at
        // most 1.5 + 1.5 + 5 = 8 seconds.
        if (!IsKind(item, &ItemStaticData::IsRoleType) && !IsKind(item, &ItemStaticData::IsPetType)) {
            while (!Ended(AnimatorOf(RevealObject)) && !ClickNext)
                co_yield eng::WaitEndOfFrame{};
            // A tap during the animation sends it the skip trigger and is used up here, so the
            // item still gets its hold. A second tap then moves on to the next item.
            if (!Ended(AnimatorOf(RevealObject))) {
                SetTrigger(AnimatorOf(RevealObject), GetAnimatorKeySkip);
                ClickNext = false;
            }
            const double hold = eng::Time::time();
            while (elapsed(hold) < GetItemShowTime && !ClickNext && !ClickSkip)
                co_yield eng::WaitEndOfFrame{};
        } else {
            while (elapsed(start) < GetFairyItemShowTime && !ClickNext && !ClickSkip &&
                   !Ended(AnimatorOf(RevealObject)))
                co_yield eng::WaitEndOfFrame{};
            // The tap that ended the reveal is cleared, or it would also end the wait for the
            // picture.
            ClickNext = false;
            if (!ClickSkip) {
                if (RevealObject) RevealObject->SetActive(false);
                PictureObject = eng::Ref<eng::GameObject>(MakeFrom(FX_Fairy_Show, false));
                if (auto* picture = PictureObject ? PictureObject->GetComponent<ChangePetPic>() : nullptr) {
                    picture->AccountModel = Model();
                    picture->SetItemData(item);
                }
                // The reveal animation is hidden by now, so the picture's wait ends by its time or a tap.
                const double shown = eng::Time::time();
                auto animationOver = [this] {
                    eng::Animator* reveal = AnimatorOf(RevealObject);
                    return reveal && Ended(reveal) &&
                           (reveal->isActiveAndEnabled() || !PictureObject || !PictureObject->activeInHierarchy());
                };
                while (elapsed(shown) < GetFairyItemShowTime && !ClickNext && !animationOver())
                    co_yield eng::WaitEndOfFrame{};
                // As with a plain item, a tap spent on the wait above is cleared, so the picture's
                // hold starts without it.
                if (!Ended(AnimatorOf(RevealObject))) {
                    SetTrigger(AnimatorOf(RevealObject), GetAnimatorKeySkip);
                    ClickNext = false;
                }
                const double hold = eng::Time::time();
                while (elapsed(hold) < ShowPetImageTime && !ClickNext && !ClickSkip)
                    co_yield eng::WaitEndOfFrame{};
                if (eng::GameObject* picture = PictureObject.Get()) eng::Destroy(*picture);
                PictureObject = {};
            }
        }
        if (eng::GameObject* reveal = RevealObject.Get()) {
            reveal->SetActive(false);
            eng::Destroy(*reveal);
        }
        RevealObject = {};
        // A tap that ended this item's hold must not carry over to the next one.
        ClickNext = false;
    }
}

// Calls then with false at once when there is no store, otherwise when the store answers. If the
// show has gone by that time, then is not called at all.
void OpenBoxUIControl::ConfirmThen(std::function<void(bool ok)> then) {
    AccountManager* model = Model();
    StoreManager* store = model ? model->StoreManager.get() : nullptr;
    if (!store) {
        eng::log::Error("summon show: no store to confirm {} with", eng::log::Outside(StoreID));
        then(false);
        return;
    }
    store->ConfirmSummon(StoreID, [self = Self(), then = std::move(then), id = StoreID](bool ok, const ItemList*) {
        if (!ok)
            eng::log::Error("summon show: the confirm of {} failed; no roles are presented", eng::log::Outside(id));
        // The callbacks passed in by OnClose capture the show as a plain pointer, so this check is
        // what keeps them from running after it is destroyed.
        if (self) then(ok);
    });
}

void OpenBoxUIControl::OnClose(std::function<void()> callback, eCloseType type) {
    lastCloseType_ = type;
    if (routine_) StopCoroutine(routine_);
    // Cleared once played, so a second close does not start the old music again.
    if (!OldBGM.empty()) {
        SoundControl::PlayBGM(OldBGM);
        OldBGM.clear();
    }
    // Runs ahead of the confirm request, so the caller's close action does not wait for the
    // store's answer and cannot depend on it.
    if (CloseCallback) CloseCallback();
    if (!IsCallByStoreUI) {
        gameObject().SetActive(false);
        if (callback) callback();
        return;
    }
    switch (type) {
    case eCloseType::OK:
        ShowTopBar(false);
        ConfirmThen([this, callback](bool ok) {
            AccountManager* model = Model();
            StoreManager* store = model ? model->StoreManager.get() : nullptr;
            // With a failed confirm, no store or no new roles there is nothing to present, and the
            // panel closes directly.
            if (!ok || !store || store->theNeedShowRole.empty()) {
                ClosePanel(callback);
                return;
            }
            // Stored in routine_ like the main show, so another OnClose during the presentation
            // stops it. The callback goes along and runs when the last role is done.
            routine_ = StartCoroutine(CoPresentRoles(callback));
        });
        return;
    case eCloseType::SummonAgain:
        ConfirmThen([this, callback](bool) { ClosePanel(callback); });
        return;
    case eCloseType::ReSummon:
        ClosePanel(callback);
        return;
    }
}

eng::Routine OpenBoxUIControl::CoPresentRoles(std::function<void()> action) {
    phase_ = ePhase::Presenting;
    SetShown(ResultPanel, false);
    AccountManager* model = Model();
    StoreManager* store = model ? model->StoreManager.get() : nullptr;
    // A copy, because the loop spans many frames and the store's own list could change in between.
    const ItemList roles = store ? store->theNeedShowRole : ItemList{};
    for (const auto& role : roles) {
        ClickNext = false;
        PresentedRoles.push_back(role);
        PresentationObject = eng::Ref<eng::GameObject>(MakeFrom(theGetNewRoleShow, false));
        eng::Ref<GetNewRoleShow> presentation(PresentationObject ? PresentationObject->GetComponent<GetNewRoleShow>()
                                                                 : nullptr);
        if (presentation) presentation->SetItemData(role);
        const double start = eng::Time::time();
        // Without a presentation the turn waits for a tap or the longest time.
        while (eng::Time::time() - start < NewRoleShowImageTime && !ClickNext &&
               (!presentation || presentation->PlaySound))
            co_yield eng::WaitEndOfFrame{};
        // Stopped before the next role appears, so that a line cut off by a tap does not run on
        // into the next presentation.
        SoundControl::StopDialogSound();
        if (eng::GameObject* shown = PresentationObject.Get()) eng::Destroy(*shown);
        PresentationObject = {};
    }
    // Emptied only after the last role has had its turn; otherwise the next OK would present the
    // same roles again.
    if (store) store->theNeedShowRole.clear();
    ClosePanel(action);
}

void OpenBoxUIControl::ClosePanel(std::function<void()> action) {
    phase_ = ePhase::Idle;
    DropShown();
    if (NewStoreUIControl* screen = SummonScreen()) screen->gameObject().SetActive(true);
    gameObject().SetActive(false);
    ShowTopBar(true);
    // A purchase whose answer said the rating prompt is due asks for it once the show is closed.
    if (StoreControl::ShowComment) {
        // Reset before the prompt opens, so one request from a purchase leads to one prompt.
        StoreControl::ShowComment = false;
        CommentUIControl::ShowPanel(nullptr);
    }
    // Must come last: the action may buy or draw again and open a new show, which the steps above
    // would otherwise hide.
    if (action) action();
}

void OpenBoxUIControl::HidePanel() {
    if (!gameObject().activeInHierarchy()) return;
    // ClickSkip alone tells the first press from the next one, whatever phase the show is in; the
    // skip button sets the same flag, so a back press after it confirms.
    if (ClickSkip) {
        OnClose([] {}, eCloseType::OK);
        return;
    }
    ClickSkip = true;
}

void OpenBoxUIControl::OnComfirm() {
    OnClose([] {}, eCloseType::OK);
}

void OpenBoxUIControl::OnBuyAgain() {
    // The buttons go before the confirm is sent, so a second press cannot start another purchase
    // while the answer is pending.
    SetShown(BuyAgainButton, false);
    SetShown(ReSummonButton, false);
    // Copied because the purchase starts only after the show has closed, and should not depend on
    // what the panel holds by then.
    const std::string storeId = StoreID;
    const bool byStore = IsCallByStoreUI;
    OnClose(
        [storeId, byStore] {
            if (StoreControl* rules = StoreControl::Instance()) rules->BuyBoxItem(storeId, byStore);
        },
        eCloseType::SummonAgain);
}

void OpenBoxUIControl::OnReSummon() {
    SetShown(BuyAgainButton, false);
    SetShown(ReSummonButton, false);
    AccountManager* model = Model();
    StoreManager* store = model ? model->StoreManager.get() : nullptr;
    // Ownership and membership are checked again at the press, as either may have changed since
    // RefreshButtons ran. When one fails, the box opens and its answer is not looked at: closing
    // it confirms the results in hand.
    if (!store || OwnedCount(ItemStaticData::ReSummonItemID) <= 0 || !IsBattlePassMember()) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_battlepass"),
                                       LocalizationText::Get("UI_battlepass_Noitem"),
                                       [self = Self()](MessageBoxControl::eMessageBoxResult) {
                                           if (OpenBoxUIControl* show = self.Get())
                                               show->OnClose([] {}, eCloseType::OK);
                                       });
        return;
    }
    const std::string storeId = StoreID;
    OnClose(
        [store, storeId, model] {
            // The request is sent from the close action, so the show is already hidden when the
            // answer comes. The callback therefore captures the product ID and model, not the
            // show.
            store->ReSummon(storeId, [storeId, model](bool ok, const ItemList& items, const ItemList& fragments) {
                // A failed re-summon leaves the summon screen as it is.
                if (!ok) return;
                const auto row = NewStoreStaticData::GetStaticData(storeId);
                const auto record =
                    model && model->AccountData ? model->AccountData->GetStoreProduct(storeId) : nullptr;
                // Worked out anew from the account after the draw, since the draw may have changed
                // the counts. A FreeCumulative of 1 makes free true, and the new show then hides
                // buy-again.
                const bool free = record && record->FreeCumulative() > 0;
                const bool ticket = row && !row->FreeExchangeItemID.empty() && model && model->ItemManager &&
                                    model->ItemManager->GetItemCount(row->FreeExchangeItemID) > 0;
                // Passing true for the store flag makes the new show's OK go through the confirm
                // path in OnClose.
                ShowPanel(LocalizationText::Get("UI_BuyItemResult"), free, ticket, storeId, items, fragments, true,
                          nullptr);
            });
        },
        eCloseType::ReSummon);
}

void OpenBoxUIControl::CloseShownAsConfirmed() {
    CanvasControl* canvas = CanvasControl::Instance();
    // A panel that exists but is not on show is left alone, so results already closed are not
    // confirmed a second time.
    if (!canvas || !canvas->IsPanelShow(Name)) return;
    if (auto* show = dynamic_cast<OpenBoxUIControl*>(canvas->FindPanel(Name))) show->OnClose([] {}, eCloseType::OK);
}

void OpenBoxUIControl::Register() {
    eng::ComponentRegistry::Instance().Register<OpenBoxUIControl>();
}

// The times, music and icon template are named here one by one, so a new setting of that kind has
// to be added by hand; the object references come in through the field list in the header. The
// state of a running show is not recorded.
ENG_RECORD_DEFINE(OpenBoxUIControl, ENG_FIELD(BGM), ENG_FIELD(UI_StoreShowTime), ENG_FIELD(FairyDelayShow),
                  ENG_FIELD(GetItemShowTime), ENG_FIELD(GetFairyItemShowTime), ENG_FIELD(ShowPetImageTime),
                  ENG_FIELD(NewRoleShowImageTime), ENG_FIELD(ItemPrefab),
                  ENG_LISTED_FIELDS(GC_OPEN_BOX_UI_CONTROL_FIELDS))

} // namespace Game
