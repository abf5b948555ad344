/*
 * Plays the panel that introduces newly gained roles and checks how long a turn lasts, what a tap
 * does and how a dialogue line is cut into steps. The fixture loads small tables in which an item
 * row's Value leads to the role row holding its text and voice name, then makes clips of known
 * length. Play opens the panel with one role, and the panel's callback sets the flag that
 * TurnSeconds polls while it moves the clock. The dialogue cases need no panel and call the
 * splitting function directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/SoundControl.h"
#include "roles/data/RoleDateStaticData.h"
#include "shops/ui/ChangePetPic.h"
#include "shops/ui/GetNewRoleShow.h"
#include "shops/ui/GetNewRoleShowPanel.h"
#include "support/client/FakeSettings.h"
#include "support/client/ScreenTest.h"

namespace new_role_show {

using Game::GetNewRoleShow;
using Game::GetNewRoleShowPanel;

// The static id picks the table row, the other id marks the single item: Role("LONG") gets _id
// "uLONG" and row LONG, whose Value 1001 leads to the role row with Intro_Long.
std::shared_ptr<Game::ItemData> Role(const char* id) {
    auto item = std::make_shared<Game::ItemData>();
    item->_id = std::string("u") + id;
    item->_StaticID = id;
    return item;
}

// Roles with a voice of 14 s, one of 6 s and one without a voice, played by the shipped panel.
class NewRoleShowTest : public gc_test::ScreenTest {
protected:
    NewRoleShowTest() {
        gc_test::UseSetting<Game::MiscSetting>();
        // A stored volume outlives the fixture, so the key is deleted here and again in the
        // destructor; no test then starts with a volume left by another.
        eng::StoredSettings::Instance().DeleteKey(Game::CustomSetting::AudioVolumeKey);
        Game::ItemStaticData::InitStaticData("ID,TYPE,NAME,Color,Value\nLONG,17,R_LONG,4,1001\n"
                                             "SHORT,17,R_SHORT,3,1002\nMUTE,17,R_MUTE,3,1003\n",
                                             true);
        // The blanks around voice_short belong to the data: the clip below is named without them,
        // so the 10 s turn of SHORT also depends on the name being trimmed.
        Game::RoleDateStaticData::InitStaticData("ID,RoleIntroduce,RoleIntroduceSound\n"
                                                 "1001,Intro_Long,voice_long\n1002,Intro_Short, voice_short \n"
                                                 "1003,Intro_Mute,\n",
                                                 true);
        engine->System<eng::AudioSystem>().CreateClip("voice_long", 14);
        engine->System<eng::AudioSystem>().CreateClip("voice_short", 6);
        Game::SoundControl* sound = Game::SoundControl::Instance();
        // A missing sound control makes the condition false, so the wait runs out and reports a
        // failure without dereferencing null. EXPECT is used because gtest's fatal assertions
        // return from the function, which a constructor does not allow.
        EXPECT_TRUE(StepUntil([&] { return sound && sound->Ready; }, 120));
    }
    ~NewRoleShowTest() override { eng::StoredSettings::Instance().DeleteKey(Game::CustomSetting::AudioVolumeKey); }
    GetNewRoleShowPanel* Play(const char* id) {
        done = false;
        // The flag takes the panel's own result, so a turn that ended with false would look
        // unfinished to TurnSeconds.
        GetNewRoleShowPanel::ShowPanel({Role(id)}, [this](GetNewRoleShowPanel*, bool ok) { done = ok; });
        auto* panel = OpenedPanel<GetNewRoleShowPanel>();
        EXPECT_NE(panel, nullptr);
        Step();
        return panel;
    }
    // Seconds of game time, in steps of 0.5 s, until the turn ends (at most 70).
    float TurnSeconds() {
        // The limit lies above the longest expected turn of 60 s, so a panel that never ends
        // yields 70 and fails the comparison instead of hanging.
        float seconds = 0;
        while (!done && seconds < 70) {
            engine->Step(0.5f, 1);
            seconds += 0.5f;
        }
        return seconds;
    }

    bool done = false;
};

struct TurnCase {
    const char* role;
    float seconds;
};
class NewRoleTurnTest : public NewRoleShowTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(NewRoleTurnTest, ATurnLastsTheLongerOfTenSecondsAndTheVoiceAndWithoutAVoiceTheLongestTime) {
    Play(GetParam().role);
    // The tolerance absorbs the half-second steps and the frame that Play has already run.
    EXPECT_NEAR(TurnSeconds(), GetParam().seconds, 1.0f);
}

// LONG gives max(10, 14) = 14, SHORT gives max(10, 6) = 10, and MUTE has no clip to measure and
// gets 60. The role id becomes the test's name suffix, so it must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Voices, NewRoleTurnTest,
                         ::testing::Values(TurnCase{"LONG", 14}, TurnCase{"SHORT", 10}, TurnCase{"MUTE", 60}),
                         [](const auto& p) { return std::string(p.param.role); });

TEST_F(NewRoleShowTest, ATapEndsTheTurnAtOnceAndStopsTheVoice) {
    GetNewRoleShowPanel* panel = Play("LONG");
    ASSERT_NE(panel->Current(), nullptr);
    EXPECT_EQ(panel->Current()->Name->text, "R_LONG");
    EXPECT_EQ(panel->Current()->Dialog->text, "Intro_Long");
    EXPECT_FLOAT_EQ(panel->Current()->inSec, 14);
    // Two seconds is far short of the 14 s voice, so the end seen below can come only from the
    // tap.
    engine->Step(2.0f, 1);
    panel->OnPanelClick();
    Step(2);
    EXPECT_TRUE(done);
    Game::SoundControl* sound = Game::SoundControl::Instance();
    // Entries of the list can be empty, hence the check before isPlaying.
    for (const auto& voice : sound->DialogSounds)
        EXPECT_FALSE(voice && voice->isPlaying());
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the panel hides after the last role";
}

TEST_F(NewRoleShowTest, ARoleWithoutAVoiceShowsItsNameAndNoLine) {
    GetNewRoleShowPanel* panel = Play("MUTE");
    ASSERT_NE(panel->Current(), nullptr);
    EXPECT_EQ(panel->Current()->Name->text, "R_MUTE");
    EXPECT_EQ(panel->Current()->Dialog->text, "");
    EXPECT_TRUE(panel->Current()->PlaySound);
    // The picture card sits under its holder with its own name part hidden: the presentation names the role.
    ASSERT_TRUE(panel->Current()->ShowCharacterParent);
    auto* picture = panel->Current()->ShowCharacterParent->GetComponentInChildren<Game::ChangePetPic>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->ItemData()->StaticID(), "MUTE");
    ASSERT_TRUE(picture->PetNameItem);
    EXPECT_FALSE(picture->PetNameItem->activeSelf());
}

TEST(NewRoleDialogTest, MarkupRunsAreCopiedWholeAndTheLastStepIsTheLine) {
    const std::string line = "Hi <color=#f00>Red</color>!";
    const auto steps = GetNewRoleShow::DialogSteps(line);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), line);
    // Plain characters are added one at a time, while a run from its opening tag to its closing
    // tag is added in a single step, so no step shows half a tag.
    EXPECT_EQ(steps, (std::vector<std::string>{"H", "Hi", "Hi ", "Hi <color=#f00>Red</color>",
                                               "Hi <color=#f00>Red</color>!"}));
    // Without a closing part the run starting at "<" takes the whole rest: "a", then "a<b".
    EXPECT_EQ(GetNewRoleShow::DialogSteps("a<b"), (std::vector<std::string>{"a", "a<b"}))
        << "an unclosed run goes to the end";
    // An empty line has no steps at all, so back() must not be called on the result unchecked.
    EXPECT_TRUE(GetNewRoleShow::DialogSteps("").empty());
}

} // namespace new_role_show
