#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AccountManager;
class ItemData;
class ItemIconControl;

// The summon result show on the main canvas. It runs in phases: the intro (ended by a tap, a skip or its time),
// the reveal of each result in rising rarity (each held for its time or until a tap; a skip ends the reveal), the
// result panel (its OK button a second later), and after a confirm the presentation of the new roles. While it
// runs the summon screen and the lobby's top bar are hidden. A ten-summon's results are applied only when the
// player confirms them (OK, or buy again); a re-summon throws them away.
class OpenBoxUIControl final : public Panel<OpenBoxUIControl> {
public:
    static constexpr const char* Name = "UI/Store/OpenBoxUIControl";
    enum class eCloseType { OK = 0, ReSummon = 1, SummonAgain = 2 };
    enum class ePhase { Idle, Intro, Reveal, Result, Presenting };
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

#define GC_OPEN_BOX_UI_CONTROL_FIELDS(F)                                                                               \
    F(eng::Ref<eng::GameObject>, ResultPanel, OkButton, SkipButton, BuyAgainButton, ReSummonButton, ItemParent)        \
    F(eng::Ref<eng::GameObject>, UI_StoreShow, UI_StoreShow_End, UI_StoreShow_GetFairy, UI_StoreShow_Get,              \
      FX_Fairy_Show, theGetNewRoleShow)                                                                                \
    F(eng::Ref<eng::ui::Text>, ReSummonButtonText)                                                                     \
    F(eng::Ref<eng::ui::Button>, Tap)
    ENG_DECLARE_FIELDS(GC_OPEN_BOX_UI_CONTROL_FIELDS)

    // The animator parameters the intro and reveal animations read, and the reveal's last state.
    std::string AnimatorKeyTen = "Num-In_10";
    std::string AnimatorKeyOne = "Num-In_1";
    std::string AnimatorKeySign = "Sign";
    std::string AnimatorKeyRare = "Rare";
    std::string GetAnimatorKeyGreen = "In_Green";
    std::string GetAnimatorKeyBlue = "In_Blue";
    std::string GetAnimatorKeyPurple = "In_Purple";
    std::string GetAnimatorKeyYellow = "In_Yellow";
    std::string GetAnimatorKeyRed = "In_Red";
    std::string GetAnimatorKeySkip = "Skip";
    std::string GetAnimatorKeyOut = "Out";
    static constexpr const char* EndState = "End";

    // Seconds: the longest intro, the pet flash's delay, the hold of a plain item, the longest reveal animation of
    // a role or pet (and wait for its picture), the hold of its picture, and the longest presentation of one new
    // role.
    float UI_StoreShowTime = 9;
    float FairyDelayShow = 4.5f;
    float GetItemShowTime = 5;
    float GetFairyItemShowTime = 1.5f;
    float ShowPetImageTime = 5;
    float NewRoleShowImageTime = 60;

    // The show's music (empty: none), and the music it replaced, played again when the show closes.
    std::string BGM;
    std::string OldBGM;

    // What the show was opened with.
    std::string TitleText;
    bool IsFree = false;
    bool IsTicket = false;
    std::string StoreID;
    ItemList Items;
    ItemList Fragments;
    bool IsCallByStoreUI = false;
    std::function<void()> CloseCallback;
    // The account model the show reads; none: the client object's.
    AccountManager* AccountModel = nullptr;

    // The result icons: the template, those in use (in icon order) and those kept for reuse.
    std::string ItemPrefab = "UI/Item/ItemIconControl";
    std::vector<eng::Ref<ItemIconControl>> IconList;
    std::vector<eng::Ref<ItemIconControl>> CacheList;

    // The inputs of the running show: a tap, and a skip (the skip button or the first back press).
    bool ClickNext = false;
    bool ClickSkip = false;

    // The intro's parameters: whether any result is rare (colour above 3) and how many are.
    bool IntroSign = false;
    int IntroRare = 0;
    // The results in reveal order, how many have been revealed, whether the pet flash showed, and the roles
    // presented after the last confirm.
    ItemList RevealList;
    int RevealedCount = 0;
    bool PetFlashShown = false;
    ItemList PresentedRoles;

    // The animation objects on show now (null when none): the intro, the pet flash, the result's reveal and its
    // picture, and the new role's presentation.
    eng::Ref<eng::GameObject> IntroObject, FairyObject, RevealObject, PictureObject, PresentationObject;

    ePhase Phase() const {
        return phase_;
    }
    eCloseType LastCloseType() const {
        return lastCloseType_;
    }

    // Rising colour, equal colours by rising fight value (stable otherwise).
    static ItemList RevealOrder(ItemList inItems);
    // Results of a colour above 3.
    static int RareCount(const ItemList& inItems);
    // The results as the icons list them: the server's order, point currencies first.
    static ItemList IconOrder(const ItemList& inItems);

    // Opens the show on the main canvas with a purchase's results; none: an error logged and the close action run.
    static void ShowPanel(const std::string& inTitle, bool inFree, bool inTicket, const std::string& inStoreID,
                          ItemList inItems, ItemList inFragments, bool inCallByStoreUI,
                          std::function<void()> inCloseCallback);

    // Makes one icon per result under ItemParent in icon order, each with its rarity frame and the item info on
    // a click, reusing the icons of the last show.
    void CreateItem(const ItemList& inItems);
    // Closes the show. Not from a store cell: closes at once. OK confirms (a ten-summon's confirm request) and
    // presents the new roles; SummonAgain confirms and keeps the new roles for a later OK; ReSummon sends nothing.
    // A failed confirm presents nothing (logged). The summon screen and the top bar come back either way.
    void OnClose(std::function<void()> callback, eCloseType type);
    // Shows the summon screen, hides the show and shows the top bar, then runs the action.
    void ClosePanel(std::function<void()> action);
    // The back key: the first press skips to the results, a press after that confirms.
    void HidePanel();
    void OnPanelClick() {
        ClickNext = true;
    }
    void OnSkip() {
        ClickSkip = true;
    }
    void OnComfirm();
    // Confirms and buys the same product again.
    void OnBuyAgain();
    // With a re-summon ticket and battle-pass membership: throws the results away and draws again; otherwise the
    // box that says so, then the results are confirmed.
    void OnReSummon();
    // Closes the show as confirmed when it is open on the main canvas.
    static void CloseShownAsConfirmed();
    // Registers the show's component type.
    static void Register();

protected:
    void OnAwake() override;

private:
    AccountManager* Model() const;
    bool IsBattlePassMember() const;
    int OwnedCount(const char* inItemID) const;
    void Show();
    void RefreshButtons();
    void SendGuildLines();
    void MarkFragments();
    eng::Routine CoShow();
    eng::Routine CoReveal();
    eng::Routine CoPresentRoles(std::function<void()> action);
    // A clone of a template child made active under the show: its first child, or else just under the tap area
    // (over the animations made before it); null without the template.
    eng::GameObject* MakeFrom(const eng::Ref<eng::GameObject>& inTemplate, bool inFirst);
    void DropShown();
    void ConfirmThen(std::function<void(bool ok)> then);

    eCloseType lastCloseType_ = eCloseType::OK;
    ePhase phase_ = ePhase::Idle;
    eng::RoutineHandle routine_;
};
ENG_RECORD_DECLARE(OpenBoxUIControl)
ENG_REGISTER_COMPONENT(OpenBoxUIControl)

} // namespace Game
