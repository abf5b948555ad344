/*
 * Runs render-to-texture puppet figures through simulated frames and checks their textures, motion
 * queues, parts and clothes. A test creates a RawImage, instantiates a figure template for it and
 * steps the engine; the figure starts up in that step, so its texture and motions are read
 * afterwards. The second fixture reaches figures through the lobby's pet control, which loads them
 * by pet id, caches them and moves them between images. The closing test instead hands the lobby's
 * chime to the home panel's pet and watches its speech bubble.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/FileSystem.h"
#include "core/MiscSetting.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/figure/FigureModel.h"
#include "engine/figure/FigureMotion.h"
#include "engine/figure/MotionQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "lobby/LobbySceneTest.h"
#include "pets/PetPuppetControl.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "presentation/LobbyPetPuppetControl.h"
#include "presentation/RenderToTextureControl.h"
#include "presentation/RenderToTexturePuppetModel.h"

namespace {

using Game::RenderToTexturePuppetModel;

// The demo figures: "Show/PetCat" (the pet P2001: lead-in Hello.mtn of 0.6 s, then Idle.mtn looped; a face motion
// Laugh_Face.mtn; clothes PetCat_C01 with and without weapon) and the fallback "Show/E000" (Idle.mtn, no lead-in).
class PuppetFigureTest : public lobby_test::LobbySceneTest {
protected:
    eng::ui::RawImage* Image(const std::string& name) {
        return eng::ui::AddControl<eng::ui::RawImage>(name, canvasObject);
    }
    // Attaches the image before a frame has run, so the caller's next Step starts the figure with
    // its target already set. A template that lacks the component is reported as a test failure
    // and gives null.
    RenderToTexturePuppetModel* Figure(eng::ui::RawImage* image, const std::string& path = "Show/PetCat") {
        auto figure = eng::Resources::LoadTemplate(path);
        EXPECT_NE(figure, nullptr) << path;
        eng::GameObject* copy = Game::FileSystem::InstantiateObject(figure.get());
        auto* model = copy ? copy->GetComponent<RenderToTexturePuppetModel>() : nullptr;
        EXPECT_NE(model, nullptr);
        if (model) model->image.Reset(image);
        return model;
    }
    // The names on a queue, each with "*" when looped.
    static std::vector<std::string> Playing(const eng::figure::MotionQueue* queue) {
        std::vector<std::string> names;
        // A null queue reads as an empty list, so the expected lists need no separate case for a
        // figure without that queue.
        if (queue)
            for (const auto& entry : queue->Entries())
                names.push_back(entry.motion->name() + (entry.loop ? "*" : ""));
        return names;
    }
    static std::vector<std::string> Body(const RenderToTexturePuppetModel* f) { return Playing(f->MotionMgr.get()); }
    static std::vector<std::string> Face(const RenderToTexturePuppetModel* f) {
        return Playing(f->FaceMotionMgr.get());
    }
    static std::string Now(const RenderToTexturePuppetModel* f) { return f->NowMotion ? f->NowMotion->name() : ""; }
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 0.3 s becomes 18.5 and then
    // 18 frames, and 10.5 s becomes 630.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    // Records from the fixture's construction on, so a test can search for messages logged at any
    // point in its body.
    eng::log::Capture log;
};

// ---- the texture pool ----

TEST_F(PuppetFigureTest, AReleasedTextureGoesToTheNextFigureAndAFurtherFigureGetsANewOne) {
    eng::ui::RawImage* image = Image("A");
    RenderToTexturePuppetModel* first = Figure(image);
    Step();
    ASSERT_TRUE(first->IsInit);
    // Holding a shared pointer keeps the texture alive through the test. Otherwise a new texture
    // could be allocated at a freed one's address and make the comparisons below meaningless.
    const std::shared_ptr<eng::RenderTexture> texture = first->Texture();
    ASSERT_NE(texture, nullptr);
    const int side = Game::MiscSetting::Instance().PuppetRenderSize;
    EXPECT_EQ(texture->width(), side);
    EXPECT_EQ(texture->height(), side);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(image->texture, texture);
    EXPECT_EQ(first->puppetCamera->targetTexture, texture);

    // Releasing clears the figure's and its camera's references and puts the texture in the pool,
    // but leaves the image alone.
    first->ReleaseTexture();
    EXPECT_EQ(first->Texture(), nullptr);
    EXPECT_EQ(first->puppetCamera->targetTexture, nullptr);
    EXPECT_EQ(image->texture, texture) << "the image keeps showing it until it gets another";

    // Both figures start in the same step with one texture in the pool. The first to start takes
    // it, which leaves the pool empty, so the other has to get a new one.
    RenderToTexturePuppetModel* second = Figure(Image("B"));
    RenderToTexturePuppetModel* third = Figure(Image("C"));
    Step();
    EXPECT_EQ(second->Texture(), texture) << "the released one, first";
    const std::shared_ptr<eng::RenderTexture> thirdTexture = third->Texture();
    ASSERT_NE(thirdTexture, nullptr);
    EXPECT_NE(thirdTexture, texture);

    // Two given back: the last one given goes out first.
    second->ReleaseTexture();
    third->ReleaseTexture();
    RenderToTexturePuppetModel* fourth = Figure(Image("D"));
    Step();
    EXPECT_EQ(fourth->Texture(), thirdTexture);
    // Four figures have asked for textures by now, yet one control object exists: the pool is
    // shared by the figures, not made for each.
    EXPECT_EQ(engine->FindObjectsOfType<Game::RenderToTextureControl>(true).size(), 1u);
    EXPECT_EQ(Game::RenderToTextureControl::Instance()->gameObject().name(), "RenderToTextures");
}

TEST_F(PuppetFigureTest, ADestroyedFigureFreesItsOwnTextureInsteadOfPoolingIt) {
    eng::ui::RawImage* image = Image("A");
    RenderToTexturePuppetModel* figure = Figure(image);
    Step();
    const std::shared_ptr<eng::RenderTexture> texture = figure->Texture();
    ASSERT_TRUE(texture && texture->IsCreated());
    // Destruction differs from ReleaseTexture: the texture itself is freed, the image loses it and
    // the pool gains nothing. The Step lets the destruction take effect before the checks.
    eng::Destroy(figure->gameObject());
    Step();
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(image->texture, nullptr);
    EXPECT_TRUE(Game::RenderToTextureControl::Instance()->RenderTextures.empty());
    RenderToTexturePuppetModel* next = Figure(Image("B"));
    Step();
    EXPECT_NE(next->Texture(), texture);
}

// ---- motions ----

TEST_F(PuppetFigureTest, TheLeadInPlaysOnceThenTheMotionLoops) {
    RenderToTexturePuppetModel* figure = Figure(Image("A"));
    Step();
    // NowMotion names the motion that was asked for, while the queue holds what is playing. During
    // the lead-in they differ: Idle.mtn is current, yet Hello.mtn is on the body.
    EXPECT_EQ(Now(figure), "Idle.mtn") << "the default motion, asked for at start";
    EXPECT_EQ(Body(figure), (std::vector<std::string>{"Hello.mtn"}));
    // Half of the 0.6 s lead-in, so the angle is sampled while Hello.mtn is still moving the
    // figure.
    Seconds(0.3f);
    EXPECT_GT(*figure->puppetModel->Parameter("AngleX"), 15.0f) << "the lead-in moves the figure";
    ASSERT_TRUE(Within([&] { return Body(figure) == std::vector<std::string>{"Idle.mtn*"}; }));
    Seconds(3);
    EXPECT_EQ(Body(figure), (std::vector<std::string>{"Idle.mtn*"})) << "the lead-in never comes back";
    EXPECT_EQ(*figure->puppetModel->Parameter("AngleX"), 0.0f);
    // About 36 frames pass before the loop starts and 180 follow, roughly 217 in all, so a count
    // above 200 means the figure was drawn in nearly every frame.
    EXPECT_GT(figure->puppetModel->DrawCount(), 200);
}

TEST_F(PuppetFigureTest, ASecondCallBeforeTheLeadInEndsReplacesBoth) {
    struct Case {
        const char* what;
        bool face;
        std::vector<std::string> body, face_;
    };
    // A face call leaves the body queue to run out by itself, which is why the second case expects
    // an empty body rather than a looped Idle.mtn.
    const Case cases[] = {
        {"on the body", false, {"Laugh_Face.mtn*"}, {}},
        // The face call abandons the body's waiting lead-in: Hello plays out and Idle never follows.
        {"on the face", true, {}, {"Laugh_Face.mtn*"}},
    };
    for (const Case& c : cases) {
        RenderToTexturePuppetModel* figure = Figure(Image(c.what));
        Step();
        // 0.2 s is well inside the 0.6 s lead-in, so Idle.mtn is still waiting when the second
        // call arrives. The 2 s after the call are ample for Hello.mtn to finish and for a wrongly
        // kept Idle.mtn to appear.
        Seconds(0.2f);
        figure->SetMotion(std::nullopt, "Laugh_Face.mtn", c.face);
        Seconds(2);
        EXPECT_EQ(Body(figure), c.body) << c.what;
        EXPECT_EQ(Face(figure), c.face_) << c.what;
        // Body and face calls share NowMotion, so it names the face motion even when the body was
        // left alone.
        EXPECT_EQ(Now(figure), "Laugh_Face.mtn") << c.what;
    }
}

TEST_F(PuppetFigureTest, AnUnknownMotionNameChangesNothing) {
    RenderToTexturePuppetModel* figure = Figure(Image("A"));
    Step();
    Seconds(1);
    ASSERT_EQ(Body(figure), (std::vector<std::string>{"Idle.mtn*"}));
    // The lead-in named here exists and only the main motion is unknown. Idle.mtn must stay on the
    // queue, so the whole call has to be dropped, not just its second half.
    figure->SetMotion("Hello.mtn", "Dance.mtn", false);
    Seconds(1);
    EXPECT_EQ(Body(figure), (std::vector<std::string>{"Idle.mtn*"}));
    EXPECT_EQ(Now(figure), "Idle.mtn");
}

TEST_F(PuppetFigureTest, AFigureWhoseImageIsHiddenStopsDrawingButKeepsItsMotionState) {
    eng::ui::RawImage* image = Image("A");
    RenderToTexturePuppetModel* figure = Figure(image);
    Step();
    Seconds(0.2f);
    const int drawn = figure->puppetModel->DrawCount();
    // Taken 0.2 s into the lead-in. It is compared for exact equality later, which works because a
    // hidden figure's motion time does not advance at all.
    const double at = figure->MotionMgr->Entries().at(0).elapsedMs;
    image->gameObject().SetActive(false);
    // Longer than the whole lead-in, so a queue that kept running while hidden would have left
    // Hello.mtn by now.
    Seconds(2);
    EXPECT_EQ(figure->puppetModel->DrawCount(), drawn);
    EXPECT_EQ(Body(figure), (std::vector<std::string>{"Hello.mtn"})) << "the lead-in waits, not abandoned";
    EXPECT_EQ(figure->MotionMgr->Entries().at(0).elapsedMs, at);
    image->gameObject().SetActive(true);
    // Once the image is back, the remaining 0.4 s of the lead-in play and Idle.mtn follows, so the
    // waiting motion survived the pause.
    ASSERT_TRUE(Within([&] { return Body(figure) == std::vector<std::string>{"Idle.mtn*"}; }));
    EXPECT_GT(figure->puppetModel->DrawCount(), drawn);
}

TEST_F(PuppetFigureTest, TheTestMotionsStartOnlyInADevelopmentRun) {
    for (bool development : {false, true}) {
        eng::DevelopmentRun::Scoped run(development);
        RenderToTexturePuppetModel* figure = Figure(Image("A"));
        // These fields take the full path of a motion, whereas SetMotion is given the bare name.
        // The queue shows the bare name in both cases.
        figure->TestMotionBody = "Show/PetCat/Hello.mtn";
        figure->TestMotionFace = "Show/PetCat/Laugh_Face.mtn";
        figure->TestMotion = true;
        Step(2);
        // Starting the test motions clears the flag. Outside a development run it stays set and
        // the figure keeps its usual lead-in, seen below as Hello.mtn without the star.
        EXPECT_EQ(figure->TestMotion, !development);
        EXPECT_EQ(Face(figure), development ? std::vector<std::string>{"Laugh_Face.mtn*"} : std::vector<std::string>{});
        EXPECT_EQ(Body(figure),
                  development ? std::vector<std::string>{"Hello.mtn*"} : std::vector<std::string>{"Hello.mtn"})
            << "looped, as without a lead-in";
    }
}

// ---- parts and clothes ----

TEST_F(PuppetFigureTest, PartsShowAndHideByName) {
    RenderToTexturePuppetModel* figure = Figure(Image("A"));
    Step();
    // Tail is shown here first, so its opacity of 0 below can only come from the hide call.
    figure->SetAvatarPart(std::vector<std::string>{"Ribbon", "Tail"}, true);
    EXPECT_EQ(figure->puppetModel->PartOpacity("Ribbon"), 1.0f);
    figure->SetAvatarPart("Tail", false);
    EXPECT_EQ(figure->puppetModel->PartOpacity("Tail"), 0.0f);
    figure->SetAvatarPart("Wings", true);
    EXPECT_TRUE(log.Contains(eng::log::Level::Warning, "no part \"Wings\""));
}

TEST_F(PuppetFigureTest, ChangeClothesSwapsTheTextureAndTheModelAndAMissingFileChangesNothing) {
    struct Case {
        const char* clothes;
        bool weapon;
        bool changes;
        bool hasWeaponPart;
    };
    // The same clothes with and without weapon give models with and without a Weapon part. The
    // last row names clothes that do not exist, so the figure must keep its old model.
    const Case cases[] = {
        {"Show/PetCat/PetCat_C01", true, true, true},
        {"Show/PetCat/PetCat_C01", false, true, false},
        {"Show/PetCat/PetCat_C09", false, false, false},
    };
    for (const Case& c : cases) {
        RenderToTexturePuppetModel* figure = Figure(Image("A"));
        Step();
        // Kept so that the replaced model can still be asked, after the swap, whether it was
        // released.
        const auto before = figure->puppetModel;
        const eng::Texture* head = figure->puppetModel->TextureAt(1);
        bool done = false;
        // The routine gets what it needs as parameters because a coroutine's frame stores its
        // parameters but not the lambda's captures. What they point to lives in this test and
        // outlasts the wait below.
        auto change = [](RenderToTexturePuppetModel* f, const Case& k, bool* finished) -> eng::Routine {
            eng::Routine inner = f->ChangeClothes(k.clothes, k.weapon);
            // Yielding the inner routine suspends this one until the clothes change has ended, so
            // the flag set afterwards marks its completion, also for the missing file.
            co_yield std::move(inner);
            *finished = true;
        };
        figure->StartCoroutine(change(figure, c, &done));
        ASSERT_TRUE(Within([&] { return done; })) << c.clothes;
        EXPECT_EQ(figure->puppetModel != before, c.changes) << c.clothes << " " << c.weapon;
        // Asks whether the part exists, not whether it is visible: a hidden part would still have
        // an opacity, namely 0.
        EXPECT_EQ(figure->puppetModel->PartOpacity("Weapon").has_value(), c.hasWeaponPart);
        EXPECT_EQ(figure->puppetModel->TextureAt(1), head) << "the head stays";
        if (c.changes) {
            EXPECT_TRUE(before->IsReleased());
            EXPECT_EQ(figure->puppetModel->TextureAt(0)->width(), 4) << "the clothes texture";
            EXPECT_TRUE(figure->puppetModel->PartOpacity("Cape").has_value());
        }
    }
}

// ---- the lobby's pet figures ----

class LobbyPetFigureTest : public PuppetFigureTest {
protected:
    LobbyPetFigureTest() {
        Lobby().Init();
        pets = Lobby().LobbyPetPuppetControl.Get();
    }
    // Counts figures in the scene, not cache entries, so a second copy that was created but left
    // out of the cache would show up.
    std::size_t Figures() const { return engine->FindObjectsOfType<RenderToTexturePuppetModel>(true).size(); }
    Game::LobbyPetPuppetControl* pets = nullptr;
};

TEST_F(LobbyPetFigureTest, APetAskedForTwiceBeforeItLoadsGetsOneFigureInTheLastImage) {
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(Game::LobbyPetPuppetControl::GetPuppetPath("P2001"), "Show/PetCat");
    EXPECT_EQ(Game::LobbyPetPuppetControl::GetPuppetPath("P9999"), "");
    eng::ui::RawImage* a = Image("A");
    eng::ui::RawImage* b = Image("B");
    pets->SetPetID("P2001", a);
    // No frame runs between the two calls, so the first load is still pending when the second
    // image is named.
    pets->SetPetID("P2001", b);
    ASSERT_TRUE(Within([&] { return pets->NowPetID() == "P2001" && pets->Model() && pets->Model()->IsInit; }));
    // Extra frames give a second load the time to produce its figure before the count.
    Step(5);
    EXPECT_EQ(Figures(), 1u);
    EXPECT_EQ(pets->_PetPuppetTextureMap.size(), 1u);
    EXPECT_EQ(pets->Model()->image.Get(), b);
    EXPECT_EQ(b->texture, pets->Model()->Texture());
}

TEST_F(LobbyPetFigureTest, APetShownInAnotherImageMovesThereAndTheOthersStopDrawing) {
    eng::ui::RawImage* a = Image("A");
    eng::ui::RawImage* b = Image("B");
    pets->SetPetID("P2001", a);
    ASSERT_TRUE(Within([&] { return pets->Model() && pets->Model()->IsInit; }));
    RenderToTexturePuppetModel* cat = pets->Model();
    EXPECT_EQ(a->texture, cat->Texture());

    pets->SetPetID("P2001", b);
    EXPECT_EQ(pets->Model(), cat) << "at once, from the cache";
    EXPECT_EQ(cat->image.Get(), b);
    EXPECT_EQ(b->texture, cat->Texture());

    // A pet without its own figure shows the fallback; the cat is detached and stops drawing.
    pets->SetPetID("P2002", a);
    // Read before another frame runs: the old figure is detached by the call itself, not when the
    // new one has loaded.
    EXPECT_EQ(cat->image.Get(), nullptr);
    EXPECT_EQ(cat->NowMotion, nullptr);
    // Taken before the wait, so the equality below covers all the frames in which the fallback
    // loads and starts.
    const int drawn = cat->puppetModel->DrawCount();
    ASSERT_TRUE(Within([&] { return pets->NowPetID() == "P2002" && pets->Model() && pets->Model()->IsInit; }));
    EXPECT_EQ(pets->Model()->mocFile, "Show/E000/E000.moc");
    EXPECT_EQ(a->texture, pets->Model()->Texture());
    EXPECT_EQ(cat->puppetModel->DrawCount(), drawn);
    // The detached cat keeps its cache entry and the fallback figure gets one of its own.
    EXPECT_EQ(pets->_PetPuppetTextureMap.size(), 2u);
}

TEST_F(LobbyPetFigureTest, WithoutAFigureOrAFallbackABoxSaysSoAndNothingIsCached) {
    // Two ways to fail: text that does not parse, and a valid template whose component is not a
    // puppet figure.
    const char* fallbacks[] = {"{ not a template", R"({"name": "E000", "components": [{"type": "RawImage"}]})"};
    for (const char* fallback : fallbacks) {
        eng::Resources::AddDocument("Show/E000", fallback);
        // Without this the second round would find the first round's message and pass at once.
        log.Clear();
        pets->SetPetID("P9999", Image("A"));
        ASSERT_TRUE(Within([&] {
            return log.Contains(eng::log::Level::Info,
                                "message box \"Pet Puppet\": Load Pet Puppet [Show/E000] Failed.");
        })) << fallback;
        EXPECT_TRUE(pets->_PetPuppetTextureMap.empty());
        EXPECT_EQ(pets->NowPetID(), "");
        EXPECT_EQ(Figures(), 0u);
        Game::MessageBoxControl::DestroyAllBox();
        Step(2);
    }
}

} // namespace

namespace {

// The home panel's 2D pet hears the lobby's hourly chime once the lobby is set up: the row's line shows for the
// wait, and a pet that is not active in the scene plays nothing.
TEST_F(PuppetFigureTest, TheHomePanelsPetPlaysTheChimeItIsHanded) {
    eng::GameObject* petObject = eng::ui::CreateUIObject("Pet", canvasObject);
    auto* pet = petObject->AddComponent<Game::PetPuppetControl>();
    eng::GameObject* bubble = eng::ui::CreateUIObject("Bubble", petObject);
    pet->DialogObject.Reset(bubble);
    pet->DialogText.Reset(eng::ui::AddControl<eng::ui::Text>("Line", bubble));
    bubble->SetActive(false);
    // The pet is put on the main screen before Init, and the lobby's chime handler is expected to
    // be set directly after it.
    Game::LobbyMainUIControl::Live()->PetPuppet.Reset(pet);
    Lobby().Init();
    ASSERT_TRUE(Lobby().OnPlayPetChronopher);

    auto row = std::make_shared<Game::PetBehaviorStaticData>();
    row->Dialog = "Meow";
    Lobby().OnPlayPetChronopher(nullptr, 10);
    EXPECT_FALSE(bubble->activeSelf()) << "no row, nothing plays";
    Lobby().OnPlayPetChronopher(row, 10);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(pet->DialogText->text, "Meow");
    // Half a second beyond the 10 s wait, so the bubble has had time to close.
    Seconds(10.5f);
    EXPECT_FALSE(bubble->activeSelf()) << "for the wait";

    // The pet is inactive only during the call and active again for the check, so the chime must
    // be dropped, not kept until the pet returns.
    petObject->SetActive(false);
    Lobby().OnPlayPetChronopher(row, 10);
    petObject->SetActive(true);
    EXPECT_FALSE(bubble->activeSelf()) << "an inactive pet plays nothing";
}

} // namespace
