/*
 * Turns JSON documents into templates and checks both the template and the copies that Instantiate
 * makes from it. A document is added to Resources, loaded once, which is when its mistakes are
 * logged and counted, and can then be instantiated repeatedly. Log captures separate what loading
 * reports from what copying reports. The rest covers documents that must give no template: broken,
 * of another type, or nested too deeply.
 */
#include "engine/assets/Template.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AssetTest.h"
#include "TestComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/MissingComponent.h"
#include "engine/base/Log.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"

using namespace eng;
using nlohmann::ordered_json;

namespace assets_test {
namespace {

// Three objects, Panel, Body and Title, with references in every form. A "ref" is a path from the
// template's root, and an empty one means the root itself. Adding "component" makes it point to
// that component on the object found, not to the object.
constexpr const char* kPanel = R"({
  "name": "Panel", "layer": "UI", "tag": "Menu", "position": [1, 2, 3], "rotation": [0, 90, 0],
  "components": [
    {"type": "Link", "fields": {
      "target": {"ref": "Body/Title"},
      "label": {"ref": "Body/Title", "component": "Label"},
      "doors": [{"ref": ""}, {"ref": "Body"}],
      "stats": {"hp": 30, "speed": 1.5}}}
  ],
  "children": [
    {"name": "Body", "active": false, "children": [
      {"name": "Title", "scale": [2, 2, 2],
       "components": [{"type": "Label", "enabled": false, "fields": {"text": "Hello", "color": [1, 0, 0]}}]}
    ]}
  ]
})";

class TemplateTest : public AssetTest {
protected:
    // The path is both the key in Resources and the name that logged errors carry, which is why
    // tests search the log for it. The result is null when the document is not a usable template.
    std::shared_ptr<const Template> Load(const std::string& path, const std::string& doc) {
        Resources::AddDocument(path, doc);
        return Resources::LoadTemplate(path);
    }
};

TEST_F(TemplateTest, InstantiatedCopyHasTheDocumentsHierarchyFieldsAndInnerReferences) {
    auto t = Load("UI/Panel", kPanel);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->ErrorCount(), 0);
    EXPECT_EQ(t->ObjectCount(), 3u);

    GameObject* a = Instantiate(*t);
    // With a second copy alive, a reference that pointed into the wrong copy would fail the
    // comparisons in the loop, which look up each target from that copy's own root.
    GameObject* b = Instantiate(*t);
    ASSERT_TRUE(a && b);
    for (GameObject* root : {a, b}) {
        EXPECT_EQ(root->name(), "Panel(Clone)");
        EXPECT_EQ(root->layer(), Layers::FromName("UI"));
        EXPECT_EQ(root->tag(), "Menu");
        EXPECT_EQ(root->transform().localPosition, Vector3(1, 2, 3));
        EXPECT_NEAR(root->transform().localEulerAngles().y, 90.0f, 1e-3f);
        GameObject* body = root->Find("Body");
        // Find has to reach Title through Body even though Body is inactive.
        GameObject* title = root->Find("Body/Title");
        ASSERT_TRUE(body && title);
        EXPECT_FALSE(body->activeSelf());
        EXPECT_EQ(title->transform().localScale, Vector3(2, 2, 2));
        auto* label = title->GetComponent<Label>();
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->enabled());
        EXPECT_EQ(label->text, "Hello");
        // The document gives three numbers, and the alpha it leaves out becomes 1.
        EXPECT_EQ(label->color, Color(1, 0, 0, 1));
        EXPECT_EQ(label->size, 12) << "fields the document leaves out keep their defaults";

        auto* link = root->GetComponent<Link>();
        ASSERT_TRUE(link);
        EXPECT_EQ(link->target.Get(), title) << "references point into this copy";
        EXPECT_EQ(link->label.Get(), label);
        ASSERT_EQ(link->doors.size(), 2u);
        EXPECT_EQ(link->doors[0].Get(), root);
        EXPECT_EQ(link->doors[1].Get(), body);
        EXPECT_EQ(link->stats.hp, 30);
        EXPECT_EQ(link->stats.speed, 1.5f);
    }
}

TEST_F(TemplateTest, PositionAndRotationFormPlacesTheCopyInTheWorldUnderItsParent) {
    auto t = Load("UI/Panel", kPanel);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().localPosition = {10, 0, 0};
    // The position and rotation are in world space and replace those in the document. Holder
    // stands at x = 10, so a position wrongly taken as local would give a world x of 10 instead of
    // 0.
    GameObject* copy = Instantiate(*t, Vector3(0, 5, 0), Quaternion::Euler(0, 0, 45), holder);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), holder);
    EXPECT_NEAR(copy->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(copy->transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(copy->transform().eulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(TemplateTest, UnknownComponentTypeIsReportedAndKeptAsAMissingSlot) {
    log::Capture capture;
    auto t = Load("Monster/Slime", R"({"name": "Slime", "components": [
        {"type": "Label", "fields": {"text": "kept"}},
        {"type": "GoneScript", "fields": {"speed": 3, "target": {"ref": ""}}}]})");
    ASSERT_TRUE(t);
    // The template still loads: an unknown type costs one slot, not the object or the Label beside
    // it.
    EXPECT_EQ(t->MissingCount(), 1u);
    EXPECT_EQ(t->MissingTypes(), std::vector<std::string>{"GoneScript"});
    EXPECT_TRUE(capture.HasError("component type GoneScript is not registered"));
    EXPECT_TRUE(capture.HasError("Monster/Slime"));

    GameObject* copy = Instantiate(*t);
    auto* missing = copy->GetComponent<MissingComponent>();
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->missingType, "GoneScript");
    // The fields are kept as they were written, in the same order and with the reference
    // unresolved, so nothing of the unknown component's data is lost.
    EXPECT_EQ(missing->FieldsText(), R"({"speed":3,"target":{"ref":""}})");
    EXPECT_EQ(copy->GetComponent<Label>()->text, "kept");
}

TEST_F(TemplateTest, AwakeAndOnEnableSeeFieldsReferencesAndChildrenAlreadySet) {
    auto t = Load("Pet/Cat", R"({"name": "Cat",
        "components": [{"type": "Probe", "fields": {"value": 7, "target": {"ref": "Tail"}}}],
        "children": [{"name": "Tail", "components": [{"type": "Probe", "fields": {"value": 8, "target": {"ref": ""}}}]}]})");
    GameObject* copy = Instantiate(*t);
    auto* root = copy->GetComponent<Probe>();
    auto* tail = copy->Find("Tail")->GetComponent<Probe>();
    // Probe starts valueAtAwake at -1 and value at 0, so 7 proves both that Awake ran and that the
    // field was filled in first.
    EXPECT_EQ(root->valueAtAwake, 7);
    EXPECT_EQ(root->valueAtEnable, 7);
    EXPECT_TRUE(root->targetSetAtAwake);
    EXPECT_TRUE(root->childExistedAtAwake);
    EXPECT_EQ(tail->valueAtAwake, 8);
    EXPECT_TRUE(tail->targetSetAtAwake) << "a reference up to the root is set before the child wakes";
}

TEST_F(TemplateTest, InactiveRootStaysInactiveAndAsleep) {
    auto t = Load("UI/Hidden", R"({"name": "Hidden", "active": false, "components": [{"type": "Probe"}]})");
    GameObject* copy = Instantiate(*t);
    EXPECT_FALSE(copy->activeSelf());
    // Still the -1 that Probe starts with, so Awake has not run.
    EXPECT_EQ(copy->GetComponent<Probe>()->valueAtAwake, -1);
    copy->SetActive(true);
    // Activation runs Awake, which copies the default value 0, as the document sets no fields.
    EXPECT_EQ(copy->GetComponent<Probe>()->valueAtAwake, 0);
}

TEST_F(TemplateTest, BadValuesAndDanglingReferencesAreReportedOnceAtLoadAndLeftAtDefault) {
    log::Capture capture;
    auto t = Load("UI/Bad", R"({"name": "Bad", "layer": 99, "components": [
        {"type": "Label", "fields": {"size": "big", "text": "ok", "nope": 1}},
        {"type": "Link", "fields": {"target": {"ref": "NoSuchChild"}, "label": {"ref": "", "component": "Label"}}}]})");
    ASSERT_TRUE(t);
    // The four are layer 99, text given for the number "size", the unknown field "nope" and the
    // path "NoSuchChild", which leads nowhere.
    EXPECT_EQ(t->ErrorCount(), 4);
    EXPECT_TRUE(capture.HasError("UI/Bad"));
    EXPECT_TRUE(capture.HasError("size"));
    EXPECT_TRUE(capture.HasError("nope"));
    EXPECT_TRUE(capture.HasError("NoSuchChild"));
    EXPECT_TRUE(capture.HasError("layer"));
    // Emptied here so that the next check sees only what Instantiate logs.
    capture.Clear();

    GameObject* copy = Instantiate(*t);
    EXPECT_FALSE(capture.HasError()) << "value errors are not repeated for every copy";
    auto* label = copy->GetComponent<Label>();
    EXPECT_EQ(label->size, 12);
    EXPECT_EQ(label->text, "ok");
    EXPECT_EQ(copy->layer(), 0);
    // The valid reference is set although the one beside it in the same component was rejected.
    EXPECT_EQ(copy->GetComponent<Link>()->label.Get(), label);
}

struct DocumentCase {
    const char* name;
    const char* document;
    bool logged; // a broken document is logged; a document of another type just reads as none
};

// TemplateTest already brings the gtest Test base, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class TemplateWrongDocumentTest : public TemplateTest, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(TemplateWrongDocumentTest, LoadsAsNone) {
    log::Capture capture;
    EXPECT_EQ(Load("UI/Wrong", GetParam().document), nullptr);
    EXPECT_EQ(capture.HasError(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Documents, TemplateWrongDocumentTest,
                         ::testing::Values(DocumentCase{"NotJson", R"({"name": "X", )", true},
                                           DocumentCase{"Scene", R"({"objects": [{"name": "A"}]})", false},
                                           DocumentCase{"Settings", R"({"volume": 0.5})", false},
                                           DocumentCase{"Array", R"([1, 2])", false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Documents nested 8000 levels deep: parsing (an ordered object that grows copies its members), copying or
// dumping them recursed once per level and overflowed the stack (fuzz/corpus/template/deep_nesting.json).
struct DeepCase {
    const char* name;
    std::string document;
};

// Deep(3) gives "[[[]]]". The brackets balance, so the documents made with it are valid JSON and
// can be refused only for their depth.
std::string Deep(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') + std::string(static_cast<std::size_t>(levels), ']');
}

class TemplateDeepNestingTest : public TemplateTest, public ::testing::WithParamInterface<DeepCase> {};

TEST_P(TemplateDeepNestingTest, IsRefusedWithAnError) {
    log::Capture capture;
    EXPECT_EQ(Load("UI/Deep", GetParam().document), nullptr);
    EXPECT_TRUE(capture.HasError("UI/Deep: nested deeper than 100 levels"));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TemplateDeepNestingTest,
    ::testing::Values(DeepCase{"Fields", R"({"name": "D", "components": [{"type": "Label", "fields": {"x": )" +
                                             Deep(8000) + R"(, "text": "t"}}]})"},
                      DeepCase{"Layer", R"({"name": "D", "layer": )" + Deep(8000) + R"(, "components": []})"}),
    [](const auto& p) { return std::string(p.param.name); });

// A document handed to FromJson as a value never passes through the text parser, so the depth
// limit has to hold here as well. Only the component's fields are dropped; the template itself
// still loads.
TEST_F(TemplateTest, FieldsNestedTooDeeplyInADocumentBuiltInCodeAreIgnoredWithAnError) {
    ordered_json deep = ordered_json::array();
    // Points to the innermost array. Each round puts an empty array into it and steps inside, so
    // the nesting grows by one level without recursion. The pointer stays valid because an outer
    // array is not touched again once it has been left.
    ordered_json* at = &deep;
    for (int i = 0; i < 8000; ++i) {
        at->push_back(ordered_json::array());
        at = &at->back();
    }
    ordered_json doc = {{"name", "D"}, {"components", ordered_json::array()}};
    doc["components"].push_back({{"type", "Label"}, {"fields", {{"text", "dropped"}}}});
    // The key is created with a null value first and the array is then moved in, so the 8000
    // levels are never copied. A copy would recurse once per level.
    doc["components"][0]["fields"]["x"] = std::move(deep);
    log::Capture capture;
    auto t = Template::FromJson(doc, "UI/Built", AssetType::Template);
    ASSERT_TRUE(t);
    EXPECT_TRUE(capture.HasError("\"fields\" nest deeper than 100 levels"));
    GameObject* copy = Instantiate(*t);
    ASSERT_TRUE(copy);
    // The text "dropped" is valid by itself, but the too deep "x" beside it makes the whole
    // "fields" object go.
    EXPECT_EQ(copy->GetComponent<Label>()->text, "") << "the component keeps its defaults";
}

TEST_F(TemplateTest, SceneIsNotInstantiatedAsATemplate) {
    Resources::AddDocument("Scenes/Town", R"({"objects": [{"name": "A"}]})");
    auto scene = Resources::LoadScene("Scenes/Town");
    ASSERT_TRUE(scene);
    log::Capture capture;
    // A scene document does load through LoadScene, but Instantiate refuses the result with an
    // error that names its path and returns null.
    EXPECT_EQ(Instantiate(*scene), nullptr);
    EXPECT_TRUE(capture.HasError("Scenes/Town"));
}

} // namespace
} // namespace assets_test
