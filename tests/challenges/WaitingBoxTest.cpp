// The matching wait box in the logged-in client: its running number on the device clock and its cancel action.
#include <gtest/gtest.h>

#include "challenges/ui/WaitingBox.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "lobby/ui/LobbyToolBar.h"
#include "progression/StageControl.h"
#include "support/client/KnownAccountPlayTest.h"

namespace {

using Game::WaitingBox;

class WaitingBoxTest : public gc_test::KnownAccountPlayTest {
protected:
    // The box shown at 10:00:00 of the device clock (its template loaded before), counting its cancels.
    WaitingBox* Open() {
        if (!loggedIn) return nullptr;
        Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
        if (!TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }))
            return nullptr;
        WaitingBox::ShowPanel("", nullptr);
        if (!StepUntilReal([] { return WaitingBox::IsShow(); }, 10)) return nullptr;
        PanelOf<WaitingBox>()->Hide();
        SetClocks(At(3, 1, 10));
        WaitingBox::ShowPanel("Matching ", [this] { ++cancels; });
        return WaitingBox::IsShow() ? PanelOf<WaitingBox>() : nullptr;
    }
    int cancels = 0;
};

TEST_F(WaitingBoxTest, TheNumberCountsTheWholeSecondsDownFromSixtyAndStaysAtZero) {
    WaitingBox* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(Game::CanvasControl::Instance()->FindPanel(WaitingBox::UIName), nullptr) << "on the main canvas";
    for (const auto& [at, shown] : {std::pair{At(3, 1, 10, 0, 0), "60"}, std::pair{At(3, 1, 10, 0, 15), "45"},
                                    std::pair{At(3, 1, 10, 0, 59), "1"}, std::pair{At(3, 1, 10, 1, 0), "0"},
                                    std::pair{At(3, 1, 10, 2, 30), "0"}}) {
        SetClocks(at);
        Step();
        EXPECT_EQ(box->Title->text, std::string("Matching ") + shown);
    }
}

// Hiding the box from code cancels it once, as the button does; a later press finds no action.
TEST_F(WaitingBoxTest, HidingCancelsOnceAndALaterCancelCallsNothing) {
    WaitingBox* box = Open();
    ASSERT_NE(box, nullptr);
    WaitingBox::HidePanel();
    Step();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(WaitingBox::IsShow());
    box->OnCancel();
    EXPECT_EQ(cancels, 1);
}

TEST_F(WaitingBoxTest, TheBackKeyCancelsTheShownBox) {
    ASSERT_NE(Open(), nullptr);
    Game::LobbyToolBar::ProcessOnBackEvent();
    Step();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(WaitingBox::IsShow());
}

} // namespace
