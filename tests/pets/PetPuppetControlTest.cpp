#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "pets/PetPuppetControl.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "support/client/FakePetViewer.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::PetPuppetControl;

// A 2D pet of pet P1 on the main canvas: its touch area "Pet" with the head zone above the chest zone above the
// other zone (each 200 x 100 pixels), the hand, the hold bar and the bubble; the lobby viewer a stand-in whose
// recorded motions tell what the pet played. P1 has one reaction row of each touch type.
class PetPuppetControlTest : public gc_test::ScreenTest {
protected:
    PetPuppetControlTest() {
        // The spaces around Body_Head are there on purpose: the full hold test expects the motion
        // under its trimmed name. The Dialog column is empty in every row, so the bubble tests
        // bring their own text through ShowDialog.
        Game::PetBehaviorStaticData::InitStaticData(
            "TribeID,EventID,VoiceFile,UIEffectFile,FaceFile,BehaviorFile,Dialog\n"
            "P1,26,,,Face_Hello,Body_Hello,\nP1,28,,,Face_Head, Body_Head "
            ",\nP1,29,,,Face_Chest,Body_Chest,\nP1,30,,,Face_Other,Body_Other,\n",
            true);
        viewer = gc_test::InstallFakePetViewer();
        // Child rectangles are relative to this one. The head zone at (0, 200) therefore covers x
        // 400 to 600 and y 300 to 400 on the canvas, with its centre at (500, 350).
        eng::GameObject* area = Place("Pet", canvasObject, {400, 100, 200, 300}, false);
        pet = area->AddComponent<PetPuppetControl>();
        pet->PetTribeID = "P1";
        pet->TouchHead.Reset(Place("TouchHead", area, {0, 200, 200, 100}, true));
        pet->TouchChest.Reset(Place("TouchChest", area, {0, 100, 200, 100}, true));
        pet->TouchOther.Reset(Place("TouchOther", area, {0, 0, 200, 100}, true));
        pet->HandRectTrans.Reset(Place("Hand", area, {0, 0, 40, 40}, false));
        // The bar gets a parent of its own because the tests look at that parent's active state,
        // while the fill amount is read from the child image.
        eng::GameObject* barRoot = Place("BarRoot", area, {0, 310, 200, 10}, false);
        pet->TouchProgressBar.Reset(Place("Bar", barRoot, {0, 0, 200, 10}, false)->AddComponent<eng::ui::Image>());
        pet->ShowTouchProgressBar = true;
        eng::GameObject* bubble = Place("Bubble", area, {0, 320, 200, 60}, false);
        pet->DialogText.Reset(Place("Line", bubble, {0, 0, 200, 60}, false)->AddComponent<eng::ui::Text>());
        pet->OnTouchHeadSuccess = [this] { ++headTouches; };
        Step();
        viewer->SetPetID("P1", nullptr);
        Step(2); // the stand-in's figure is ready
    }

    // A UI object at a rectangle of its parent (bottom-left anchored); an image that takes pointers when asked.
    static eng::GameObject* Place(const char* name, eng::GameObject* parent, eng::Rect r, bool target) {
        eng::GameObject* go = eng::ui::CreateUIObject(name, parent);
        auto& rt = eng::ui::RectTransform::Of(*go);
        // With both anchors and the pivot at zero, the position is the offset between the lower
        // left corners of parent and child, and sizeDelta is the full size. Anchors set apart
        // would add part of the parent's size to it.
        rt.anchorMin = rt.anchorMax = rt.pivot = eng::Vector2::zero;
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        if (target) go->AddComponent<eng::ui::Image>()->color = eng::Color{1, 1, 1, 0.01f};
        return go;
    }
    // Tells only whether the motion was recorded since the list was last cleared, not how often or
    // in what order.
    bool Played(const std::string& body) const {
        const auto motions = viewer->BodyMotions();
        return std::find(motions.begin(), motions.end(), body) != motions.end();
    }
    eng::GameObject* Bubble() const { return pet->DialogText->gameObject().parent(); }

    std::shared_ptr<gc_test::FakePetViewer> viewer;
    // Not owned by the fixture: the component belongs to the Pet object.
    PetPuppetControl* pet = nullptr;
    int headTouches = 0;
};

// Half a second of holding fills half the bar, so a hold completes after about one second. Holding
// on to 1.5 seconds leaves time for a second completion, which the counter would show.
TEST_F(PetPuppetControlTest, AFullHoldOnTheHeadLaughsFillsTheBarAndTouchesTheHeadOnce) {
    auto& in = eng::Input::Get();
    const eng::Vector2 head = gc_test::ScreenDriver::CenterOf(*pet->TouchHead);
    in.TouchBegin(gc_test::ScreenDriver::kFinger, head);
    Screen().Step();
    // The move makes the press a drag. Twelve pixels stay well inside the head zone, whose sides
    // are 100 pixels from its centre.
    in.TouchMove(gc_test::ScreenDriver::kFinger, head + eng::Vector2{12, 0});
    Screen().Step();
    ASSERT_TRUE(pet->IsDrag);
    EXPECT_TRUE(Played(PetPuppetControl::LaughMotion)) << "the finger over the head";
    EXPECT_TRUE(pet->HandRectTrans->activeSelf());
    const eng::Rect hand = eng::ui::RectTransform::Of(*pet->HandRectTrans).ScreenRect();
    EXPECT_NEAR(hand.x, head.x + 12, 1e-3f) << "the hand's pivot (its corner) follows the finger";
    EXPECT_NEAR(hand.y, head.y, 1e-3f);
    // The clock is read a few frames after the press, and each loop may overrun by up to a frame.
    // The 0.05 tolerance on the fill takes up both.
    const double start = eng::Time::time();
    while (eng::Time::time() - start < 0.5)
        Screen().Step();
    EXPECT_NEAR(pet->TouchProgressBar->fillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(pet->TouchProgressBar->gameObject().parent()->activeSelf());
    while (eng::Time::time() - start < 1.5)
        Screen().Step();
    in.TouchEnd(gc_test::ScreenDriver::kFinger);
    Screen().Step();
    EXPECT_EQ(headTouches, 1) << "a hold completes once";
    EXPECT_TRUE(Played("Body_Head")) << "the head reaction, trimmed";
    EXPECT_FALSE(pet->IsDrag);
    EXPECT_FALSE(pet->TouchProgressBar->gameObject().parent()->activeSelf());
}

// The finger crosses the head on its way to the chest. Time spent there must not complete a head
// hold, so both the callback counter and the head reaction are checked.
TEST_F(PetPuppetControlTest, MovingTheHeldFingerOverTheChestReactsThereAndTouchesNoHead) {
    ASSERT_TRUE(Screen().DragOver({"Pet/TouchHead", "Pet/TouchChest"}, 1.5f));
    EXPECT_TRUE(Played("Body_Chest"));
    EXPECT_EQ(headTouches, 0);
    EXPECT_FALSE(Played("Body_Head"));
    EXPECT_FALSE(pet->IsDrag) << "the chest reaction ended the hold";
}

// The hold lasts the same 1.5 seconds that complete a head touch in the first test, so its lack of
// effect comes from IsCanTouch alone. The tap that follows shows that the flag does not block
// taps.
TEST_F(PetPuppetControlTest, APetThatCannotBeTouchedIgnoresHoldsButReactsToTaps) {
    pet->IsCanTouch = false;
    ASSERT_TRUE(Screen().DragOver({"Pet/TouchHead"}, 1.5f));
    EXPECT_EQ(headTouches, 0);
    EXPECT_FALSE(Played(PetPuppetControl::LaughMotion));
    Screen().Tap(gc_test::ScreenDriver::CenterOf(*pet->TouchOther));
    EXPECT_TRUE(Played("Body_Other"));
    EXPECT_EQ(headTouches, 0);
}

// The first tap starts a reaction, and the second comes while IsPlayMotion is still set. Forty
// frames later the flag has dropped, and the very same chest tap is accepted.
TEST_F(PetPuppetControlTest, ATapDuringTheFirstHalfSecondOfAReactionIsIgnored) {
    Screen().Tap(gc_test::ScreenDriver::CenterOf(*pet->TouchOther));
    ASSERT_TRUE(pet->IsPlayMotion);
    viewer->motions.clear();
    Screen().Tap(gc_test::ScreenDriver::CenterOf(*pet->TouchChest));
    EXPECT_FALSE(Played("Body_Chest"));
    Screen().Step(40);
    EXPECT_FALSE(pet->IsPlayMotion);
    Screen().Tap(gc_test::ScreenDriver::CenterOf(*pet->TouchChest));
    EXPECT_TRUE(Played("Body_Chest"));
}

// The text is compared right after each call with no frame stepped, so the line must be complete
// when ShowDialog returns. The second call replaces the first line instead of adding to it.
TEST_F(PetPuppetControlTest, AColouredWordEntersTheBubbleWholeInOneCall) {
    pet->ShowDialog("Hi <color=#FF0000>cat</color>!");
    EXPECT_EQ(pet->DialogText->text, "Hi <color=#FF0000>cat</color>!");
    EXPECT_TRUE(Bubble()->activeSelf());
    pet->ShowDialog("open <b tag");
    EXPECT_EQ(pet->DialogText->text, "open <b tag") << "an unclosed tag ends the walk at the end of the text";
}

// One run of the tag copy: index is where the copy starts in text, copied is what must be
// appended, and last is the index of the final character copied. In "a<b>c</b>d" from 1, the
// second ">" is at 8, so the copy covers 1 to 8 and leaves out the "d".
struct TagCase {
    const char* text;
    std::size_t index;
    const char* copied;
    std::size_t last;
};

class AppendToTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(AppendToTagTest, CopiesTheRunThroughItsSecondCloseOrToTheEnd) {
    // Starting from "x" instead of an empty string shows that the helper appends and keeps what
    // was already built.
    std::string built = "x";
    const std::size_t last = PetPuppetControl::AppendToTag(built, GetParam().text, GetParam().index);
    EXPECT_EQ(built, std::string("x") + GetParam().copied);
    EXPECT_EQ(last, GetParam().last);
    EXPECT_GE(last, GetParam().index) << "the walk always moves on";
}

INSTANTIATE_TEST_SUITE_P(Runs, AppendToTagTest,
                         ::testing::Values(TagCase{"a<b>c</b>d", 1, "<b>c</b>", 8}, TagCase{"a<b>c", 1, "<b>c", 4},
                                           TagCase{"a<", 1, "<", 1}, TagCase{"<i>x</i>", 0, "<i>x</i>", 7}));

TEST_F(PetPuppetControlTest, TheBubbleIsHiddenAfterFiveSecondsWhenItsAnimationNeverEnds) {
    // An animator without states never reaches "Base Layer.Hide".
    pet->DialogAnimator.Reset(Bubble()->AddComponent<eng::Animator>());
    pet->ShowDialog("hello");
    pet->HideDialog();
    // The checks at 4.5 and 5.3 seconds lie on either side of the five second limit, far enough
    // away that the length of a frame cannot change the result.
    const double start = eng::Time::time();
    while (eng::Time::time() - start < 4.5)
        Screen().Step();
    EXPECT_TRUE(Bubble()->activeSelf());
    while (eng::Time::time() - start < 5.3)
        Screen().Step();
    EXPECT_FALSE(Bubble()->activeSelf());
}

TEST_F(PetPuppetControlTest, ALoadShowsTheFigureOnceReadyAndGreetsOnlyOnceAfterALogin) {
    pet->Puppet.Reset(
        Place("Figure", pet->gameObject().parent(), {0, 0, 10, 10}, false)->AddComponent<eng::ui::RawImage>());
    Game::GameControl* game = Game::GameControl::Instance();
    ASSERT_NE(game, nullptr);
    // The greeting is tested with both flags set. The load clears IsShowLoginHello, which is why
    // the second load further down goes straight to the idle motion.
    game->GameReady = true;
    game->IsShowLoginHello = true;
    viewer->asked.clear();
    viewer->motions.clear();
    pet->LoadPuppet("P1");
    // Checked before any frame is stepped, so the figure has to be hidden within LoadPuppet
    // itself.
    EXPECT_FALSE(pet->Puppet->gameObject().activeSelf()) << "hidden while the figure loads";
    EXPECT_EQ(viewer->asked, std::vector<std::string>{"P1"});
    Screen().Step(3);
    EXPECT_TRUE(pet->Puppet->gameObject().activeSelf());
    EXPECT_TRUE(Played("Body_Hello"));
    EXPECT_FALSE(game->IsShowLoginHello) << "the greeting is played once";

    viewer->motions.clear();
    pet->LoadPuppet("P1");
    Screen().Step(3);
    EXPECT_EQ(viewer->BodyMotions(), std::vector<std::string>{"Normal_Body.mtn"}) << "later loads idle, forced";
}

TEST_F(PetPuppetControlTest, MotionsGoOnlyWhenTheyChangeUnlessForced) {
    viewer->motions.clear();
    // The forced idle records a body and a face motion, and the unforced repeat records nothing
    // because neither changed. The forced sleep then records the new body and the current face
    // again, which makes four entries, with true marking the face ones.
    pet->Idle(true);
    pet->Idle(false);
    pet->SetIdleMotion("Sleep_Body.mtn", "", true);
    using M = gc_test::FakePetViewer::Motion;
    EXPECT_EQ(viewer->motions,
              (std::vector<M>{
                  {"Normal_Body.mtn", false}, {"Normal.mtn", true}, {"Sleep_Body.mtn", false}, {"Normal.mtn", true}}))
        << "an empty face motion keeps the current one";
}

} // namespace
