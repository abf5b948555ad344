/*
 * Tests what the panel base offers a screen: opening from a template, binding fields, listening to
 * buttons, filling lists, asking questions, chaining requests and reaching the account model.
 * NotePanel is a small screen that exposes these services to the tests and counts the calls that
 * reach its members. A rule tested throughout is that a callback handed out by a panel does
 * nothing once that panel is destroyed. Destruction takes effect with a Step, so the tests
 * destroy, step and then run the kept callback. The model tests put an account model into the game
 * control, or a fake one into the client services, and check which managers a screen gets.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/model/GameControl.h"
#include "core/ui/Panel.h"
#include "core/ui/ScreenModel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "quests/QuestManager.h"
#include "social/MailManager.h"
#include "support/client/FakeConfirm.h"
#include "support/client/ScreenTest.h"

namespace panel_test {

// Requests a test answers by hand: each holds its reply callback until the test calls it.
struct PendingRequests {
    // Routes and reply callbacks are added in pairs, so the entry at an index in one list belongs
    // to the same index in the other.
    std::vector<std::string> sent;
    std::vector<std::function<void(bool)>> replies;
    void Send(const std::string& route, std::function<void(bool)> reply) {
        sent.push_back(route);
        replies.push_back(std::move(reply));
    }
};

// A note with a close button: Close is bound by name, Heading by the template (its object is named otherwise).
class NotePanel final : public Game::Panel<NotePanel> {
public:
    // The resource name under which the tests store the template, and which the error for a broken
    // template has to mention.
    static constexpr const char* Name = "UI/Test/NotePanel";
    eng::Ref<eng::ui::Text> Heading;
    eng::Ref<eng::ui::Button> Close;
    // Counts the closings of this one panel; memberCalls counts for all notes and can still be
    // read when the panel is gone.
    int closed = 0;

    static void ShowPanel(const std::string& text, std::function<void()> otherwise) {
        // The text is captured by value, because the filling may run some frames after this call
        // has returned. The last argument runs in place of the filling if the panel cannot be
        // made.
        Open(
            Game::PanelCanvas::Main, [text](NotePanel& panel) { panel.Heading->text = text; }, std::move(otherwise));
    }

    // The test's ways in to what the base gives a screen.
    void UseList(eng::ui::RecyclingList* list, eng::GameObject* cell) { ListCells(list, cell, &NotePanel::Fill); }
    // Opens a yes/no box; OnClose is called on a yes and left alone on a no.
    void AskToClose() { Ask("Close", "Close the note?", &NotePanel::OnClose); }
    void ListenTo(eng::ui::Button& button) { Listen(button, &NotePanel::OnClose); }
    // A request's callback: the reply's fields after the bound tag.
    std::function<void(bool, int)> ReplyCallback(const std::string& tag) { return Bind(&NotePanel::OnReply, tag); }
    // Two requests in a row: the first reply is shown, then the second request goes, on the first reply's value.
    void AskTwice(PendingRequests& requests) {
        // Set before the request goes out, since SendSecond uses it from inside the first reply.
        // The panel does not own the requests, so they must outlive the replies.
        pending = &requests;
        // The bool that ShowFirst returns decides whether the chain goes on. On true, SendSecond
        // gets the bound "again" first and then the reply's value, and sends "second:again".
        requests.Send("first", Bind(&NotePanel::ShowFirst).Then(&NotePanel::SendSecond, std::string("again")));
    }
    // What the screen asks of the account model.
    static Game::QuestManager* Quests() { return Manager<Game::QuestManager>(); }
    // These lookups are static, so a test can ask for managers without opening a panel.
    static Game::MailManager* Mail() { return Manager<Game::MailManager>(); }
    static Game::AccountManager* HeldModel() { return AccountModel(); }
    static Game::AccountData* HeldAccount() { return AccountRecord(); }
    PendingRequests* pending = nullptr;
    std::vector<int> filled;
    std::vector<std::string> replies;
    // Member calls of every note, alive or not: what a callback reaching a gone panel would count.
    static inline int memberCalls = 0;

protected:
    // Several tests add NotePanel to a bare object that has no Close child, so this also runs with
    // an empty reference.
    void OnAwake() override { Listen(Close, &NotePanel::OnClose); }

private:
    // The cell is ignored; recording the index is enough to show that the list reached the panel.
    void Fill(eng::GameObject&, int index) {
        ++memberCalls;
        filled.push_back(index);
    }
    // The bound tag comes before the reply's own fields: the tag "gems" with the reply (true, 5)
    // is recorded as "gems:ok:5".
    void OnReply(const std::string& tag, bool ok, int count) {
        ++memberCalls;
        replies.push_back(tag + ":" + (ok ? "ok" : "failed") + ":" + std::to_string(count));
    }
    // Shared by the note's own button, a button outside the panel and the yes of a question. It
    // hides the panel and does not destroy it, so the counters stay readable afterwards.
    void OnClose() {
        ++memberCalls;
        ++closed;
        Hide();
    }
    // A refused first reply stops the chain.
    bool ShowFirst(bool ok) {
        ++memberCalls;
        replies.push_back(std::string("first:") + (ok ? "ok" : "refused"));
        // Passes the reply's own success on, so a refused request ends the chain here.
        return ok;
    }
    // The unnamed bool is the first reply's value. It has to be in the signature because the chain
    // passes it on after the bound tag.
    void SendSecond(const std::string& tag, bool) {
        ++memberCalls;
        pending->Send("second:" + tag, Bind(&NotePanel::OnSecond));
    }
    void OnSecond(bool ok) {
        ++memberCalls;
        replies.push_back(std::string("second:") + (ok ? "ok" : "refused"));
    }
};
// Lists the two references that can be bound; the counters and lists are plain test state and stay
// out.
ENG_RECORD(NotePanel, ENG_FIELD(Heading), ENG_FIELD(Close))
ENG_REGISTER_COMPONENT(NotePanel)

constexpr const char* kNote = R"({"name": "NotePanel", "rect": "fill", "components": [
  {"type": "NotePanel", "fields": {"Heading": {"ref": "Window/Title"}}}], "children": [
  {"name": "Window", "rect": [0, 0, 400, 300], "image": "UI/Window", "children": [
    {"name": "Title", "rect": [0, 100, 300, 40], "text": "title"},
    {"name": "Close", "rect": [0, -100, 200, 60], "button": "close"}]}]})";

class PanelTest : public gc_test::ScreenTest {
protected:
    PanelTest() {
        // The template names its component by type, so the type must be registered before the
        // template is built.
        eng::ComponentRegistry::Instance().Register<NotePanel>();
        // The counter is static and outlives a test, so each test has to start it from zero.
        NotePanel::memberCalls = 0;
    }
    int fallbacks = 0;
};

TEST_F(PanelTest, OpensWithFieldsBoundByNameAndByTheTemplateAndItsButtonsListened) {
    ASSERT_TRUE(eng::Resources::AddDocument(NotePanel::Name, kNote));
    // The fallback counts its runs; when the panel opens properly the count must still be 0 at the
    // end.
    NotePanel::ShowPanel("Hello", [this] { ++fallbacks; });
    NotePanel* panel = OpenedPanel<NotePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->TypeName(), "NotePanel");
    ASSERT_TRUE(panel->Close);
    EXPECT_EQ(panel->Close->gameObject().name(), "Close");
    ASSERT_TRUE(panel->Heading);
    EXPECT_EQ(panel->Heading->gameObject().name(), "Title");
    // The panel may exist before its filling has run, so the heading is awaited and not read at
    // once.
    EXPECT_TRUE(StepUntil([&] { return panel->Heading->text == "Hello"; }, 10));
    // The press travels through the button to the listener set in OnAwake, which counts the
    // closing and hides the panel.
    EXPECT_TRUE(Screen().Press(*panel->Close));
    EXPECT_EQ(panel->closed, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(fallbacks, 0);
}

TEST_F(PanelTest, AMissingTemplateIsLoggedAndRunsTheFallbackInPlaceOfTheFilling) {
    // Stored under the panel's own name, so the opening finds something but cannot build a panel
    // from it.
    ASSERT_TRUE(eng::Resources::AddDocument(NotePanel::Name, "not a template"));
    // Drops what an earlier test may have loaded under this name, so that the broken text is
    // really read.
    eng::Resources::ClearCache();
    eng::log::Capture capture;
    NotePanel::ShowPanel("Hello", [this] { ++fallbacks; });
    StepUntil([&] { return fallbacks > 0; }, 100);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_TRUE(capture.HasError("UI/Test/NotePanel"));
    // The search includes inactive objects, so a half-made, hidden panel would be found too.
    EXPECT_EQ(engine->FindObjectOfType<NotePanel>(true), nullptr);
    // Keeps results of the broken text from staying in the cache after this test.
    eng::Resources::ClearCache();
}

TEST_F(PanelTest, AListGetsItsScrollViewAndHiddenCellAndFillsThroughThePanelOnlyWhileItLives) {
    eng::GameObject* listObject = eng::ui::CreateUIObject("List", canvasObject);
    auto* scroll = listObject->AddComponent<eng::ui::ScrollRect>();
    auto* list = listObject->AddComponent<eng::ui::RecyclingList>();
    eng::GameObject* cell = eng::ui::CreateUIObject("Cell", listObject);
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    // This one call hides the template cell, takes the scroll view from the list's own object and
    // sets the fill callback.
    panel->UseList(list, cell);
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_EQ(list->scrollRect.Get(), scroll);
    EXPECT_EQ(list->cellTemplate.Get(), cell);
    ASSERT_TRUE(list->fill);
    // The fill callback is called by hand, so the test needs no layout or scrolling to get at an
    // index.
    list->fill(*cell, 3);
    EXPECT_EQ(panel->filled, std::vector<int>{3});
    // The list hangs under the canvas and not under the panel, so it survives along with its fill
    // callback.
    eng::Destroy(panel->gameObject());
    Step();
    list->fill(*cell, 4); // dropped: the panel is gone
}

TEST_F(PanelTest, ABoundCallbackCallsTheMemberWithTheBoundValuesFirstWhileThePanelLives) {
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    // Called twice below: a bound callback is not used up by its first reply.
    const std::function<void(bool, int)> reply = panel->ReplyCallback("gems");
    reply(true, 5);
    reply(false, 0);
    EXPECT_EQ(panel->replies, (std::vector<std::string>{"gems:ok:5", "gems:failed:0"}));
}

struct ChainCase {
    const char* name;
    bool firstOk;
    // The panel is destroyed before the first reply comes.
    bool closeFirst;
    // The routes expected once all replies are in; a single entry means that the second request
    // never went out.
    std::vector<std::string> sent;
    std::vector<std::string> replies;
};

class PanelChainTest : public PanelTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(PanelChainTest, AChainedRequestGoesOnlyAfterAShownReplyOfAPanelThatStillLives) {
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    // The reference turns empty when the panel is destroyed, whereas the raw pointer would dangle.
    // After the Step the test therefore reads the panel through this reference alone.
    eng::Ref<NotePanel> note(panel);
    PendingRequests requests;
    panel->AskTwice(requests);
    // The second request must wait for the first reply and not go out together with it.
    ASSERT_EQ(requests.sent, std::vector<std::string>{"first"});
    if (GetParam().closeFirst) {
        eng::Destroy(panel->gameObject());
        Step();
        ASSERT_FALSE(note);
    }
    requests.replies[0](GetParam().firstOk);
    EXPECT_EQ(requests.sent, GetParam().sent);
    // The second reply callback exists only when the chain went on, so the size is checked first.
    if (requests.replies.size() > 1) requests.replies[1](true);
    if (NotePanel* alive = note.Get()) {
        EXPECT_EQ(alive->replies, GetParam().replies);
    } else {
        // A destroyed panel's reply list cannot be read, so the static call counter shows that no
        // member ran.
        EXPECT_EQ(NotePanel::memberCalls, 0);
    }
}

// With a good first reply both requests go and the record reads first:ok, second:ok. A refusal is
// still recorded but sends nothing more, and a closed panel records nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelChainTest,
    ::testing::Values(ChainCase{"BothRepliesShown", true, false, {"first", "second:again"}, {"first:ok", "second:ok"}},
                      ChainCase{"ARefusedFirstReplyStopsTheChain", false, false, {"first"}, {"first:refused"}},
                      ChainCase{"APanelClosedBeforeTheFirstReplySendsNothingMore", true, true, {"first"}, {}}),
    [](const ::testing::TestParamInfo<ChainCase>& param) { return std::string(param.param.name); });

// The screens' account model is the client object's, whichever it holds when asked.
class PanelModelTest : public PanelTest {
protected:
    PanelModelTest() { control = Game::GameControl::Instance(); }
    // Takes the test's model out of the control again, so that none is left there when the fixture
    // ends.
    ~PanelModelTest() override {
        if (control) control->AccountManager.reset();
    }
    Game::GameControl* control = nullptr;
};

TEST_F(PanelModelTest, AScreenGetsTheHeldModelsManagersItsModelAndItsAccountRecord) {
    ASSERT_NE(control, nullptr);
    // The model is replaced through the control and not handed to the panel, since the lookup asks
    // the control each time.
    control->AccountManager = std::make_unique<Game::AccountManager>();
    Game::AccountManager& model = *control->AccountManager;
    // A new model has no account record of its own, as the last check of this test shows, so it is
    // set by hand here.
    model.AccountData = std::make_shared<Game::AccountData>();
    EXPECT_EQ(NotePanel::Quests(), model.QuestManager.get());
    EXPECT_NE(NotePanel::Quests(), nullptr);
    EXPECT_EQ(NotePanel::Mail(), model.MailManager.get());
    EXPECT_EQ(NotePanel::HeldModel(), &model);
    EXPECT_EQ(NotePanel::HeldAccount(), model.AccountData.get());
    // A new login's model answers in place of the one before.
    control->AccountManager = std::make_unique<Game::AccountManager>();
    EXPECT_EQ(NotePanel::Quests(), control->AccountManager->QuestManager.get());
    EXPECT_EQ(NotePanel::HeldAccount(), nullptr); // no login reply yet
}

TEST_F(PanelModelTest, AfterALogoutEachMissingManagerIsLoggedOnceNamingTheScreenAndAnswersNone) {
    // Announces that a failed lookup is intended here; without it the fixture turns such a lookup
    // into a test failure.
    ExpectMissingManagers();
    control->AccountManager = std::make_unique<Game::AccountManager>();
    // Shows that the manager could be found before the logout, so the null answers below come from
    // the reset.
    ASSERT_NE(NotePanel::Quests(), nullptr);
    control->AccountManager.reset();
    eng::log::Capture capture;
    // Three rounds of four questions give twelve empty answers but three errors, because a
    // repeated question is not logged again.
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_EQ(NotePanel::Quests(), nullptr);
        EXPECT_EQ(NotePanel::Mail(), nullptr);
        EXPECT_EQ(NotePanel::HeldModel(), nullptr);
        EXPECT_EQ(NotePanel::HeldAccount(), nullptr);
    }
    EXPECT_EQ(capture.Count(eng::log::Level::Error), 3u); // one per manager type and one for the model
    EXPECT_TRUE(capture.HasError("NotePanel"));
    EXPECT_TRUE(capture.HasError("QuestManager"));
    EXPECT_TRUE(capture.HasError("MailManager"));
}

TEST_F(PanelModelTest, AScreenTestFailsWhenAScreenAsksForAManagerTheModelDoesNotHold) {
    // No account model is held (a logout dropped it): the screen's ask is a failure of the test that opened it.
    control->AccountManager.reset();
    // The macro from gtest-spi catches the failure that the lookup raises and demands this text in
    // it. ExpectMissingManagers is not called here, so the lookup does fail.
    EXPECT_NONFATAL_FAILURE(NotePanel::Quests(), "a screen asked for a missing manager");
}

// A fake model that holds one manager: the lookup goes by the manager's type key.
class OneManagerModel final : public Game::ScreenModel {
public:
    // Keeps a plain pointer and owns nothing, so the manager has to outlive the lookups made
    // through this model.
    explicit OneManagerModel(Game::MailManager* mail) : mail_(mail) {}
    Game::AccountManager* Model() const override { return nullptr; }
    // The key stands for a manager type. The result loses its type here, so a manager may be
    // returned only for its own key, and any other key gets null.
    void* Manager(const void* key) const override {
        return key == Game::TypeKey<Game::MailManager>() ? mail_ : nullptr;
    }
    Game::AccountData* Account() const override { return nullptr; }

private:
    Game::MailManager* mail_;
};

TEST_F(PanelTest, AManagerIsFoundByItsOwnTypeOnly) {
    ExpectMissingManagers();
    Game::AccountManager root;
    // Takes the place of the usual screen model, so the lookups below go to the fake.
    Game::ClientServices::Current().Set<Game::ScreenModel>(std::make_shared<OneManagerModel>(root.MailManager.get()));
    eng::log::Capture capture;
    EXPECT_EQ(NotePanel::Mail(), root.MailManager.get());
    // Asking for another type must give null and not the one manager the fake happens to hold.
    EXPECT_EQ(NotePanel::Quests(), nullptr);
    EXPECT_TRUE(capture.HasError("QuestManager"));
    EXPECT_FALSE(capture.HasError("MailManager"));
}

// Where the live panel comes from, and whether it shows.
TEST_F(PanelTest, TheLivePanelIsTheOpenedOneShownOrHiddenUntilItIsGone) {
    ASSERT_TRUE(eng::Resources::AddDocument(NotePanel::Name, kNote));
    // No panel has been opened yet, and asking for the live one does not create it.
    EXPECT_EQ(NotePanel::Live(), nullptr);
    NotePanel::ShowPanel("Hello", [this] { ++fallbacks; });
    NotePanel* panel = OpenedPanel<NotePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(NotePanel::Live(), panel);
    EXPECT_EQ(NotePanel::Shown(), panel);
    // A second note made by hand wakes later, but the registered one is the screen's.
    auto* stray = eng::ui::CreateUIObject("Stray", canvasObject)->AddComponent<NotePanel>();
    ASSERT_NE(stray, panel);
    EXPECT_EQ(NotePanel::Live(), panel);
    // Hiding separates the two lookups: Live still finds the panel, Shown no longer does.
    panel->Hide();
    EXPECT_EQ(NotePanel::Live(), panel);
    EXPECT_EQ(NotePanel::Shown(), nullptr);
    mainCanvas->DestroyAllUI();
    // The lookups are checked after the frame in which the destroyed panel disappears.
    Step();
    EXPECT_EQ(NotePanel::Live(), nullptr);
    EXPECT_EQ(NotePanel::Shown(), nullptr);
}

TEST_F(PanelTest, APanelMadeInsideAnotherTemplateIsLiveOnceItWokeAndShownOnlyWhileItsParentShows) {
    eng::GameObject* host = eng::ui::CreateUIObject("Host", canvasObject);
    // This page is never opened by ShowPanel, so it is found just because it woke under an active
    // parent.
    auto* page = eng::ui::CreateUIObject("Page", host)->AddComponent<NotePanel>();
    EXPECT_EQ(NotePanel::Live(), page);
    EXPECT_EQ(NotePanel::Shown(), page);
    // The page's own active state is left alone. Shown looks at the parents as well, while Live
    // does not.
    host->SetActive(false);
    EXPECT_EQ(NotePanel::Live(), page);
    EXPECT_EQ(NotePanel::Shown(), nullptr);
    eng::Destroy(host);
    Step();
    EXPECT_EQ(NotePanel::Live(), nullptr);
}

// Declared ahead because the case type names the fixture in its function type, and the fixture in
// turn takes the case as its parameter.
class PanelClosedTest;

// Each kind of callback a screen hands out, made while the panel lives and called after it is gone.
struct ClosedPanelCase {
    // Used both in the failure message and, without its spaces, in the test's name.
    const char* kind;
    // Hands out the callback; the returned action makes it run.
    std::function<std::function<void()>(NotePanel&, PanelClosedTest&)> handOut;
};

class PanelClosedTest : public PanelTest, public ::testing::WithParamInterface<ClosedPanelCase> {
public:
    // Public, as the case lambdas stand outside the class and cannot reach the protected canvas.
    eng::GameObject* Canvas() const { return canvasObject; }
    // The question box once it shows (answered by the test: no automatic answer is set).
    Game::MessageBoxControl* OpenBox() {
        Game::MessageBoxControl* box = nullptr;
        // Steps until a box is found; the result stays null if none comes within the bound, so the
        // caller checks it.
        StepUntil([&] { return (box = engine->FindObjectOfType<Game::MessageBoxControl>()) != nullptr; }, 30);
        return box;
    }
};

TEST_P(PanelClosedTest, ACallbackThatComesAfterThePanelClosedDoesNothing) {
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    // The callback is handed out while the panel still lives and run after its destruction, which
    // is the order under test.
    const std::function<void()> callBack = GetParam().handOut(*panel, *this);
    eng::Destroy(panel->gameObject());
    Step();
    // Makes sure that no note is left, not even a hidden one, before the callback runs.
    ASSERT_EQ(engine->FindObjectOfType<NotePanel>(true), nullptr);
    callBack();
    EXPECT_EQ(NotePanel::memberCalls, 0) << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelClosedTest,
    ::testing::Values(ClosedPanelCase{"request reply",
                                      [](NotePanel& panel, PanelClosedTest&) {
                                          // Copied into the returned action, so the callback
                                          // outlives the panel that made it.
                                          auto reply = panel.ReplyCallback("late");
                                          return std::function<void()>([reply] { reply(true, 1); });
                                      }},
                      ClosedPanelCase{
                          "control outside the panel",
                          [](NotePanel& panel, PanelClosedTest& fixture) {
                              // Placed under the canvas, so destroying the panel leaves the button
                              // and its listener in place for the late click.
                              auto* button =
                                  eng::ui::CreateUIObject("Outside", fixture.Canvas())->AddComponent<eng::ui::Button>();
                              panel.ListenTo(*button);
                              return std::function<void()>([button] { button->onClick.Invoke(); });
                          }},
                      ClosedPanelCase{"list cell",
                                      [](NotePanel& panel, PanelClosedTest& fixture) {
                                          eng::GameObject* listObject =
                                              eng::ui::CreateUIObject("List", fixture.Canvas());
                                          listObject->AddComponent<eng::ui::ScrollRect>();
                                          // The list is outside the panel too, so its fill
                                          // callback can still be called when the panel is gone.
                                          auto* list = listObject->AddComponent<eng::ui::RecyclingList>();
                                          eng::GameObject* cell = eng::ui::CreateUIObject("Cell", listObject);
                                          panel.UseList(list, cell);
                                          return std::function<void()>([list, cell] { list->fill(*cell, 2); });
                                      }},
                      ClosedPanelCase{"yes to a question",
                                      [](NotePanel& panel, PanelClosedTest& fixture) {
                                          panel.AskToClose();
                                          // Held by reference, since the box may have gone by the
                                          // time the action runs; in that case the action does
                                          // nothing.
                                          eng::Ref<Game::MessageBoxControl> box(fixture.OpenBox());
                                          EXPECT_TRUE(box);
                                          return std::function<void()>([box] {
                                              if (Game::MessageBoxControl* open = box.Get()) open->OnOKButtonClick();
                                          });
                                      }}),
    [](const ::testing::TestParamInfo<ClosedPanelCase>& param) {
        // gtest does not accept spaces in a test name, so "list cell" becomes "listcell".
        std::string name;
        for (const char* c = param.param.kind; *c; ++c)
            if (*c != ' ') name += *c;
        return name;
    });

struct AskCase {
    Game::MessageBoxControl::AutoAnswerMode answer;
    // How often OnClose must have run: once after a yes and not at all after a no.
    int closed;
};

class PanelAskTest : public PanelTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(PanelAskTest, AYesNoQuestionCallsThePanelsMemberOnYesOnly) {
    auto* panel = eng::ui::CreateUIObject("Note", canvasObject)->AddComponent<NotePanel>();
    // The automatic answer is set before the question is asked, so the box can close without a
    // press.
    gc_test::AnswerBoxes(GetParam().answer);
    panel->AskToClose();
    // Leaves enough frames for the box to open, be answered and call back; a no needs the same
    // wait to show that nothing follows.
    Step(30);
    EXPECT_EQ(panel->closed, GetParam().closed);
}

INSTANTIATE_TEST_SUITE_P(Answers, PanelAskTest,
                         ::testing::Values(AskCase{Game::MessageBoxControl::AutoAnswerMode::Yes, 1},
                                           AskCase{Game::MessageBoxControl::AutoAnswerMode::No, 0}));

} // namespace panel_test
