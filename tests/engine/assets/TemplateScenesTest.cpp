/*
 * Loads scenes that exist only as JSON documents in Resources and checks the objects the engine
 * ends up with. Each test adds its document under "Scenes/" plus a name, then loads it by the bare
 * name. Such a document either lists objects or names a builder component.
 */
#include "engine/assets/TemplateScenes.h"

#include <gtest/gtest.h>

#include "AssetTest.h"
#include "TestComponents.h"
#include "engine/core/Engine.h"

using namespace eng;

namespace assets_test {

// Builds a scene's content in code.
class ArenaBuilder : public Component {
public:
    void Awake() override { GameObject::Create("Built"); }
};
ENG_REGISTER_COMPONENT(ArenaBuilder)

namespace {

class TemplateScenesTest : public AssetTest {
protected:
    TemplateScenesTest() { InstallTemplateScenes(*engine); }
    bool Load(const std::string& name) {
        auto op = engine->LoadSceneAsync(name);
        // The load finishes over later engine steps, so the engine has to be stepped until the
        // operation reports that it is done.
        StepUntil([&] { return op->IsDone(); });
        return op->IsDone() && !op->Failed();
    }
};

TEST_F(TemplateScenesTest, UnregisteredSceneIsBuiltFromItsDocumentWithReferencesBetweenRoots) {
    Resources::AddDocument("Scenes/Arena", R"({"objects": [
        {"name": "Ground", "children": [{"name": "Spawn"}]},
        {"name": "Spawner", "components": [{"type": "Link", "fields": {"target": {"ref": "Ground/Spawn"}}}]}]})");
    GameObject::Create("Old");
    ASSERT_TRUE(Load("Arena"));
    EXPECT_EQ(engine->ActiveSceneName(), "Arena");
    EXPECT_EQ(engine->FindObject("Old"), nullptr);
    GameObject* spawner = engine->FindObject("Spawner");
    ASSERT_TRUE(spawner);
    // The path "Ground/Spawn" starts at a root of the scene, not at Spawner, which holds the
    // reference.
    EXPECT_EQ(spawner->GetComponent<Link>()->target.Get(), engine->FindObject("Ground/Spawn"));
}

TEST_F(TemplateScenesTest, BuilderSceneMakesOneObjectWithTheBuilderComponent) {
    Resources::AddDocument("Scenes/Lobby", R"({"builder": "ArenaBuilder"})");
    ASSERT_TRUE(Load("Lobby"));
    GameObject* builder = engine->FindObject("ArenaBuilder");
    ASSERT_TRUE(builder);
    EXPECT_NE(builder->GetComponent<ArenaBuilder>(), nullptr);
    EXPECT_NE(engine->FindObject("Built"), nullptr);
}

TEST_F(TemplateScenesTest, NameWithoutADocumentStaysUnknown) {
    EXPECT_FALSE(engine->HasScene("Nowhere"));
    EXPECT_FALSE(Load("Nowhere"));
    Resources::AddDocument("Scenes/Broken", R"({"name": "not a scene"})");
    // HasScene is true as soon as the document is there. This one has neither "objects" nor
    // "builder", so only the load itself fails.
    EXPECT_TRUE(engine->HasScene("Broken"));
    EXPECT_FALSE(Load("Broken"));
}

} // namespace
} // namespace assets_test
