/*
 * Sends an animation event receiver the messages an animation clip would raise and checks what
 * changes in the camera, ground warnings, head bar, animator, sounds, statuses and screen effects.
 * The fixture builds a stage with a camera and a fighter who is the main player, and puts the
 * receiver on the same object as the fighter's animator. Messages are dispatched by function name
 * with a text or number as argument. Some results are there as soon as the call returns, while
 * others need frames to be stepped first. Two tests cover how saved event data turns into event
 * arguments and integers.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../combat/FighterFixture.h"
#include "combat/data/RoleSoundStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusStaticData.h"
#include "core/CustomSetting.h"
#include "core/ui/CanvasControl.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Projector.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterSoundControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/data/AnimationEventsSaveData.h"
#include "rooms/GNetCharacter.h"
#include "stage/LevelDesignControl.h"
#include "stage/ShowPanel.h"
#include "support/client/NetRole.h"

namespace {

// Stands for an open story show in the canvas's panel list.
class EventsShowStandIn : public eng::Component {
public:
    std::string_view TypeName() const override { return "EventsShowStandIn"; }
    bool WantsUpdate() const override { return false; }
};

// A fighter with the receiver on its model, a battle stage with a battle camera, and (for the warnings) a running
// skill WARN whose trigger 2 warns with a fan and trigger 1 with a circle (the demo projector templates).
class EventReceiver : public combat_test::FighterTest {
protected:
    EventReceiver() {
        Game::SkillStaticData::InitStaticData("ID,PROPERTY,ANIMATON_FIRE,USING_TIME\nWARN,1,p1001_atk1,0.45\n", true);
        // Triggers 3 and 4 are there for the negative cases: 3 names a warning for which no
        // projector is expected, and 4 leaves the name empty.
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,MISSILE_NAME,WARNINGEFFECT\n"
                                                     "WARN,1,M_Plain,FX_Warning_circle\n"
                                                     "WARN,2,M_Plain,FX_Warning_fan\n"
                                                     "WARN,3,M_Plain,FX_Warning_star\n"
                                                     "WARN,4,M_Plain,\n",
                                                     true);
        stage = MakeStage();
        stage->GameCameraControl = eng::GameObject::Create("Camera")->AddComponent<Game::GameCameraControl>();
        fighter = MakeFighter();
        fighter->Init(Data("RUNNER", "9001"), Game::CampEnum::PLAYER_CAMP, true);
        stage->MainPlayerControl = fighter;
        // The receiver sits on the animator's object, not on the fighter's root, so it has to find
        // the fighter from there.
        receiver = AnimatorOf(fighter)->gameObject().AddComponent<Game::AnimationEventUtility>();
        Step();
    }
    // Both settings are reached through a global accessor, so a test that switches one off would
    // otherwise change the tests after it. The destructor also runs when an ASSERT leaves a test
    // body early.
    ~EventReceiver() override {
        Game::CustomSetting().SetIsShowEffect(true);
        Game::CustomSetting().SetAnimationZoom(true);
        eng::Resources::ClearMemoryAssets();
    }
    void Send(const char* function, eng::MessageArg arg) { receiver->gameObject().SendMessage(function, arg); }
    // Looks at the fighter's direct children and keeps their order, so a later warning comes after
    // an earlier one. The name is matched as a substring, which leaves room for anything added
    // before or after it.
    std::vector<eng::GameObject*> Warnings() const {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* child : fighter->gameObject().Children())
            if (child->name().find("WarningProjector") != std::string::npos) out.push_back(child);
        return out;
    }

    Game::BattleStageControl* stage = nullptr;
    Game::CharacterControl* fighter = nullptr;
    Game::AnimationEventUtility* receiver = nullptr;
};

TEST_F(EventReceiver, AZoomNeedsTimeAndLengthAndTakesTheBuildSettingsForTheRest) {
    const Battle::CameraSetting& fallback = Game::MiscSetting::Instance().CameraSetting;
    struct Case {
        const char* text;
        bool mainPlayer;
        float time, length, height, offset; // time -1: no zoom
    };
    // The text is time_length_height_offset. "0.5_6_3_1.5" gives 0.5, 6, 3 and 1.5; in "0.5_6_x"
    // the unreadable height falls back to the settings and the zoom still happens. "0.5" and
    // "0.5_y" have no usable length, so nothing is set.
    for (const Case& c :
         {Case{"0.5_6", true, 0.5f, 6, fallback.Height, fallback.TargetOffset},
          Case{"0.5_6_3_1.5", true, 0.5f, 6, 3, 1.5f},
          Case{"0.5_6_x", true, 0.5f, 6, fallback.Height, fallback.TargetOffset}, Case{"0.5", true, -1, 0, 0, 0},
          Case{"0.5_y", true, -1, 0, 0, 0}, Case{"0.5_6", false, -1, 0, 0, 0}}) {
        SCOPED_TRACE(c.text);
        Game::GameCameraControl* camera = stage->GameCameraControl.Get();
        // Put back to -1 before each case, so that a time left by the previous case can't pass for
        // a new zoom, and a value still at -1 shows that the event was ignored.
        camera->KeyControlTime = -1;
        stage->MainPlayerControl = c.mainPlayer ? fighter : nullptr;
        Send("OnZoom", std::string(c.text));
        EXPECT_FLOAT_EQ(camera->KeyControlTime, c.time);
        // Without a zoom the camera setting still holds what an earlier case wrote, so there is
        // nothing to compare.
        if (c.time < 0) continue;
        EXPECT_FLOAT_EQ(camera->KeyCameraSetting.Length, c.length);
        EXPECT_FLOAT_EQ(camera->KeyCameraSetting.Height, c.height);
        EXPECT_FLOAT_EQ(camera->KeyCameraSetting.TargetOffset, c.offset);
    }
    Game::CustomSetting().SetAnimationZoom(false);
    stage->GameCameraControl->KeyControlTime = -1;
    Send("OnZoom", std::string("0.5_6"));
    EXPECT_FLOAT_EQ(stage->GameCameraControl->KeyControlTime, -1) << "the player's zoom setting is off";
}

TEST_F(EventReceiver, AGroundWarningShowsTheTriggersProjectorTurnedAndSizedUnderTheFighter) {
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    // The trigger number in the text is looked up in the skill the fighter is running, so a
    // warning needs this set first.
    fighter->CharacterSkillControl->NowSkillStaticData = Game::SkillStaticData::GetStaticData("WARN");
    // The text is trigger_size_angle. In turn: the angle is missing, the trigger is no number, the
    // angle is no number, trigger 9 does not exist, trigger 3 has the unmatched warning and
    // trigger 4 has none.
    for (const char* text : {"2_3", "x_3_45", "2_3_y", "9_3_45", "3_3_45", "4_3_45"})
        Send("OnWarningEffect", std::string(text));
    EXPECT_TRUE(Warnings().empty()) << "malformed texts, unknown triggers and warnings show nothing";

    // Trigger 2, size 3, turned by 45 degrees: the size ends up as the projector's
    // orthographicSize and the angle as the rotation around y.
    Send("OnWarningEffect", std::string("2_3_45"));
    auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0]->name().find("WarningProjector_2"), std::string::npos) << "the fan";
    ASSERT_NE(warnings[0]->GetComponent<eng::Projector>(), nullptr);
    EXPECT_FLOAT_EQ(warnings[0]->GetComponent<eng::Projector>()->orthographicSize, 3);
    EXPECT_NEAR(warnings[0]->transform().localEulerAngles().y, 45, 1e-3f);
    EXPECT_NEAR(warnings[0]->transform().localEulerAngles().x, 90, 1e-3f) << "projects downward";
    ASSERT_NE(warnings[0]->GetComponent<Game::EffectControl>(), nullptr);
    EXPECT_FLOAT_EQ(warnings[0]->GetComponent<Game::EffectControl>()->LiveTime, 1.5f);

    // No frame runs between the two events, so the fan is still there and the circle follows it at
    // index 1.
    Send("OnWarningEffect", std::string("1_2_0"));
    warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[1]->name().find("WarningProjector_2"), std::string::npos) << "the circle";

    // The count has to stay at 2: the setting stops new warnings, and those already on show
    // remain.
    Game::CustomSetting().SetIsShowEffect(false);
    Send("OnWarningEffect", std::string("2_3_45"));
    EXPECT_EQ(Warnings().size(), 2u) << "effect display off";
    eng::Folders::SetResources("");
}

TEST_F(EventReceiver, ANewHeadBarHeightMovesTheBarAndRefocusesTheCamera) {
    auto* bar = eng::GameObject::Create("Bar")->AddComponent<Game::BloodControl>();
    fighter->BloodUI = bar;
    int refocused = 0;
    // The focus is set before the callback is attached, so this call isn't counted and the 1
    // expected below comes from the event alone.
    stage->GameCameraControl->SetFocusTarget(fighter);
    stage->GameCameraControl->onFocusChange = [&refocused](Game::CharacterControl*) { ++refocused; };
    Send("OnSetBloodHight", 3.5f);
    EXPECT_FLOAT_EQ(bar->Height, 3.5f);
    EXPECT_FLOAT_EQ(fighter->BloodUIHeight, 3.5f);
    EXPECT_EQ(refocused, 1);
    stage->GameCameraControl->SetFocusTarget(nullptr);
    // Cleared after the focus is dropped, because dropping it may itself raise the callback.
    refocused = 0;
    Send("OnSetBloodHight", 2.0f);
    EXPECT_FLOAT_EQ(bar->Height, 2.0f);
    EXPECT_EQ(refocused, 0) << "not in focus";
}

TEST_F(EventReceiver, AControllerLinkBecomesTheBaseControllerAndPlaysIdle) {
    // Brings the animator into a state other than Idle, without which the switch to Idle below
    // would prove nothing.
    fighter->CharacterAnimatorControl()->Enter();
    Step(2);
    ASSERT_FALSE(AnimatorOf(fighter)->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    Send("OnChangeAnimatorLink", std::string("Animators/Nowhere"));
    EXPECT_FALSE(AnimatorOf(fighter)->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "a missing controller";
    Send("OnChangeAnimatorLink", std::string("Animators/Fighter"));
    EXPECT_TRUE(AnimatorOf(fighter)->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Compares the controller itself, not its content, so this relies on the loader handing out
    // the same object for the same path.
    EXPECT_EQ(AnimatorOf(fighter)->controller(), eng::Resources::LoadController("Animators/Fighter"));
    eng::Folders::SetResources("");
}

TEST_F(EventReceiver, ASoundListPlaysAClipOrReloadsATemplateWithoutAList) {
    // Three templates: EventList carries its sound list, EventBare has none, and a second
    // EventBare under Sound/player has one. The second is what the reload is expected to find.
    eng::Resources::AddDocument(
        "Sound/EventList",
        R"({"name": "EventList", "components": [{"type": "OnSoundList", "fields": {"SoundList": ["hit_slash"]}}]})");
    eng::Resources::AddDocument("Sound/EventBare", R"({"name": "EventBare"})");
    eng::Resources::AddDocument(
        "Sound/player/EventBare",
        R"({"name": "EventBare", "components": [{"type": "OnSoundList", "fields": {"SoundList": ["hit_ice"]}}]})");
    // The capture has to exist before the events are sent. The clip names appear in logged
    // warnings, and these tell which list was used.
    eng::log::Capture log;
    Send("OnSoundLink", std::string("Sound/EventList"));
    Step(3);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "Model: PlaySound( hit_slash ) as AudioClip"));
    // The bare template leads to a second load, from Sound/EventBare to Sound/player/EventBare, so
    // more frames are allowed before the log is read.
    Send("OnSoundLink", std::string("Sound/EventBare"));
    Step(30);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning,
                             "Model: SoundList( EventBare ) script missing... Reload path: Sound/player/EventBare"));
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "Model: PlaySound( hit_ice ) as AudioClip"));
}

TEST_F(EventReceiver, ARoleVoiceOfTheTriggerPlaysThroughTheFightersSoundPlayer) {
    // The role id 9001 matches the one the fighter was initialised with. Attack has a voice, Quiet
    // has a row with an empty list, and Hurt has no row.
    Game::RoleSoundStaticData::InitStaticData("RoleID,TriggerID,Sounds\n9001,Attack,EvVoice\n9001,Quiet,\n", true);
    // The path is built from the role and the voice: 9001 and EvVoice become
    // Sound/player/P9001/EvVoice_AudioSource. A change to that scheme needs this document moved as
    // well.
    eng::Resources::AddDocument("Sound/player/P9001/EvVoice_AudioSource",
                                R"({"name": "EvVoice_AudioSource", "components": [{"type": "AudioSource"}]})");
    // A reference to the live map, so the checks after each step see its current content.
    auto& played = fighter->CharacterSoundControl->AudioSourceMap;

    Send("OnRoleSound", std::string("Quiet")); // a row without voices
    Send("OnRoleSound", std::string("Hurt"));  // no row
    Step(3);
    EXPECT_TRUE(played.empty());

    Send("OnRoleSound", std::string("Attack"));
    Step(30);
    ASSERT_EQ(played.size(), 1u);
    const eng::Ref<eng::AudioSource>& voice = played.begin()->second;
    // A Ref tests false once its object is destroyed, so this also shows that the voice's source
    // still exists.
    ASSERT_TRUE(voice);
    EXPECT_NE(voice->gameObject().name().find("EvVoice"), std::string::npos);
}

TEST_F(EventReceiver, AStatusEventAddsAKnownStatusGivenByTheFighter) {
    Game::StatusStaticData::InitStaticData("ID,STACK_TYPE\nST_EVENT,EVENT\n", true);
    // Neither the empty id nor the unknown one may add a status or stop the test.
    for (const char* id : {"", "ST_NOWHERE"})
        Send("OnStatus", std::string(id));
    EXPECT_FALSE(fighter->CharacterStatusControl->ContainStatusID("ST_NOWHERE"));
    Send("OnStatus", std::string("ST_EVENT"));
    EXPECT_FALSE(fighter->CharacterStatusControl->ContainStatusID("ST_EVENT")) << "the battle has not started";
    auto* design = eng::GameObject::Create("LevelDesign")->AddComponent<Game::LevelDesignControl>();
    design->SetEnabled(false);
    // The stage gets its level design before the battle is marked as started, so the started stage
    // is never without one.
    stage->LevelDesignControl = design;
    stage->IsGameStart = true;
    // The same event as before, now accepted. No frame is stepped before the check, so the status
    // has to be added within the call.
    Send("OnStatus", std::string("ST_EVENT"));
    EXPECT_TRUE(fighter->CharacterStatusControl->ContainStatusID("ST_EVENT"));
}

TEST_F(EventReceiver, OnlyTheMainPlayersTeammatesCountAsPartners) {
    Game::CharacterControl* mate = MakeFighter("Mate");
    mate->Init(Data("RUNNER", "9001"), Game::CampEnum::PLAYER_CAMP, true);
    Game::CharacterControl* enemy = MakeFighter("Enemy");
    enemy->Init(Data("RUNNER", "9001"), Game::CampEnum::ENEMY_CAMP, true);
    struct Case {
        Game::CharacterControl* who;
        bool withMain, partner;
    };
    // The main player is not a partner of itself, the enemy is in another camp, and the mate stops
    // being a partner once the stage has no main player to compare with.
    for (const Case& c :
         {Case{fighter, true, false}, Case{mate, true, true}, Case{enemy, true, false}, Case{mate, false, false}}) {
        stage->MainPlayerControl = c.withMain ? fighter : nullptr;
        // The fixture's fighter already has a receiver and the mate is visited twice, so adding
        // one unconditionally would put a second on the same object.
        auto* events = AnimatorOf(c.who)->gameObject().GetOrAddComponent<Game::AnimationEventUtility>();
        EXPECT_EQ(events->IsSameCampPartner(), c.partner) << c.who->gameObject().name() << " " << c.withMain;
    }
}

TEST_F(EventReceiver, AColourFringeRisesForItsSecondsThenFadesOutAndSwitchesOff) {
    auto* screen = stage->GameCameraControl->gameObject().AddComponent<eng::PostProcessingBehaviour>();
    stage->GameCameraControl->PostProcessingControl();
    // Refers to the profile's own settings, so each check below reads the value of the latest
    // frame.
    const auto& fringe = screen->profile->chromaticAberration;
    // A remote player's copy in a room leaves the camera alone.
    fighter->GNetCharacter = fighter->gameObject().AddComponent<Game::GNetCharacter>();
    gc_test::SetNetRole(*fighter->GNetCharacter, Game::ENetCharacterType::RemotePlayer);
    Send("MotionBlur", 0.3f);
    Step(5, 0.02f);
    EXPECT_FALSE(fringe.enabled);
    gc_test::SetNetRole(*fighter->GNetCharacter, Game::ENetCharacterType::LocalPlayer);

    // With frames of 0.02 s the checks fall at 0.2, 0.4, 0.6 and 0.7 s of a 0.3 s event. The value
    // at 0.4 s must be above that at 0.2 s, and the one at 0.7 s below that at 0.6 s.
    Send("PlayerMotionBlur", 0.3f);
    Step(10, 0.02f);
    EXPECT_TRUE(fringe.enabled);
    const float risen = fringe.intensity;
    EXPECT_GT(risen, 0.3f);
    Step(10, 0.02f);
    EXPECT_GT(fringe.intensity, risen) << "still rising within the seconds";
    Step(10, 0.02f);
    EXPECT_LT(fringe.intensity, 1.5f);
    const float falling = fringe.intensity;
    Step(5, 0.02f);
    EXPECT_LT(fringe.intensity, falling) << "falling after the seconds";
    // Another 4 s, ample for the fade to end. The effect must be switched off as well as brought
    // down to zero.
    Step(200, 0.02f);
    EXPECT_FALSE(fringe.enabled);
    EXPECT_FLOAT_EQ(fringe.intensity, 0);

    stage->MainPlayerControl = nullptr;
    Send("PlayerMotionBlur", 0.3f);
    Step(5, 0.02f);
    EXPECT_FALSE(fringe.enabled) << "only the main player's own event";

    // A story show that opens cuts the pulse short.
    stage->MainPlayerControl = fighter;
    // The pulse is asked for 1 s and only 0.1 s has passed when the show opens, so it would still
    // be running one frame later if the show did not end it.
    Send("MotionBlur", 1.0f);
    Step(5, 0.02f);
    ASSERT_TRUE(fringe.enabled);
    auto* canvas = eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
    canvas->AddPanel(Game::ShowPanel::Name, eng::GameObject::Create("Show")->AddComponent<EventsShowStandIn>());
    Step(1, 0.02f);
    EXPECT_FALSE(fringe.enabled);
    EXPECT_FLOAT_EQ(fringe.intensity, 0);
}

TEST_F(EventReceiver, OnAStageObjectTheEffectEventsPlaceTheEffectOnThatObject) {
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
    eng::GameObject* barrel = eng::GameObject::Create("Barrel");
    barrel->transform().SetPosition({3, 0, 4});
    // The receiver goes on a child of the barrel, with no fighter involved. An unbound effect must
    // take its place from there, so x 3 is expected although only the barrel was moved.
    eng::GameObject* model = eng::GameObject::Create("Model", barrel);
    auto* objectEvents = model->AddComponent<Game::AnimationEventUtility>();
    ASSERT_FALSE(objectEvents->IsCharacter());
    // Searches the whole scene and not the model's children, because the unbound effect is
    // expected outside the model.
    const auto effectsNamed = [](const char* name) {
        std::vector<eng::GameObject*> out;
        for (auto* effect : eng::Engine::Current().FindObjectsOfType<Game::EffectControl>())
            if (effect->gameObject().name().find(name) != std::string::npos) out.push_back(&effect->gameObject());
        return out;
    };
    model->SendMessage("OnEffect", std::string("FX_Hit"));
    model->SendMessage("OnNoBindEffect", std::string("FX_Smoke"));
    // A link to a missing effect, sent among the valid ones to show that it doesn't keep them from
    // appearing.
    model->SendMessage("OnEffectLink", std::string("Effect/FX_Spark_Nowhere"));
    Step(30);
    const auto bound = effectsNamed("FX_Hit");
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_TRUE(bound[0]->IsChildOf(model));
    const auto loose = effectsNamed("FX_Smoke");
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_FALSE(loose[0]->IsChildOf(model));
    EXPECT_NEAR(loose[0]->transform().position().x, 3, 1e-4f);

    model->SendMessage("OnEffectLink", std::string("Effect/FX_Heal"));
    Step();
    const auto linked = effectsNamed("FX_Heal");
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_TRUE(linked[0]->IsChildOf(model));
    eng::Folders::SetResources("");
}

TEST(AnimationSaveDataObjects, AnObjectReferenceTravelsAsItsPathWhenNoTextIsGiven) {
    Game::AnimationSaveData saved;
    saved.functionName = "OnEffectLink";
    saved.objectReferenceParameter = "Effect/FX_Hit";
    // A number is set next to the reference, and the path still becomes the argument. Once a text
    // is given too, the text wins over both.
    saved.floatParameter = 2;
    EXPECT_EQ(std::get<std::string>(saved.CreateEvent().argument), "Effect/FX_Hit");
    saved.stringParameter = "FX_Burn1";
    EXPECT_EQ(std::get<std::string>(saved.CreateEvent().argument), "FX_Burn1");

    // The controller format has its own "object" key for the reference, and parsing it must yield
    // the same text argument as the saved data does.
    const auto controller = eng::AnimatorController::Parse(R"({"clips": [{"name": "c", "length": 1,
        "events": [{"time": 0.5, "function": "OnEffectLink", "object": "Effect/FX_Hit"}]}],
        "layers": [{"name": "Base Layer", "states": [{"name": "S", "clip": "c"}]}]})");
    ASSERT_NE(controller, nullptr);
    const auto& events = controller->clips().front()->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(events[0].argument), "Effect/FX_Hit");

    // The demo power asset links its sound list by path.
    const auto text = eng::FileUtil::ReadAllText(
        (gc_test::SourceDir() / "resources/AnimationKeys/P1001/p1001_power_fire.asset").string());
    ASSERT_TRUE(text);
    const auto asset = Game::AnimationEventsSaveData::FromJson(*text, "p1001_power_fire");
    ASSERT_NE(asset, nullptr);
    // Stops here on an empty list, since the checks below read its first element.
    ASSERT_FALSE(asset->AnimationEvents.empty());
    EXPECT_EQ(asset->AnimationEvents[0].functionName, "OnSoundLink");
    EXPECT_EQ(std::get<std::string>(asset->AnimationEvents[0].CreateEvent().argument), "Sound/PowerUpList");
}

// Found by fuzzing: numbers out of the int range, in an asset or as a float argument to an integer parameter,
// were converted to int unchecked (undefined; the sanitizer build stops on it). They saturate now.
TEST_F(EventReceiver, NumbersPastTheIntRangeSaturateInAssetsAndIntegerEvents) {
    // 1e12 lies far above the int maximum of 2147483647, so it becomes that maximum, and -1e12
    // becomes the minimum. 7.9 is in range and loses its fraction, giving 7.
    const auto asset = Game::AnimationEventsSaveData::FromJson(
        R"({"AnimationEvents": [{"functionName": "OnFireMissile", "intParameter": 1e12},
                                {"functionName": "OnFireMissile", "intParameter": -1e12},
                                {"functionName": "OnFireMissile", "intParameter": 7.9}]})",
        "saturating");
    ASSERT_NE(asset, nullptr);
    ASSERT_EQ(asset->AnimationEvents.size(), 3u);
    EXPECT_EQ(asset->AnimationEvents[0].intParameter, std::numeric_limits<int>::max());
    EXPECT_EQ(asset->AnimationEvents[1].intParameter, std::numeric_limits<int>::min());
    EXPECT_EQ(asset->AnimationEvents[2].intParameter, 7);
    fighter->CharacterSkillControl->NowSkillStaticData = Game::SkillStaticData::GetStaticData("WARN");
    // Nothing is compared for these values; the test passes when the conversions go through. 2.5e9
    // is just past the int range, and the NaN has no order, so a plain range comparison would not
    // catch it.
    for (const float number : {3e38f, -3e38f, std::numeric_limits<float>::quiet_NaN(), 2.5e9f}) {
        Send("OnFireMissile", number);
        Send("OnFireEffect", number);
    }
    // Runs one frame so that whatever the events started is exercised too.
    Step();
}

} // namespace
