/*
 * Builds friend rows and reward rows by hand, as bare controls under a canvas, and checks them
 * against two tables. The fixture holds the account and friend managers and makes the rows. One
 * test switches a single row through its layouts and compares which buttons are visible. The other
 * writes a friend code, an invite count and received steps into the held friend data, hands a new
 * row a reward step, and then compares its texts, its cover and whether a click reaches the
 * callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "social/FriendManager.h"
#include "social/data/GFInviteRewardStaticData.h"
#include "social/data/GameFriendData.h"
#include "social/ui/GFInviteRewardObject.h"
#include "social/ui/GameFriendObject.h"
#include "support/client/SocialScreenTest.h"

namespace {

using Game::GameFriendObject;
using Layout = GameFriendObject::ELayout;

// The friends screen's rows on their own: a friend row's button layouts and the friend-code reward row's states
// over a held friend list.
class FriendRowsTest : public gc_test::SocialScreenTest {
protected:
    // The reward test writes through GameFriendData without checking it, so the object has to
    // exist before a test body runs.
    FriendRowsTest() { friends.GameFriendData = std::make_shared<Game::NetGameFriendData>(); }

    // A control under the parent, with its component.
    template <class C> C* Control(const char* name, eng::GameObject* parent) {
        return eng::ui::CreateUIObject(name, parent)->AddComponent<C>();
    }
    // Nothing here assigns DeleteButton and the other references the tests read, so the component
    // has to fill them from the children by name. The children are therefore made before the
    // component is added.
    GameFriendObject& FriendRow() {
        eng::GameObject* row = eng::ui::CreateUIObject("Row", canvasObject);
        for (const char* button :
             {"DeleteButton", "RejectButton", "AgreeButton", "GiftButton", "RemoveButton", "AddButton"}) {
            Control<eng::ui::Button>(button, row);
            // The caption is a sibling of the button, not its child: GiftButton gets
            // GiftButtonText. Hiding the button alone would leave the caption visible, so a layout
            // has to switch both.
            Control<eng::ui::Text>((std::string(button) + "Text").c_str(), row);
        }
        eng::ui::CreateUIObject("GiftHide", row);
        return *row->AddComponent<GameFriendObject>();
    }
    Game::GFInviteRewardObject& RewardRow() {
        eng::GameObject* row = eng::ui::CreateUIObject("RewardRow", canvasObject);
        Control<eng::ui::Text>("Title", row);
        Control<eng::ui::Text>("Reward", row);
        Control<eng::ui::Text>("ButtonText", row);
        Control<eng::ui::Button>("Button", row);
        eng::ui::CreateUIObject("Hide", row);
        return *row->AddComponent<Game::GFInviteRewardObject>();
    }
    static bool Shown(const eng::Ref<eng::ui::Button>& button) { return button->gameObject().activeSelf(); }

    // The manager takes the account in its initializer, so the account is declared first: members
    // are built in this order and destroyed in reverse.
    Game::AccountManager account;
    Game::FriendManager friends{account};
};

struct LayoutCase {
    Layout layout;
    bool del, reject, agree, gift, remove, add;
};

TEST_F(FriendRowsTest, EachLayoutShowsItsButtonsWithTheirCaptions) {
    const LayoutCase table[] = {
        {Layout::FriendList, true, false, false, true, false, false},
        {Layout::AskList, false, true, true, false, false, false},
        {Layout::BlackList, false, false, false, false, true, false},
        {Layout::AddFriendList, false, false, false, false, false, true},
    };
    // One row goes through all layouts in turn, so a button left on by the layout before fails the
    // next case: after FriendList, AskList has to turn delete and gift off.
    GameFriendObject& row = FriendRow();
    for (const LayoutCase& c : table) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        row.SetLayout(c.layout);
        EXPECT_EQ(Shown(row.DeleteButton), c.del);
        EXPECT_EQ(Shown(row.RejectButton), c.reject);
        EXPECT_EQ(Shown(row.AgreeButton), c.agree);
        EXPECT_EQ(Shown(row.GiftButton), c.gift);
        EXPECT_EQ(Shown(row.RemoveButton), c.remove);
        EXPECT_EQ(Shown(row.AddButton), c.add);
        EXPECT_EQ(row.GiftButtonText->gameObject().activeSelf(), c.gift) << "the caption goes with its button";
    }
    // Without an entry the buttons pass nothing and the gift cover stays off.
    int calls = 0;
    row.onSendGift = [&](const std::string&) { ++calls; };
    row.SetLayout(Layout::FriendList);
    row.OnSendGift();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(row.GiftHide->activeSelf());
}

struct RewardCase {
    const char* name;
    int count;
    std::string enteredCode;
    int invited;
    std::vector<int> received;
    const char* caption;
    bool cover;
    bool passes;
};

TEST_F(FriendRowsTest, TheRewardRowShowsItsStepsStateAndPassesOnlyAReachedStep) {
    // A count of 0 marks the code reward, which looks at the entered code and not at the 9
    // invites, and passes no click in either state. For count 3, 2 invites leave the cover on and
    // 3 take it off. A received step still passes its click on.
    const RewardCase table[] = {
        {"code reward, no code entered", 0, "", 9, {}, "UI_Friend_Get", true, false},
        {"code reward, a code entered", 0, "C1", 9, {}, "UI_Friend_Geted", false, false},
        {"out of reach", 3, "", 2, {}, "UI_Friend_Get", true, false},
        {"just reached", 3, "", 3, {}, "UI_Friend_Get", false, true},
        {"received", 3, "", 5, {3}, "UI_Friend_Geted", false, true},
    };
    for (const RewardCase& c : table) {
        SCOPED_TRACE(c.name);
        auto& held = *friends.GameFriendData;
        held.FriendCode = c.enteredCode;
        held.InviteCount = c.invited;
        held.InviteRewards = c.received;
        auto step = std::make_shared<Game::GFInviteRewardStaticData>();
        step->InviteCount = c.count;
        step->ItemID = "100";
        step->ItemCount = 20;
        Game::GFInviteRewardObject& row = RewardRow();
        int passed = 0;
        row.onClick = [&](std::shared_ptr<Game::GFInviteRewardStaticData>) { ++passed; };
        row.SetStaticData(step);
        EXPECT_EQ(row.Title->text, c.count == 0
                                       ? Game::LocalizationText::Get("UI_Friend_FindPlaceholder")
                                       : Game::LocalizationText::GetFormat("UI_Friend_GFRewardTitle", c.count));
        EXPECT_EQ(row.ButtonText->text, Game::LocalizationText::Get(c.caption));
        EXPECT_EQ(row.Hide->activeSelf(), c.cover);
        EXPECT_TRUE(row.Reward->text.ends_with("X20"));
        row.OnClick();
        EXPECT_EQ(passed, c.passes ? 1 : 0);
    }
}

} // namespace
