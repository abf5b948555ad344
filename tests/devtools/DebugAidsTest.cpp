/*
 * Tests four debug aids on a test client: a message view that gathers text, a component that logs
 * when its object is disabled, one that looks up a skinned renderer as it is created, and one that
 * logs a mesh's coordinate count each frame. The two log tests raise the global log level to
 * Debug, capture entries while the objects run, and put the old level back before they assert, so
 * a failed check doesn't leave it raised.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/ui/DebugAids.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Text.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::DebugMassageScrollView;

class DebugAidsTest : public gc_test::ScreenTest {};

// Every Show appends to the one view's text, message by message.
TEST_F(DebugAidsTest, MessageViewAppendsEachMessageWithALineBreak) {
    DebugMassageScrollView::Show("first");
    DebugMassageScrollView* view = OpenedPanel<DebugMassageScrollView>();
    ASSERT_NE(view, nullptr);
    DebugMassageScrollView::Show("second");
    Step(5);
    // Texts are collected from the view opened by the first Show, so finding both messages there
    // proves that the second call reused it.
    const auto texts = view->gameObject().GetComponentsInChildren<eng::ui::Text>(true);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->text, "first\nsecond\n");
}

TEST_F(DebugAidsTest, DisableTracerLogsEachDisable) {
    const eng::log::Level before = eng::log::GetLevel();
    eng::log::SetLevel(eng::log::Level::Debug);
    eng::log::Capture log;
    auto* object = eng::GameObject::Create("Traced");
    object->AddComponent<Game::DebugHelper>();
    object->SetActive(false);
    // Switching the object back on makes the next SetActive(false) a real change from active to
    // inactive; the two changes give the expected count of 2.
    object->SetActive(true);
    object->SetActive(false);
    eng::log::SetLevel(before);
    std::size_t disables = 0;
    for (const auto& entry : log.Entries())
        disables += entry.message == "Disable" ? 1 : 0;
    EXPECT_EQ(disables, 2U);
}

TEST_F(DebugAidsTest, BoundHelperFindsItsObjectsSkinnedMeshRendererWhenCreated) {
    auto* skinned = eng::GameObject::Create("Skinned");
    auto* renderer = skinned->AddComponent<eng::SkinnedMeshRenderer>();
    // The renderer is added before the helper, and no frame is stepped in between, because the
    // lookup must already be done when AddComponent returns.
    EXPECT_EQ(skinned->AddComponent<Game::BoundHelper>()->rend.Get(), renderer);
    auto* plain = eng::GameObject::Create("Plain");
    plain->AddComponent<eng::MeshRenderer>();
    EXPECT_EQ(plain->AddComponent<Game::BoundHelper>()->rend.Get(), nullptr) << "a plain mesh renderer is not skinned";
}

// Which mesh the coordinate logger counts, one frame per case.
struct UVCase {
    const char* name;
    bool filter;
    int filterCoords;   // -1: the filter holds no mesh
    int rendererCoords; // -1: no mesh renderer
    const char* logged; // nullptr: nothing
};

class MeshTextureUVToolTest : public DebugAidsTest, public ::testing::WithParamInterface<UVCase> {};

TEST_P(MeshTextureUVToolTest, LogsTheCoordinateCountOfTheFiltersMeshEachFrame) {
    const UVCase& c = GetParam();
    const auto mesh = [](int coords) {
        auto made = std::make_shared<eng::Mesh>();
        made->uv.resize(static_cast<std::size_t>(coords));
        return made;
    };
    auto* object = eng::GameObject::Create("Measured");
    if (c.filter) {
        auto* filter = object->AddComponent<eng::MeshFilter>();
        // The -1 marker is tested before the call, since the cast to std::size_t would turn it
        // into a huge size.
        if (c.filterCoords >= 0) filter->sharedMesh = mesh(c.filterCoords);
    }
    if (c.rendererCoords >= 0) object->AddComponent<eng::MeshRenderer>()->mesh = mesh(c.rendererCoords);
    object->AddComponent<Game::MeshTextureUVTool>();

    const eng::log::Level before = eng::log::GetLevel();
    eng::log::SetLevel(eng::log::Level::Debug);
    eng::log::Capture log;
    Step(2);
    eng::log::SetLevel(before);
    std::size_t lines = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.message.starts_with("mesh:")) {
            ++lines;
            // When no line is expected, the comparison with the empty text fails for a captured
            // "mesh:" line and shows that line in the failure message.
            EXPECT_EQ(entry.message, c.logged ? c.logged : "");
        }
    }
    EXPECT_EQ(lines, c.logged ? 2U : 0U) << "one line a frame";
}

// With 4 coordinates on the filter and 9 on the renderer the log must say 4, so the filter's mesh
// goes first. The renderer's mesh is used only when a filter exists but holds none; an empty mesh
// still counts as a mesh and logs 0.
INSTANTIATE_TEST_SUITE_P(Meshes, MeshTextureUVToolTest,
                         ::testing::Values(UVCase{"FiltersMesh", true, 4, 9, "mesh:4"},
                                           UVCase{"EmptyMesh", true, 0, -1, "mesh:0"},
                                           UVCase{"RenderersMeshWhenTheFilterHasNone", true, -1, 9, "mesh:9"},
                                           UVCase{"NoMeshAtAll", true, -1, -1, nullptr},
                                           UVCase{"NoFilter", false, -1, 9, nullptr}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
