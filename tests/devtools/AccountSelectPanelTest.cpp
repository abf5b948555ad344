/*
 * Types labels into the test login panel, presses its buttons and checks the id its callback
 * receives. SetUp registers a callback that stores the answer in chosen, and Choose clears that
 * value first, so an earlier answer cannot pass for a new one. The one fixture serves both a
 * development run and a release run, which differ in whether the panel's account map is filled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "devtools/ui/AccountSelectPanel.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/core/GameObject.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::AccountSelectPanel;

// The test login panel from its shipped template over the shipped test accounts, in a development run or not.
template <bool Development> class AccountSelectPanelOn : public gc_test::ScreenTest {
protected:
    void SetUp() override {
        AccountSelectPanel::ShowPanel([this](const std::string& id) { chosen = id; });
        panel = this->template OpenedPanel<AccountSelectPanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->AccountInput);
        this->Step(2);
        ASSERT_TRUE(panel->Callback);
    }
    std::string Choose(const std::string& typed) {
        chosen.reset();
        // An answer hides the panel, so it is shown again before each further choice.
        panel->gameObject().SetActive(true);
        panel->AccountInput->SetText(typed);
        EXPECT_TRUE(panel->AccountLoginButton->Press());
        EXPECT_FALSE(panel->gameObject().activeSelf());
        // The fallback text tells a callback that never ran from one that answered with an empty
        // id.
        return chosen.value_or("<no answer>");
    }

    // Takes effect while the fixture is constructed, so the mode is already set when SetUp opens
    // the panel.
    eng::DevelopmentRun::Scoped development{Development};
    AccountSelectPanel* panel = nullptr;
    std::optional<std::string> chosen;
};

using AccountSelectPanelTest = AccountSelectPanelOn<true>;
using AccountSelectPanelReleaseTest = AccountSelectPanelOn<false>;

TEST_F(AccountSelectPanelTest, LabelsInEitherSpellingGiveTheirAccountAndOthersLogInNormally) {
    ASSERT_EQ(panel->AccountMap.size(), 6U);
    const std::string upper = Choose("TESTA");
    EXPECT_FALSE(upper.empty());
    EXPECT_EQ(Choose("testa"), upper);
    EXPECT_EQ(Choose("TestA"), ""); // mixed case is no label
    EXPECT_EQ(Choose(""), "");
}

TEST_F(AccountSelectPanelTest, NormalLoginAnswersAnEmptyIdAndHidesThePanel) {
    ASSERT_TRUE(panel->NormalButton->Press());
    EXPECT_EQ(chosen, std::optional<std::string>(""));
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// Outside a development run the panel knows no test account.
TEST_F(AccountSelectPanelReleaseTest, OffersNoTestAccount) {
    EXPECT_TRUE(panel->AccountMap.empty());
    EXPECT_EQ(Choose("TESTA"), "");
}

} // namespace
