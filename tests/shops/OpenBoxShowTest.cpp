/*
 * Drives the show that follows a summon through its phases: intro, reveal of the results, result
 * panel and, after OK, the presentation of new roles. Pure ordering rules are tested without a
 * screen; the other fixtures build on each other, from a bare show made of named parts to the
 * shipped template and to a ten-summon really bought on the test server. Open starts a show,
 * Advance moves game time and taps or button calls move the phase on. Requests recorded on the way
 * tell whether a draw was confirmed, drawn again or bought again, so each fixture forgets its own
 * set-up traffic first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIObjects.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/SoundControl.h"
#include "quests/QuestManager.h"
#include "roles/data/RoleDateStaticData.h"
#include "shops/StoreControl.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreProducts.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/NewStoreSummonSpecialData.h"
#include "shops/data/NewStoreSummonSpecialLoopAndOnlySetting.h"
#include "shops/ui/ChangeItemIcon.h"
#include "shops/ui/ChangePetPic.h"
#include "shops/ui/CommentUIControl.h"
#include "shops/ui/GetNewRoleShow.h"
#include "shops/ui/NewStoreUIControl.h"
#include "shops/ui/OpenBoxUIControl.h"
#include "shops/ui/SummonItmQuality.h"
#include "social/ChatManager.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ScreenTest.h"

namespace open_box_show {

using Game::OpenBoxUIControl;
using Game::StoreManager;
using ItemList = OpenBoxUIControl::ItemList;
using CloseType = OpenBoxUIControl::eCloseType;
using Phase = OpenBoxUIControl::ePhase;

// The number keeps items with the same static id apart: Line("C1", 1) has _id "uC1_1", which lets
// a test see whether equal items kept their order.
std::shared_ptr<Game::ItemData> Line(const std::string& id, int n = 0) {
    auto item = std::make_shared<Game::ItemData>();
    item->_id = "u" + id + "_" + std::to_string(n);
    item->_StaticID = id;
    return item;
}

// Items of each colour (C1 ... C5), a pet, a role of colour 4 and a point currency.
constexpr const char* kItems = "ID,TYPE,NAME,Color,Value\nC1,25,I1,1,\nC2,25,I2,2,\nC3,25,I3,3,\nC4,25,I4,4,\n"
                               "C5,25,I5,5,\nPET,4,P,3,P1\nROLE,17,R,4,1001\nDKP,0,D,1,\n29,22,RS,1,\n65,22,T,1,\n"
                               "6101,18,F,3,1001\nDROP_SUMMON_1,16,DS,3,\n";

class RevealOrderTest : public gc_test::ClientTest {
protected:
    RevealOrderTest() { Game::ItemStaticData::InitStaticData(kItems, true); }
    static std::vector<std::string> Ids(const ItemList& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item->_id);
        return ids;
    }
};

TEST_F(RevealOrderTest, ResultsAreRevealedInRisingColourAndTheIconsKeepTheServersOrderPointsFirst) {
    ItemList results;
    int n = 0;
    // Numbering follows the input, so the items of colour 1 are numbers 1, 6, 7 and 9; a stable
    // sort must put "uC1_1" first.
    for (int colour : {5, 1, 3, 4, 3, 2, 1, 1, 2, 1})
        results.push_back(Line("C" + std::to_string(colour), n++));
    std::vector<int> colours;
    for (const auto& item : OpenBoxUIControl::RevealOrder(results))
        colours.push_back(item->GetQuality());
    EXPECT_EQ(colours, (std::vector<int>{1, 1, 1, 1, 2, 2, 3, 3, 4, 5}));
    EXPECT_EQ(Ids(OpenBoxUIControl::RevealOrder(results))[0], "uC1_1") << "equal colours keep their order";
    // Colours 4 and 5 count as rare, and the list holds one of each.
    EXPECT_EQ(OpenBoxUIControl::RareCount(results), 2);
    // DKP has TYPE 0 and moves to the front. C3 stays before C1 although its colour is higher, so
    // icons are not sorted by colour as the reveal is.
    const ItemList icons = OpenBoxUIControl::IconOrder({Line("C3", 0), Line("DKP", 1), Line("C1", 2)});
    EXPECT_EQ(Ids(icons), (std::vector<std::string>{"uDKP_1", "uC3_0", "uC1_2"}));
}

// The show opened from a store cell over the logged-in account, on the manual clock.
class OpenBoxShowTest : public gc_test::ScreenTestOn<gc_test::RequestsServerTest> {
protected:
    // The base set-up has to come first, because the account and the canvas used below must exist.
    // The small tables are loaded after it so that they are the ones in force during the test.
    void SetUp() override {
        RequestsServerTest::SetUp();
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::NewStoreStaticData::InitStaticData("ID,Type,NameKey,ItemIDs,Count,PriceItemID,Price,Value\n"
                                                 "ONE,4,N,DROP_SUMMON_1,1,1,100,1\nTEN,4,N,DROP_SUMMON_1,1,1,900,10\n"
                                                 "TKT,4,N,DROP_SUMMON_1,1,1,100,1\n",
                                                 true);
        auto* showObject = eng::ui::CreateUIObject("OpenBox", canvasObject);
        // The parts are created before the component is added, and nothing here assigns them to
        // its fields; they are matched by these names, so renaming one leaves its field empty.
        for (const char* name :
             {"ResultPanel", "OkButton", "SkipButton", "BuyAgainButton", "ReSummonButton", "ItemParent"})
            eng::ui::CreateUIObject(name, showObject);
        show = showObject->AddComponent<OpenBoxUIControl>();
        show->AccountModel = account.get();
        showObject->SetActive(false);
        // ShowPanel is static and takes no instance. Registering the show under its Name is what
        // lets that call reach this object.
        mainCanvas->AddPanel(OpenBoxUIControl::Name, show);
        auto* screenObject = eng::ui::CreateUIObject("Summon", canvasObject);
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<Game::NewStoreUIControl>();
        mainCanvas->AddPanel(Game::NewStoreUIControl::Name, screen);
        // Drops the requests made during set-up, so that SentTo reports what the test itself
        // causes.
        ForgetSent();
    }
    // The static tables are shared by the whole process, so the demo tables are put back for the
    // tests that follow.
    void TearDown() override { gc_test::LoadDemoTables(); }

    // The third and later arguments stay fixed except for the store id and the items. A failed
    // ASSERT in here leaves just this helper, not the calling test.
    void Open(const std::string& storeId, ItemList items) {
        OpenBoxUIControl::ShowPanel("T", false, false, storeId, std::move(items), {}, true, nullptr);
        ASSERT_TRUE(StepUntil([&] { return show->gameObject().activeSelf(); }));
    }
    // Game time moves at most a third of a second a frame: quarter-second frames.
    void Advance(float seconds) { engine->Step(0.25f, static_cast<int>(seconds / 0.25f + 0.5f)); }
    // Looks at the object's own flag and ignores hidden parents; an empty reference counts as not
    // shown.
    bool Shown(const eng::Ref<eng::GameObject>& object) const { return object && object->activeSelf(); }

    OpenBoxUIControl* show = nullptr;
    Game::NewStoreUIControl* screen = nullptr;
};

TEST_F(OpenBoxShowTest, ATapEndsTheIntroAndEachResultIsHeldUntilATap) {
    Open("ONE", {Line("C1"), Line("C4")});
    EXPECT_EQ(show->Phase(), Phase::Intro);
    EXPECT_TRUE(show->IntroSign);
    // C4 is the single rare result here, as C1 lies below colour 4.
    EXPECT_EQ(show->IntroRare, 1);
    Advance(2);
    EXPECT_EQ(show->Phase(), Phase::Intro);
    show->OnPanelClick();
    Step(2);
    EXPECT_EQ(show->Phase(), Phase::Reveal);
    // The count includes the result now on screen: 1 as soon as the first is shown, 2 after the
    // next tap.
    EXPECT_EQ(show->RevealedCount, 1);
    show->OnPanelClick();
    Step(2);
    EXPECT_EQ(show->RevealedCount, 2);
    // The second result gets no tap. Its five-second hold runs out within these 5.5 s and the
    // result panel follows by itself.
    Advance(5.5f);
    Step();
    EXPECT_EQ(show->Phase(), Phase::Result);
    EXPECT_TRUE(Shown(show->ResultPanel));
}

TEST_F(OpenBoxShowTest, TheFirstBackPressShowsTheResultsWithOkASecondLaterAndTheSecondConfirms) {
    Open("ONE", {Line("C1"), Line("C2")});
    // HidePanel is what a back press calls. During the intro it jumps to the results, and called
    // again once OK is up it acts as that button.
    show->HidePanel();
    Step(2);
    EXPECT_EQ(show->Phase(), Phase::Result);
    EXPECT_EQ(show->RevealedCount, 0) << "the skip passes over the reveal";
    EXPECT_TRUE(Shown(show->ResultPanel));
    EXPECT_FALSE(Shown(show->OkButton));
    // The two advances add up to 0.5 s and 1.25 s, one on each side of the one-second delay before
    // OK appears.
    Advance(0.5f);
    EXPECT_FALSE(Shown(show->OkButton));
    Advance(0.75f);
    Step();
    EXPECT_TRUE(Shown(show->OkButton));
    show->HidePanel();
    ASSERT_TRUE(StepUntil([&] { return !show->gameObject().activeSelf(); }));
    EXPECT_EQ(show->LastCloseType(), CloseType::OK);
    // The summon screen was hidden in SetUp and is not opened by the test, so finding it active
    // proves that closing the show opened it.
    EXPECT_TRUE(screen->gameObject().activeSelf()) << "the summon screen comes back";
}

TEST_F(OpenBoxShowTest, APetFlashesFourAndAHalfSecondsIntoTheIntro) {
    Open("ONE", {Line("PET")});
    // The checks at 4.0 s and 4.75 s enclose the moment of 4.5 s. The extra step lets the show act
    // on the time reached.
    Advance(4.0f);
    EXPECT_FALSE(show->PetFlashShown);
    Advance(0.75f);
    Step();
    EXPECT_TRUE(show->PetFlashShown);
}

TEST_F(OpenBoxShowTest, ASingleSummonsConfirmSendsNothing) {
    Open("ONE", {Line("C1")});
    // ONE draws a single item, and its OK closes the show without a request; a ten-summon sends a
    // confirm at this point, as the tests further down show.
    show->OnComfirm();
    ASSERT_TRUE(StepUntil([&] { return !show->gameObject().activeSelf(); }));
    EXPECT_TRUE(SentTo(StoreManager::ConfirmSummonRoute).empty());
}

TEST_F(OpenBoxShowTest, ADueRatingPromptOpensOnceTheShowClosesAndOnlyOnce) {
    // The first round has a prompt due and the second has none. The flag is static, so it is set
    // anew each time, and it must read false after the close in both rounds.
    for (bool due : {true, false}) {
        Game::StoreControl::ShowComment = due;
        Open("ONE", {Line("C1")});
        show->OnComfirm();
        ASSERT_TRUE(StepUntil([&] { return !show->gameObject().activeSelf(); }));
        // The wait is long where a prompt is expected and short where its absence is the result.
        auto* prompt = OpenedPanel<Game::CommentUIControl>(false, due ? 100 : 5);
        EXPECT_EQ(prompt != nullptr, due);
        EXPECT_FALSE(Game::StoreControl::ShowComment);
        // Left open, the first round's prompt would be found by the second round, which expects
        // none.
        if (prompt) prompt->Hide();
    }
}

TEST_F(OpenBoxShowTest, EachRareRoleSendsOneGuildChatLine) {
    // The chat lines go to the guild channel, so the account is given a guild before the show
    // opens.
    account->AccountData->Info->Guild = "G1";
    Open("ONE", {Line("ROLE", 0), Line("C4", 1), Line("ROLE", 2)});
    // Three results of colour 4 give two lines, because C4 is an item and not a role. The wait
    // runs on real time, since the requests travel to a server that does not follow the manual
    // clock.
    ASSERT_TRUE(StepUntilReal([&] { return SentTo(Game::ChatManager::SendMsgRoute).size() == 2; }, 10));
    EXPECT_EQ(SentTo(Game::ChatManager::SendMsgRoute)[0].value("MsgType", ""),
              Game::ChatManager::ChannelName(Game::ChatManager::Channel::Guild));
}

TEST_F(OpenBoxShowTest, TheShippedTemplateHasEveryPart) {
    const auto source = eng::Resources::LoadTemplate(OpenBoxUIControl::Name);
    ASSERT_NE(source, nullptr);
    auto* shipped = eng::Instantiate(*source, canvasObject)->GetComponent<OpenBoxUIControl>();
    ASSERT_NE(shipped, nullptr);
    EXPECT_TRUE(shipped->ResultPanel && shipped->OkButton && shipped->SkipButton && shipped->BuyAgainButton &&
                shipped->ReSummonButton && shipped->ReSummonButtonText && shipped->Tap);
}

TEST_F(OpenBoxShowTest, TheIconsKeepTheServersOrderPointsFirstAndAreReusedByTheNextShow) {
    Open("ONE", {Line("C3", 0), Line("DKP", 1), Line("C1", 2), Line("C5", 3)});
    // Icon objects carry the static id of their item as their name, so the names reveal both
    // content and order.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& icon : show->IconList)
            out.push_back(icon->gameObject().name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"DKP", "C3", "C1", "C5"}));
    // Index 1 is C3, because the point currency was moved in front of it. The true argument also
    // finds a frame on an inactive child.
    auto* frame = show->IconList[1]->gameObject().GetComponentInChildren<Game::SummonItmQuality>(true);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ItemData()->StaticID(), "C3");
    // Hiding the object directly skips the confirm and leaves the four icons behind for the second
    // show to pick up.
    show->gameObject().SetActive(false);
    Open("ONE", {Line("C2", 4), Line("C4", 5)});
    EXPECT_EQ(names(), (std::vector<std::string>{"C2", "C4"}));
    // IconList now holds two entries while the parent still has four children: two are in use
    // again and two are spare.
    EXPECT_EQ(show->ItemParent->Children().size(), 4u) << "the earlier icons are kept for reuse";
}

TEST(SummonFrameTest, ColoursOneToFourHaveTheTablesFramesAndOthersNone) {
    // The number in the frame name falls as the colour rises: colour 1 has 4N, colour 4 has 1SSR.
    // Colour 5 does occur among the items above yet has no frame, so a caller must cope with an
    // empty path.
    EXPECT_EQ(Game::SummonItmQuality::FramePath(1), "Icon/Item/UI00_Icon_Rare_4N");
    EXPECT_EQ(Game::SummonItmQuality::FramePath(2), "Icon/Item/UI00_Icon_Rare_3R");
    EXPECT_EQ(Game::SummonItmQuality::FramePath(3), "Icon/Item/UI00_Icon_Rare_2SR");
    EXPECT_EQ(Game::SummonItmQuality::FramePath(4), "Icon/Item/UI00_Icon_Rare_1SSR");
    EXPECT_EQ(Game::SummonItmQuality::FramePath(5), "");
    EXPECT_EQ(Game::SummonItmQuality::FramePath(0), "");
}

// One row of the button rules: the first four values after the name set up the account and the
// product, the last is whether BuyAgain is expected to show.
struct ButtonCase {
    const char* name;
    bool free;
    bool holdTicket;
    int offers; // special offers of the product, which is once-only when there are any
    int bought; // its record's BuyCount; -1: no record
    bool buyAgain;
};
class OpenBoxButtonTest : public OpenBoxShowTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(OpenBoxButtonTest, BuyAgainFollowsTheFreeUseTheTicketAndTheOnceOnlyOffers) {
    const ButtonCase& c = GetParam();
    std::string id = "ONE";
    if (c.holdTicket) {
        // This replaces the whole store table with one product that takes item 65 as a free
        // exchange. With one such ticket in hand the next summon could be free, and the paid
        // BuyAgain button is expected to stay away.
        Game::NewStoreStaticData::InitStaticData("ID,Type,NameKey,ItemIDs,FreeExchangeItemID,Value\nTKT,4,N,D,65,1\n",
                                                 true);
        Give("65", 1);
        id = "TKT";
    }
    auto& data = *account->AccountData;
    if (!data.StoreProducts) data.StoreProducts = std::make_shared<Game::NewStoreProducts>();
    // Entering the id as Only makes the product once-only; its offers are then numbered from 1 by
    // BuyCount.
    if (c.offers > 0) data.StoreSpecialLoopAndOnlySetting->Only = id;
    for (int n = 1; n <= c.offers; ++n) {
        auto offer = std::make_shared<Game::NewStoreSummonSpecialData>();
        offer->StoreID = id;
        offer->BuyCount = n;
        data.StoreSummonSpecialList.push_back(offer);
    }
    // With -1 the account keeps no record of the product, which is a different state from a record
    // with a count of 0.
    if (c.bought >= 0) {
        auto record = std::make_shared<Game::NewStoreProduct>();
        record->StoreID = id;
        record->BuyCount = c.bought;
        data.UpdateStoreProduct(record);
    }
    // Open passes a fixed false for the second argument, so the show is opened directly here to
    // vary the free use.
    OpenBoxUIControl::ShowPanel("T", c.free, false, id, {Line("C1")}, {}, true, nullptr);
    ASSERT_TRUE(StepUntil([&] { return show->gameObject().activeSelf(); }));
    EXPECT_EQ(Shown(show->BuyAgainButton), c.buyAgain);
    EXPECT_FALSE(Shown(show->ReSummonButton)) << "a single summon has no re-summon";
}

// The once-only rows fit the rule bought + 1 < offers, a missing record counting as 0 and the 1
// standing for the draw on screen: 1 + 1 < 2 fails, 0 + 1 < 2 holds and 0 + 1 < 1 fails.
INSTANTIATE_TEST_SUITE_P(Rules, OpenBoxButtonTest,
                         ::testing::Values(ButtonCase{"Paid", false, false, 0, -1, true},
                                           ButtonCase{"FreeUse", true, false, 0, -1, false},
                                           ButtonCase{"TicketStillHeld", false, true, 0, -1, false},
                                           ButtonCase{"OnceOnlyLastOffer", false, false, 2, 1, false},
                                           ButtonCase{"OnceOnlyNoRecord", false, false, 2, -1, true},
                                           ButtonCase{"OnceOnlyOneOfferNoRecord", false, false, 1, -1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The shipped show in place of the bare one: its intro, reveal, picture and presentation templates.
class ShippedShowTest : public OpenBoxShowTest {
protected:
    // The bare show is still built by the base. The shipped one is then registered under the same
    // Name and show is pointed at it, so the inherited Open and Advance work on the shipped
    // object.
    void SetUp() override {
        OpenBoxShowTest::SetUp();
        const auto source = eng::Resources::LoadTemplate(OpenBoxUIControl::Name);
        ASSERT_NE(source, nullptr);
        eng::GameObject* object = eng::Instantiate(*source, canvasObject);
        show = object->GetComponent<OpenBoxUIControl>();
        ASSERT_NE(show, nullptr);
        show->AccountModel = account.get();
        object->SetActive(false);
        mainCanvas->AddPanel(OpenBoxUIControl::Name, show);
    }
    // An empty reference gives null, which lets a test read "no animator" as "this part is gone".
    // Animators on inactive children are found too.
    static eng::Animator* AnimatorOf(const eng::Ref<eng::GameObject>& object) {
        return object ? object->GetComponentInChildren<eng::Animator>(true) : nullptr;
    }
    // The colour the running reveal animation was told (0: none or several).
    int RevealColour() const {
        eng::Animator* reveal = AnimatorOf(show->RevealObject);
        if (!reveal) return 0;
        // One set key leaves its position, so In_Blue alone gives 2. A second set key turns the
        // value into -1, which stays -1 for any further key and is returned as 0.
        int colour = 0;
        int n = 0;
        for (const char* key : {"In_Green", "In_Blue", "In_Purple", "In_Yellow", "In_Red"}) {
            ++n;
            if (reveal->GetBool(key)) colour = colour ? -1 : n;
        }
        return colour < 0 ? 0 : colour;
    }
    // Also false when there is no animator, so a true result proves that a reveal object exists
    // and has reached its end state.
    bool RevealAtEnd() const {
        eng::Animator* reveal = AnimatorOf(show->RevealObject);
        return reveal && reveal->GetCurrentAnimatorStateInfo(0).IsName(OpenBoxUIControl::EndState);
    }
};

TEST_F(ShippedShowTest, TheIntroIsToldTheDrawAndItsRareResultsAndEachRevealItsColourInRisingOrder) {
    ItemList results;
    int n = 0;
    for (int colour : {5, 1, 3, 4, 3, 2, 1, 1, 2, 1})
        results.push_back(Line("C" + std::to_string(colour), n++));
    Open("TEN", results);
    eng::Animator* intro = AnimatorOf(show->IntroObject);
    ASSERT_NE(intro, nullptr);
    // TEN is the row with Value 10, and the intro picks its ten-draw variant; the Rare number 2
    // counts the results of colour 4 and 5.
    EXPECT_TRUE(intro->GetBool("Num-In_10"));
    EXPECT_FALSE(intro->GetBool("Num-In_1"));
    EXPECT_TRUE(intro->GetBool("Sign"));
    EXPECT_EQ(intro->GetInteger("Rare"), 2);
    show->OnPanelClick();
    Step(2);
    ASSERT_EQ(show->Phase(), Phase::Reveal);
    EXPECT_EQ(AnimatorOf(show->IntroObject), nullptr) << "the intro gave way to the outro";
    std::vector<int> colours;
    // The bound of 12 lies above the ten results, so taps that stopped working would end in a
    // failed comparison and not in an endless loop.
    while (show->Phase() == Phase::Reveal && colours.size() < 12) {
        colours.push_back(RevealColour());
        auto* card = show->RevealObject ? show->RevealObject->GetComponent<Game::ChangeItemIcon>() : nullptr;
        ASSERT_NE(card, nullptr);
        // The colour was pushed just before, so size minus one is the index of the card on screen.
        // The pointers are compared, which means the card must hold the very item of the list.
        EXPECT_EQ(card->ItemData(), show->RevealList[colours.size() - 1]);
        // The first tap cuts the animation short, the second ends the hold.
        show->OnPanelClick();
        Step(2);
        EXPECT_TRUE(RevealAtEnd());
        show->OnPanelClick();
        Step(2);
    }
    EXPECT_EQ(colours, (std::vector<int>{1, 1, 1, 1, 2, 2, 3, 3, 4, 5}));
}

TEST_F(ShippedShowTest, APlainItemIsHeldItsTimeOnceItsRevealAnimationHasEnded) {
    Open("ONE", {Line("C1", 0), Line("C2", 1)});
    show->OnPanelClick();
    Step(2);
    ASSERT_EQ(show->RevealedCount, 1);
    EXPECT_FALSE(RevealAtEnd());
    // The animation ends somewhere within these 1.5 s, so its five-second hold ends between 5 and
    // 6.5 s after the reveal began. The checks at 5.0 s and 7.0 s lie outside that span and do not
    // depend on the exact length.
    Advance(1.5f);
    EXPECT_TRUE(RevealAtEnd());
    Advance(3.5f);
    EXPECT_EQ(show->RevealedCount, 1) << "held five seconds from the animation's end";
    Advance(2.0f);
    EXPECT_EQ(show->RevealedCount, 2);
}

TEST_F(ShippedShowTest, APetFlashShowsFromFourAndAHalfSecondsUntilTheIntroEnds) {
    Open("ONE", {Line("PET")});
    Advance(4.0f);
    // The reference is empty before the flash and again after the intro, so the object exists just
    // for that stretch.
    EXPECT_FALSE(show->FairyObject);
    Advance(0.75f);
    Step();
    ASSERT_TRUE(show->FairyObject);
    EXPECT_TRUE(show->FairyObject->activeInHierarchy());
    show->OnPanelClick();
    Step(2);
    EXPECT_FALSE(show->FairyObject);
}

TEST_F(ShippedShowTest, ARoleTurnsFromItsRevealIntoItsPictureWithinASecondAndAHalf) {
    Open("ONE", {Line("ROLE")});
    show->OnPanelClick();
    Step(2);
    ASSERT_EQ(show->Phase(), Phase::Reveal);
    EXPECT_FALSE(show->PictureObject);
    // The picture replaces the reveal 1.5 s after it starts, and 1.75 s is just past that.
    Advance(1.75f);
    ASSERT_TRUE(show->PictureObject);
    auto* picture = show->PictureObject->GetComponent<Game::ChangePetPic>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->ItemData(), show->RevealList[0]);
    EXPECT_FALSE(show->RevealObject->activeSelf()) << "the reveal animation hides under the picture";
    // The picture waits another second and a half, then is held five seconds.
    Advance(5.5f);
    // The picture is due to go 1.5 + 1.5 + 5 = 8 s after the reveal began. This check falls at
    // 7.25 s, the next one at 8.75 s.
    EXPECT_TRUE(show->PictureObject);
    Advance(1.5f);
    Step();
    EXPECT_EQ(show->Phase(), Phase::Result);
    EXPECT_FALSE(show->PictureObject);
}

TEST_F(ShippedShowTest, TheOksNewRolesEachStayForTheirVoicePhase) {
    // Row 1001 is the Value of the ROLE item, and voice_six is the clip made on the next line, so
    // both names must match.
    Game::RoleDateStaticData::InitStaticData("ID,RoleIntroduce,RoleIntroduceSound\n1001,Intro,voice_six\n", true);
    engine->System<eng::AudioSystem>().CreateClip("voice_six", 6);
    Game::SoundControl* sound = Game::SoundControl::Instance();
    ASSERT_TRUE(StepUntil([&] { return sound && sound->Ready; }, 120));
    Open("ONE", {Line("C1")});
    // The list is filled by hand because this draw holds no role. With a role waiting, OK leads to
    // the presentation before the show closes.
    account->StoreManager->theNeedShowRole = {Line("ROLE")};
    show->OnComfirm();
    ASSERT_TRUE(StepUntil([&] { return show->Phase() == Phase::Presenting; }));
    ASSERT_TRUE(show->PresentationObject);
    auto* presentation = show->PresentationObject->GetComponent<Game::GetNewRoleShow>();
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(presentation->Dialog->text, "Intro");
    // A six-second voice is shorter than the ten-second minimum, so the turn still runs at 9 s and
    // is over at 10.5 s.
    Advance(9.0f);
    EXPECT_EQ(show->Phase(), Phase::Presenting);
    Advance(1.5f);
    Step();
    EXPECT_TRUE(StepUntil([&] { return !show->gameObject().activeSelf(); })) << "ten seconds, not sixty";
}

// A ten-summon bought on the server, its show open; a StoreControl buys again.
class TenSummonShowTest : public OpenBoxShowTest {
protected:
    // The draw is bought for real, so the server holds a summon that can be confirmed or drawn
    // again. The StoreControl made first is given the same account, as it has to carry out the
    // purchase behind BuyAgain.
    void SetUp() override {
        OpenBoxShowTest::SetUp();
        auto* rulesObject = eng::ui::CreateUIObject("Rules");
        rules = rulesObject->AddComponent<Game::StoreControl>();
        rules->AccountModel = account.get();
        ItemList bought;
        bool called = false;
        Store().BuyItem("TEN", [&](bool ok, const ItemList& items, const ItemList&) {
            // A refused purchase leaves called false, and the wait below then fails the set-up.
            called = ok;
            bought = items;
        });
        ASSERT_TRUE(WaitFor([&] { return called; }));
        // Forgetting the first purchase lets a test count the purchase made by BuyAgain as exactly
        // one.
        ForgetSent();
        Open("TEN", bought);
    }
    StoreManager& Store() { return *account->StoreManager; }
    // Membership bought on the server and the purchase record asked again, so that the reply of the login's own
    // record query, whenever it lands, says the same.
    void Member() {
        bool bought = false;
        account->Request("BattlePassHandler.GM_BuyBattlePass", Json{{"AID", devserver::DevStore::KnownAccountID}},
                         [&](std::shared_ptr<Game::WWWError>, std::shared_ptr<Json>) { bought = true; });
        ASSERT_TRUE(WaitFor([&] { return bought; }));
        bool asked = false;
        account->QuestManager->QuerryBattlePassBuyRecord([&] { asked = true; });
        // Waits for the answer and for a record that grants membership. The record is checked for
        // null first, as there may be none yet.
        ASSERT_TRUE(WaitFor([&] {
            const auto& record = account->QuestManager->BattlePassBuyRecord;
            return asked && record && record->IsMemberEnable();
        }));
    }
    // Closing can depend on the server's answer to the confirm, so this waits on real time and not
    // on the manual clock.
    bool Closed() {
        return StepUntilReal([&] { return !show->gameObject().activeSelf(); }, 10);
    }

    Game::StoreControl* rules = nullptr;
};

TEST_F(TenSummonShowTest, AReSummonSendsNoConfirmAndDrawsAgain) {
    // Both re-summon tests hand out one item 29 and differ in the membership, so the refusal in
    // the second comes from the missing membership and not from the cost.
    Member();
    Give("29", 1);
    ForgetSent();
    show->OnReSummon();
    // The old show must not confirm: its draw is given up for the new one, which then opens with
    // ten items of its own.
    ASSERT_TRUE(StepUntilReal([&] { return !SentTo(StoreManager::ReSummonRoute).empty(); }, 10));
    EXPECT_TRUE(SentTo(StoreManager::ConfirmSummonRoute).empty());
    EXPECT_EQ(show->LastCloseType(), CloseType::ReSummon);
    ASSERT_TRUE(StepUntilReal([&] { return show->gameObject().activeSelf(); }, 10)) << "the new draw's show";
    EXPECT_EQ(show->Items.size(), 10u);
}

TEST_F(TenSummonShowTest, AReSummonWithoutMembershipSaysSoAndThenConfirms) {
    Give("29", 1);
    ForgetSent();
    show->OnReSummon();
    auto* box = engine->FindObjectOfType<Game::MessageBoxControl>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->CheckNOButton);
    EXPECT_FALSE(box->CheckNOButton->activeSelf()) << "an OK-only box";
    // Nothing is sent while the message is open. Its OK then takes the ordinary way out: one
    // confirm, no re-summon, and the show closes.
    EXPECT_TRUE(SentTo(StoreManager::ConfirmSummonRoute).empty());
    box->OnOKButtonClick();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(SentTo(StoreManager::ConfirmSummonRoute).size(), 1u);
    EXPECT_TRUE(SentTo(StoreManager::ReSummonRoute).empty());
}

TEST_F(TenSummonShowTest, BuyAgainConfirmsPresentsNothingAndTheRolesComeAfterTheNextOk) {
    const auto role = Line("ROLE");
    Store().theNeedShowRole = {role};
    show->OnBuyAgain();
    ASSERT_TRUE(StepUntilReal([&] { return SentTo(StoreManager::ConfirmSummonRoute).size() == 1; }, 10));
    // The draw is confirmed, but the waiting role is neither presented nor lost; it stays in the
    // manager's list while the next purchase runs.
    EXPECT_TRUE(show->PresentedRoles.empty());
    EXPECT_EQ(show->LastCloseType(), CloseType::SummonAgain);
    // The purchase made again opens the next show; its OK presents the roles kept.
    ASSERT_TRUE(StepUntilReal([&] { return SentTo(StoreManager::BuyItemRoute).size() == 1; }, 10));
    ASSERT_TRUE(StepUntilReal([&] { return show->gameObject().activeSelf() && show->Phase() == Phase::Intro; }, 10));
    ASSERT_FALSE(Store().theNeedShowRole.empty());
    show->OnComfirm();
    ASSERT_TRUE(StepUntilReal([&] { return show->Phase() == Phase::Presenting; }, 10));
    // The items are compared by pointer, so this is the role put in at the start, carried across
    // two shows.
    EXPECT_EQ(show->PresentedRoles, ItemList{role});
    // This tap ends the role's turn, after which the show closes and the manager's list must be
    // empty.
    show->OnPanelClick();
    ASSERT_TRUE(Closed());
    EXPECT_TRUE(Store().theNeedShowRole.empty());
}

TEST_F(TenSummonShowTest, AFailedConfirmPresentsNoRolesAndTheSummonScreenComesBack) {
    Store().theNeedShowRole = {Line("ROLE")};
    // The server holds nothing to confirm: the draw was confirmed already.
    ASSERT_TRUE(Await<bool>(
        [this](auto done) { Store().ConfirmSummon("TEN", [done](bool ok, const ItemList*) { done(ok); }); }));
    // Capturing starts after the first confirm, so the error found at the end belongs to the
    // confirm sent by the show.
    eng::log::Capture log;
    show->OnComfirm();
    ASSERT_TRUE(Closed());
    // The role was waiting in the list, yet a failed confirm skips the presentation and goes
    // straight back to the summon screen.
    EXPECT_TRUE(show->PresentedRoles.empty());
    EXPECT_TRUE(screen->gameObject().activeSelf());
    EXPECT_TRUE(log.HasError("confirm"));
}

} // namespace open_box_show
