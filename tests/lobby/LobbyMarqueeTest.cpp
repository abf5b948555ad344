/*
 * Checks the two scrolling texts of the lobby's main screen: the system marquee and the bottom
 * chat line. Tests put chat lines, system lines and scheduled server texts straight into the chat
 * manager, call ProcessMarqueeBar or ProcessMarqueeMessage by hand and read back the texts the
 * widgets hold. A system line becomes marquee text through SystemLineText, which looks up shop,
 * item and text tables that the fixture loads with a few rows. Those tables, the language and the
 * blacklist are static, so the fixture puts them back or empties them when a test ends. The last
 * test runs the same path in the full lobby with the development server's chat.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LobbyBarFixture.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "items/data/ItemStaticData.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/SettingsUIControl.h"
#include "shops/data/NewStoreStaticData.h"
#include "social/ChatManager.h"
#include "social/ui/widgets/MarqueeUIBottom.h"
#include "social/ui/widgets/MarqueeUIControl.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::ChatManager;
using Game::LobbyMainUIControl;

// The rune text has no space between {1} and "to" because the item name put in there brings its
// own trailing space.
constexpr const char* kMarqueeTexts = "KEY@VALUE\n"
                                      "UI_Chat_GetItemMsg@{0} got {1}:\n"
                                      "UI_Chat_RuneMaxMsg@{0} raised {1}to +{2}\n"
                                      "UI_Shop_Gift@Gift pack\n"
                                      "UI_Source_Boss@the boss\n"
                                      "Item_Sword@Sword\n"
                                      "Item_Rune@Rune\n";

// The sender's account id also tells the kind of line: GetItemSender and RuneMaxSender mark system
// lines, whose content is fields joined by "-", while other ids stand for players.
std::shared_ptr<Game::ChatData> ChatLine(std::string sender, std::string content, std::string name = "Ivy") {
    auto line = std::make_shared<Game::ChatData>();
    line->ChatMsg.SenderAccountID = std::move(sender);
    line->ChatMsg.SenderName = std::move(name);
    line->ChatMsg.Content = std::move(content);
    return line;
}

// A miniature lobby whose main screen carries the system marquee (under its own holder) and the bottom chat line,
// with a text table, a shop row and two item rows for the system lines.
class LobbyMarqueeTest : public lobby_test::LobbyBarTest {
protected:
    LobbyMarqueeTest() {
        // SHOP_GIFT leads through its NameKey to "Gift pack" in the text table, the two-step
        // lookup that the shop source cases depend on.
        Game::NewStoreStaticData::InitStaticData("ID,Type,NameKey\nSHOP_GIFT,3,UI_Shop_Gift\n", true);
        Game::ItemStaticData::InitStaticData("ID,NAME,Color\nSWORD,Item_Sword,2\nRUNE,Item_Rune,4\n", true);
        // EXPECT and not ASSERT, because ASSERT leaves with a return statement that a constructor
        // cannot hold.
        EXPECT_TRUE(Ready());
        MakeLobby();
        // After the start-up, which chooses the language.
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::KOR);
        Game::LocalizationText::InitStaticData(Game::Languages::KOR, kMarqueeTexts, true);
        screen = home->GetComponent<LobbyMainUIControl>();
        // The marquee gets a parent of its own because the settings switch is checked on this
        // holder, not on the bar inside it.
        holder = eng::ui::CreateUIObject("SystemMarquee", home);
        eng::GameObject* barObject = eng::ui::CreateUIObject("MarqueeUIControl_System", holder);
        MakeLineTemplate(barObject);
        screen->MarqueeUIControl_System.Reset(barObject->AddComponent<Game::MarqueeUIControl>());
        eng::GameObject* background = eng::ui::CreateUIObject("MsgBg", home);
        screen->animator.Reset(background->AddComponent<eng::Animator>());
        // Starts hidden, so a test can tell that showing a chat line switched it on.
        background->SetActive(false);
        eng::GameObject* bottomObject = eng::ui::CreateUIObject("MarqueeUIBottom", home);
        MakeLineTemplate(bottomObject);
        screen->MarqueeUIBottom.Reset(bottomObject->AddComponent<Game::MarqueeUIBottom>());
    }
    ~LobbyMarqueeTest() override {
        // Leaves a table with its header and no rows, so the texts of this fixture do not reach
        // later tests.
        Game::LocalizationText::InitStaticData(Game::Languages::KOR, "KEY@VALUE\n", true);
        Game::LocalizationText::SetCurrentLanguage(language);
        ChatManager::Blacklist().clear();
        Game::NewStoreStaticData::Clear();
    }
    static void MakeLineTemplate(eng::GameObject* parent) {
        eng::ui::CreateUIObject("MarqueeMessage", parent)->AddComponent<eng::ui::Text>()->fontSize = 20;
    }

    ChatManager& Chat() { return *control->AccountManager->ChatManager; }
    Game::MarqueeUIControl& Bar() { return *screen->MarqueeUIControl_System; }
    std::vector<std::string> BarTexts() {
        std::vector<std::string> texts;
        for (const auto& line : Bar().MarqueeMessages)
            if (line) texts.push_back(line->text);
        return texts;
    }
    std::vector<std::string> BottomTexts() {
        std::vector<std::string> texts;
        for (const auto& line : screen->MarqueeUIBottom->MarqueeMessages)
            if (line) texts.push_back(line->text);
        return texts;
    }
    // `count` system lines of item gains by players "P0", "P1", ...
    void SystemLines(int count) {
        // Numbering starts at P0 on every call while the lines are appended, so calls with 4 and
        // then 3 give P0 to P3 followed by P0 to P2.
        for (int i = 0; i < count; ++i)
            Chat().SystemDatas.push_back(
                ChatLine(ChatManager::GetItemSender, "P" + std::to_string(i) + "-UI_Source_Boss"));
    }
    // The player of the system line the last marquee step added ("" when it added none), the bar emptied after.
    std::string StepPlayer() {
        // Emptying the bar first gives each step room for a line and makes the last text the one
        // just added.
        Bar().ClearMessage();
        screen->ProcessMarqueeBar();
        const auto texts = BarTexts();
        if (texts.empty()) return "";
        // The name stands between the ">" of its colour tag and the next "<". For
        // "<color=#00CC00>P2</color> got the boss:" this cuts out "P2".
        const auto at = texts.back().find(">P");
        return texts.back().substr(at + 1, texts.back().find('<', at) - at - 1);
    }

    // Set before the constructor's body runs, so it keeps the language from before the switch to
    // KOR, and the destructor can restore it.
    Game::Languages language = Game::LocalizationText::CurrentLanguage();
    LobbyMainUIControl* screen = nullptr;
    eng::GameObject* holder = nullptr;
};

// ---- the system line texts ----

struct ParseCase {
    const char* name;
    const char* sender;
    const char* content;
    // Empty when the line must give no text at all, which is different from an empty string.
    std::optional<std::string> text;
};

class SystemLineTextTest : public LobbyMarqueeTest, public ::testing::WithParamInterface<ParseCase> {};

// Calls the static builder without a marquee step, so a failure here points at the text and not at
// the choice of lines. It still needs the fixture for its tables.
TEST_P(SystemLineTextTest, ItemAndRuneLinesAreBuiltFromTheirFieldsAndOthersGiveNothing) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(LobbyMainUIControl::SystemLineText(*ChatLine(c.sender, c.content)), c.text);
}

// In the expected texts white wraps the whole message and green the player's name inside it, which
// is why two closing tags appear in each.
const std::string kGreen = "<color=#00CC00>";
const std::string kWhite = "<color=#FFFFFF>";
const std::string kEnd = "</color>";

// The spaces matter. Each known item adds its coloured name and a space, and an item line ends
// with one more, so SWORD-NOPE-RUNE gives Sword, a space, Rune and two spaces, with NOPE leaving
// no trace. With no items the single closing space remains. Colour 2 comes out as #0000FF and
// colour 4 as #FF4F00.
INSTANTIATE_TEST_SUITE_P(
    , SystemLineTextTest,
    ::testing::Values(
        ParseCase{"AShopRowNamesTheSource", ChatManager::GetItemSender, "Ann-SHOP_GIFT",
                  kWhite + kGreen + "Ann" + kEnd + " got Gift pack:" + kEnd + " "},
        ParseCase{"OtherSourcesAreTextKeysAndTheItemsFollowInTheirColours", ChatManager::GetItemSender,
                  "Ann-UI_Source_Boss-SWORD-NOPE-RUNE",
                  kWhite + kGreen + "Ann" + kEnd + " got the boss:" + kEnd + "<color=#0000FF>Sword" + kEnd +
                      " <color=#FF4F00>Rune" + kEnd + "  "},
        ParseCase{"AnItemLineWithoutItsSourceGivesNothing", ChatManager::GetItemSender, "Ann", std::nullopt},
        ParseCase{"ARuneLine", ChatManager::RuneMaxSender, "Bo-RUNE-15",
                  kWhite + kGreen + "Bo" + kEnd + " raised <color=#FF4F00>Rune" + kEnd + " to +15" + kEnd},
        ParseCase{"ARuneLineOfAnUnknownItemGivesNothing", ChatManager::RuneMaxSender, "Bo-NOPE-15", std::nullopt},
        ParseCase{"ARuneLineWithoutItsValueGivesNothing", ChatManager::RuneMaxSender, "Bo-RUNE", std::nullopt},
        ParseCase{"AShortRuneLineGivesNothing", ChatManager::RuneMaxSender, "Bo", std::nullopt},
        ParseCase{"APlayersLineGivesNothing", "A1", "Hello-there", std::nullopt},
        // A player's name cannot close or restyle the lobby's colours; the server's source text keeps its own.
        ParseCase{"TagsInANameAreDropped", ChatManager::GetItemSender, "<color=#FF0000>Eve</color><b>!</b>-SHOP_GIFT",
                  kWhite + kGreen + "Eve!" + kEnd + " got Gift pack:" + kEnd + " "}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the system marquee ----

TEST_F(LobbyMarqueeTest, UnderFiveSystemLinesNoneShowsThenTheMarqueeWalksFromTheFifthNewestAndStartsAgain) {
    // One line short of the five needed. These empty steps must not use up lines either: the walk
    // below begins at a place worked out from seven lines, 7 - 5 = 2.
    SystemLines(4);
    EXPECT_EQ(StepPlayer(), "");
    EXPECT_EQ(StepPlayer(), "");
    SystemLines(3); // P0..P3, P0..P2: seven lines
    std::vector<std::string> players;
    for (int step = 0; step < 7; ++step)
        players.push_back(StepPlayer());
    // From the fifth-newest (index 2) to the newest, then the five newest again.
    EXPECT_EQ(players, (std::vector<std::string>{"P2", "P3", "P0", "P1", "P2", "P2", "P3"}));
}

// With exactly five lines the walk begins at index 0. Indexes 1 and 2 give no text, yet each takes
// a whole step, so P3 comes at the fourth step and not at the second.
TEST_F(LobbyMarqueeTest, ALineThatShowsNothingIsUsedUp) {
    SystemLines(5);
    // Replaced in place, so the count stays at five and the walk's start does not move.
    Chat().SystemDatas[1] = ChatLine(ChatManager::RuneMaxSender, "Bo-NOPE-1");
    Chat().SystemDatas[2] = ChatLine("A1", "hello");
    EXPECT_EQ(StepPlayer(), "P0");
    EXPECT_EQ(StepPlayer(), "");
    EXPECT_EQ(StepPlayer(), "");
    EXPECT_EQ(StepPlayer(), "P3");
}

// The time of the last showing belongs to the text, while each record is judged by its own
// interval. No system lines are queued, so the bar can gain nothing but server texts.
TEST_F(LobbyMarqueeTest, AServerTextShowsOncePerIntervalAndRecordsOfOneTextShareIt) {
    for (const auto& [text, interval] :
         std::vector<std::pair<std::string, int>>{{"Sale", 60}, {"Sale", 5}, {"Gm", 1}}) {
        auto record = std::make_shared<Game::MarqueeData>();
        record->MarqueeMsg = text;
        record->Interval = interval;
        Chat().MarqueeMessageList.push_back(record);
    }
    const std::string sale = "<color=#FFEB04>Sale</color>";
    const std::string gm = "<color=#FFEB04>Gm</color>";
    auto shownNow = [&] {
        Bar().ClearMessage();
        screen->ProcessMarqueeBar();
        return BarTexts();
    };
    EXPECT_EQ(shownNow(), (std::vector<std::string>{sale, gm})) << "the second record of a text waits";
    // Frames are a sixtieth of a second. 1.5 s is past Gm's interval of 1 but short of both
    // intervals for Sale, 5 and 60.
    Step(90); // 1.5 s
    EXPECT_EQ(shownNow(), (std::vector<std::string>{gm}));
    // Both Sale records are due by now, yet the text appears once, because showing the first makes
    // the second wait again.
    Step(60 * 59); // 60.5 s after the first showing
    EXPECT_EQ(shownNow(), (std::vector<std::string>{sale, gm}));
}

struct RoomCase {
    const char* name;
    // Four held lines make the bar full for system lines; with three, a new one is taken even
    // though the first is still in view.
    int linesHeld;
    // Where the first held line is moved to, as an offset from the edge (-300 minus its width).
    float firstPastEdge;
    bool systemLineAdded;
};

class MarqueeRoomTest : public LobbyMarqueeTest, public ::testing::WithParamInterface<RoomCase> {};

// Works on one marquee step without stepping a frame, so the held lines stay exactly where the
// test puts them.
TEST_P(MarqueeRoomTest, AFullBarWhoseFirstLineIsStillInViewTakesNoSystemLine) {
    const RoomCase& c = GetParam();
    // Five lines are the least the marquee starts with. With fewer, the case that expects no added
    // line would pass for the wrong reason.
    SystemLines(5);
    for (int i = 0; i < c.linesHeld; ++i)
        Bar().AddMarqueeMessage("held line", false);
    if (c.linesHeld > 0) {
        // For a width of 100, offset 0 puts the first line at x = -400, which makes room, and
        // offset 1 at -399, which does not. The width is read from the text, so the edge holds for
        // whatever the font measures.
        eng::ui::Text* first = Bar().MarqueeMessages.front().Get();
        eng::ui::RectTransform::Of(first->gameObject()).anchoredPosition.x =
            -300 - first->preferredWidth() + c.firstPastEdge;
    }
    screen->ProcessMarqueeBar();
    // The line at the edge still counts as held, so that case expects 4 + 1 = 5 texts.
    EXPECT_EQ(static_cast<int>(BarTexts().size()), c.linesHeld + (c.systemLineAdded ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(, MarqueeRoomTest,
                         ::testing::Values(RoomCase{"FourLinesInView", 4, 1, false},
                                           RoomCase{"FourLinesTheFirstAtTheEdge", 4, 0, true},
                                           RoomCase{"ThreeLinesInView", 3, 1, true},
                                           RoomCase{"AnEmptyBar", 0, 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// Lines added directly pass the four-line limit that holds for system lines and stop at seven,
// where each new one pushes out the oldest. Of line0 to line7, line0 is dropped.
TEST_F(LobbyMarqueeTest, TheBarHoldsSevenLinesAndChainsThemBehindTheFirst) {
    for (int i = 0; i < 8; ++i)
        Bar().AddMarqueeMessage("line\n" + std::to_string(i), true);
    ASSERT_EQ(BarTexts().size(), 7u);
    EXPECT_EQ(BarTexts().front(), "line1") << "the oldest went first; line breaks are removed";
    // One frame is needed for the positions: the first line moves 0.6 left from its start at 300,
    // and the next is placed behind it with a gap of 50. At a width of 100 that gives 299.4 and
    // 449.4.
    Step();
    const auto& lines = Bar().MarqueeMessages;
    const auto& first = eng::ui::RectTransform::Of(lines[0]->gameObject()).anchoredPosition;
    const auto& second = eng::ui::RectTransform::Of(lines[1]->gameObject()).anchoredPosition;
    EXPECT_FLOAT_EQ(first.x, 300 - 0.6f);
    EXPECT_FLOAT_EQ(second.x, first.x + lines[0]->preferredWidth() + 50);
    EXPECT_FLOAT_EQ(second.y, 19.3f);
}

// ---- the bottom chat line ----

TEST_F(LobbyMarqueeTest, TheBottomLineShowsTheNewestUnblockedOfTheLastFourAndItemLinesJoinTheMarquee) {
    // Of the five lines the last four count, so "too old" is out of reach. The item line goes to
    // the system marquee, A4 is blocked, and A3 is the newest left, shown with the tags gone from
    // both name and text.
    auto& lines = Chat().NormalChatDatas;
    lines = {ChatLine("A0", "too old", "Old"), ChatLine(ChatManager::GetItemSender, "Ann-SHOP_GIFT"),
             ChatLine("A2", "hi", "Cy"), ChatLine("A3", "<b>loud</b>", "<color=#FF0000>Dee</color>"),
             ChatLine("A4", "spam", "Spammer")};
    ChatManager::Blacklist().push_back("A4");
    screen->ProcessMarqueeMessage();
    EXPECT_EQ(BottomTexts(), std::vector<std::string>{"Dee:loud"}) << "a blocked newest line leaves the one before";
    EXPECT_TRUE(screen->animator->gameObject().activeSelf());
    ASSERT_EQ(BarTexts().size(), 1u);
    EXPECT_NE(BarTexts()[0].find("Gift pack"), std::string::npos);
}

// Turning the setting off freezes the bottom line: the second call neither adds the new chat line
// nor clears the old one. "Ivy" is the default sender name of ChatLine.
TEST_F(LobbyMarqueeTest, WithTheMarqueeSettingOffTheBottomLineKeepsWhatItHad) {
    Chat().NormalChatDatas = {ChatLine("A1", "first")};
    screen->ProcessMarqueeMessage();
    control->IsShowMarquee = false;
    Chat().NormalChatDatas.push_back(ChatLine("A2", "second"));
    screen->ProcessMarqueeMessage();
    EXPECT_EQ(BottomTexts(), std::vector<std::string>{"Ivy:first"});
}

TEST_F(LobbyMarqueeTest, TheSettingsMarqueeSwitchShowsAndHidesTheSystemMarquee) {
    control->CustomSetting = std::make_unique<Game::CustomSetting>(control->LocalSwitchListener());
    Game::SettingsUIControl::ShowSettingPanel(true, nullptr);
    auto* settings = OpenedPanel<Game::SettingsUIControl>();
    ASSERT_TRUE(settings && settings->MarqueeToggle);
    Step();
    ASSERT_TRUE(settings->MarqueeToggle->isOn());
    // The checks follow without a frame in between, so the toggle has to act at once on both the
    // holder and the flag that ProcessMarqueeMessage obeys.
    settings->MarqueeToggle->SetIsOn(false);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_FALSE(control->IsShowMarquee);
    settings->MarqueeToggle->SetIsOn(true);
    EXPECT_TRUE(holder->activeSelf());
}

// ---- the development server's chat ----

class LobbyDemoChatTest : public gc_test::LobbyTest {};

// Uses the full lobby fixture, so nothing is put in by hand: the lines come from the server's
// answer to QueryMsg, and the two process calls then work on what arrived.
TEST_F(LobbyDemoChatTest, TheDemoChatFillsTheBottomLineWithItsNewestLineAndTheMarqueeWithServerTexts) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    // The answer arrives during later frames, so the test steps until the callback has run before
    // it looks at the chat lists.
    bool answered = false;
    Account().ChatManager->QueryMsg([&answered] { answered = true; });
    ASSERT_TRUE(StepUntilReal([&answered] { return answered; }, 10));
    const ChatManager& chat = *Account().ChatManager;
    EXPECT_GE(chat.SystemDatas.size(), 5u) << "enough system lines for the marquee to start";
    EXPECT_EQ(chat.MarqueeMessageList.size(), 5u) << "the server's five scheduled texts";
    Home()->ProcessMarqueeMessage();
    std::vector<std::string> bottom;
    for (const auto& line : Home()->MarqueeUIBottom->MarqueeMessages)
        bottom.push_back(line->text);
    EXPECT_EQ(bottom, std::vector<std::string>{"Fern:See you in the lobby."});
    Home()->ProcessMarqueeBar();
    std::vector<std::string> marquee;
    for (const auto& line : Home()->MarqueeUIControl_System->MarqueeMessages)
        marquee.push_back(line->text);
    // Asks for at least one yellow text, not for all, since the same step may add a system line,
    // which starts in white. rfind with position 0 tests whether the text begins with the tag.
    EXPECT_TRUE(std::any_of(marquee.begin(), marquee.end(), [](const std::string& text) {
        return text.rfind("<color=#FFEB04>", 0) == 0;
    })) << "the server texts run in yellow";
}

} // namespace
