/*
 * Runs the language panel from opening to OK or Cancel, against a fake login route and stored
 * settings. A test sets the switches and the stored language first, because opening the panel
 * reads both. Clicks on rows change just the panel's own selection; OK writes it to the settings,
 * makes it the current language and sends the player back to login, while Cancel drops it. The
 * last test uses a row on its own, in the form the chat fills.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetTest.h"
#include "content/LocalizationText.h"
#include "core/ClientObjectView.h"
#include "core/client/GameControlView.h"
#include "core/model/GameControl.h"
#include "core/ui/LanguageSelectItem.h"
#include "engine/ui/Text.h"
#include "support/client/FakeClientLinks.h"

namespace widget_test {

using Game::Languages;
using Game::LanguageSelectItem;
using Game::LanguageSelectPanel;

static int LanguagePanelNumber(Languages language) {
    return Game::LanguageInfo::Number(language);
}

class LanguageSelectPanelTest : public WidgetTest {
protected:
    LanguageSelectPanelTest() {
        client = eng::GameObject::Create("Client")->AddComponent<Game::GameControl>();
        Game::ClientServices::Current().Set<Game::ClientObjectView>(std::make_shared<Game::GameControlView>(client));
        Game::ClientServices::Current().Set<Game::LoginReturn>(route);
        Game::LocalizationText::Install(Game::ClientServices::Current());
        // A known starting language that differs from most stored ones, so a test can tell whether
        // the stored language was applied.
        Game::LocalizationText::SetCurrentLanguage(Languages::CHS);
    }
    // The current language is static and outlives the fixture, so it is put back for the tests
    // that follow.
    ~LanguageSelectPanelTest() override { Game::LocalizationText::SetCurrentLanguage(Languages::CHS); }

    LanguageSelectPanel* Open() {
        LanguageSelectPanel::ShowSettingPanel();
        // The panel does not open at once, so frames are stepped until it shows, up to a limit.
        // EXPECT is used because ASSERT cannot return from a function with a result; callers check
        // the pointer for null instead.
        EXPECT_TRUE(
            StepUntil([] { return Game::CanvasControl::Instance()->IsPanelShow(LanguageSelectPanel::Name); }, 20));
        // Further frames for the list to create its cells, which Items reads.
        Step(2);
        return dynamic_cast<LanguageSelectPanel*>(main->FindPanel(LanguageSelectPanel::Name));
    }

    // The visible cells' items, in list order.
    static std::vector<LanguageSelectItem*> Items(LanguageSelectPanel& panel) {
        std::vector<LanguageSelectItem*> items;
        for (eng::GameObject* cell : panel.LoopScrollRect->ActiveCells()) {
            items.push_back(cell->GetComponent<LanguageSelectItem>());
        }
        return items;
    }

    // Collects the language of each marked row, so comparing with a one-element list also proves
    // that no other row is marked.
    static std::vector<int> Checked(LanguageSelectPanel& panel) {
        std::vector<int> checked;
        for (LanguageSelectItem* item : Items(panel)) {
            if (item->CheckMark->activeSelf()) checked.push_back(item->_Languages);
        }
        return checked;
    }

    // Call this before Open: the panel takes its preselection from the stored number.
    void StoreLanguage(Languages language) {
        stored.Settings().SetInt(Game::GameControl::LanguageKey, Game::LanguageInfo::Number(language));
    }

    Game::GameControl* client = nullptr;
    std::shared_ptr<gc_test::FakeLoginReturn> route = std::make_shared<gc_test::FakeLoginReturn>();
    // These refer to counters inside route, so they must be declared after it: members are
    // initialised in the order of declaration.
    const int& reEnterRequests = route->reEnterRequests;
    const int& backToLogin = route->backToLogin;
};

TEST_F(LanguageSelectPanelTest, ListsTheSwitchedOnLanguagesInSwitchOrderUnderTheirNativeNames) {
    SetSwitches({188, 186, 184}); // ENG, CHT, KOR
    StoreLanguage(Languages::ENG);
    LanguageSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The list follows neither the order in which the switches were set nor their numbers, since
    // 184 comes last.
    EXPECT_EQ(panel->_LanguageList,
              (std::vector<int>{LanguagePanelNumber(Languages::CHT), LanguagePanelNumber(Languages::ENG),
                                LanguagePanelNumber(Languages::KOR)}));
    const auto items = Items(*panel);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->LanguageName->text, "繁體中文");
    EXPECT_EQ(items[2]->LanguageName->text, "한국어");
    EXPECT_EQ(Checked(*panel), std::vector<int>{LanguagePanelNumber(Languages::ENG)});
}

TEST_F(LanguageSelectPanelTest, WithNoSwitchOnTheListIsEmptyAndOkStillAppliesTheStoredLanguage) {
    StoreLanguage(Languages::JPN);
    LanguageSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_LanguageList.empty());
    EXPECT_TRUE(panel->LoopScrollRect->ActiveCells().empty());

    // Nothing was clicked and there is no row to click, so OK works with the preselected stored
    // language.
    ASSERT_TRUE(panel->OKButton->Press());
    EXPECT_EQ(Game::LocalizationText::CurrentLanguage(), Languages::JPN);
    // 3 is the number of JPN; the default of -1 would show a missing entry.
    EXPECT_EQ(stored.Settings().GetInt(Game::GameControl::LanguageKey, -1), 3);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(reEnterRequests, 1);
    EXPECT_EQ(backToLogin, 1);
}

TEST_F(LanguageSelectPanelTest, AStoredLanguageWhoseSwitchIsOffIsPreselectedButShowsNoCheckMark) {
    SetSwitches({188, 187}); // ENG, CHS
    StoreLanguage(Languages::RUS);
    LanguageSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The selection can hold a language that has no row, so code using it must not expect to find
    // it in the list.
    EXPECT_EQ(panel->_NowLanguages, LanguagePanelNumber(Languages::RUS));
    EXPECT_TRUE(Checked(*panel).empty());
}

TEST_F(LanguageSelectPanelTest, CancelAfterClicksChangesNothingAndTheNextOpeningStartsFromTheStoredLanguage) {
    SetSwitches({186, 187, 188});
    StoreLanguage(Languages::CHT);
    LanguageSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto items = Items(*panel);
    ASSERT_EQ(items.size(), 3u);
    // Row 1 is CHS and row 2 ENG. The second click has to take the mark away from the first.
    items[1]->OnClick();
    items[2]->OnClick();
    EXPECT_EQ(Checked(*panel), std::vector<int>{LanguagePanelNumber(Languages::ENG)});

    ASSERT_TRUE(panel->CancelButton->Press());
    EXPECT_FALSE(panel->gameObject().activeSelf());
    // Still 0, the number of CHT, so the two clicks never reached the settings.
    EXPECT_EQ(stored.Settings().GetInt(Game::GameControl::LanguageKey, -1), 0);
    // CHS comes from the fixture. Cancel does not apply the stored CHT either.
    EXPECT_EQ(Game::LocalizationText::CurrentLanguage(), Languages::CHS);
    EXPECT_EQ(backToLogin, 0);

    panel = Open();
    ASSERT_NE(panel, nullptr);
    // The reopened panel has forgotten the click on ENG and reads the settings again.
    EXPECT_EQ(Checked(*panel), std::vector<int>{LanguagePanelNumber(Languages::CHT)});
}

TEST_F(LanguageSelectPanelTest, OkAppliesTheLastPressedLanguage) {
    SetSwitches({186, 187, 188});
    StoreLanguage(Languages::CHT);
    LanguageSelectPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto items = Items(*panel);
    ASSERT_EQ(items.size(), 3u);
    // The clicks run ENG, then CHS, the reverse of the list order, so the last press wins and not
    // the last row.
    items[2]->OnClick();
    items[1]->OnClick();
    ASSERT_TRUE(panel->OKButton->Press());
    // The stored number goes from 0 to 1, the number of CHS. This is the telling check, as the
    // current language was CHS from the start.
    EXPECT_EQ(stored.Settings().GetInt(Game::GameControl::LanguageKey, -1), 1);
    EXPECT_EQ(Game::LocalizationText::CurrentLanguage(), Languages::CHS);
    EXPECT_EQ(reEnterRequests, 1);
    EXPECT_EQ(backToLogin, 1);
}

TEST_F(LanguageSelectPanelTest, TheChatFormNamesAllLanguagesByTheLocalizedTextAndChecksIt) {
    // The table has a header line and then one key@text line per entry.
    Game::LocalizationText::InitStaticData(Languages::CHS, "KEY@VALUE\nUI_Language_COMPLEX@全部语言\n", true);
    auto* item = eng::GameObject::Create("Item")->AddComponent<LanguageSelectItem>();
    item->LanguageName.Reset(eng::GameObject::Create("Name")->AddComponent<eng::ui::Text>());
    item->CheckMark.Reset(eng::GameObject::Create("Check"));

    // The first argument is the language the row stands for, the second the one now chosen; the
    // mark shows when they match.
    item->ChatSetData(LanguagePanelNumber(Languages::COMPLEX), LanguagePanelNumber(Languages::COMPLEX));
    EXPECT_EQ(item->LanguageName->text, "全部语言");
    EXPECT_TRUE(item->CheckMark->activeSelf());

    // An ordinary language still uses its native name rather than the localized table.
    item->ChatSetData(LanguagePanelNumber(Languages::DEU), LanguagePanelNumber(Languages::COMPLEX));
    EXPECT_EQ(item->LanguageName->text, "Deutsch");
    EXPECT_FALSE(item->CheckMark->activeSelf());
}

} // namespace widget_test
