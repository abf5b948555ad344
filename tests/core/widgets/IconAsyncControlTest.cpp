/*
 * Checks which of several overlapping icon loads ends up on an image. The fixture replaces the
 * sprite loader with one that only queues the path and callback of a request, and the tests then
 * complete the queue entries in the order they choose. Passing a shared guard to LoadIcon makes
 * the latest request win; without one, the load that finishes last does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WidgetTest.h"
#include "core/widgets/IconAsyncControl.h"
#include "engine/ui/Image.h"
#include "support/client/FakeWidgetServices.h"

namespace widget_test {

using Game::IconAsyncControl;

// Loads are held until the test finishes them, in any order.
class IconAsyncControlTest : public WidgetTest {
protected:
    IconAsyncControlTest() {
        gc_test::UseSprites([this](const std::string& path, Game::SpriteLoader::SpriteCallback done) {
            pending.push_back({path, std::move(done)});
        });
        image = eng::ui::AddControl<eng::ui::Image>("Icon", canvasObject);
    }
    void Finish(std::size_t i, bool found = true) {
        // A successful load hands back its own path as the sprite, so image->sprite tells which
        // request was applied. An empty optional stands for a failed load.
        pending[i].done(found ? std::optional<std::string>(pending[i].path) : std::nullopt);
    }

    struct Pending {
        std::string path;
        Game::SpriteLoader::SpriteCallback done;
    };
    // Entries stay here after they are finished, so indexes keep counting requests from the start
    // of the test unless it clears the list.
    std::vector<Pending> pending;
    eng::ui::Image* image = nullptr;
};

TEST_F(IconAsyncControlTest, WithAGuardOnlyTheLatestRequestReachesTheImageWhicheverFinishesFirst) {
    for (bool secondFirst : {false, true}) {
        auto guard = std::make_shared<IconAsyncControl>();
        pending.clear();
        // Without this the "Icon/B" of the first round could satisfy the check of the second.
        image->sprite.clear();
        IconAsyncControl::LoadIcon("Icon/A", image, guard);
        IconAsyncControl::LoadIcon("Icon/B", image, guard);
        ASSERT_EQ(pending.size(), 2u);
        Finish(secondFirst ? 1 : 0);
        Finish(secondFirst ? 0 : 1);
        EXPECT_EQ(image->sprite, "Icon/B") << (secondFirst ? "second finished first" : "first finished first");
    }
}

TEST_F(IconAsyncControlTest, WithoutAGuardEveryFinishedLoadIsAppliedButAFailedOneNever) {
    IconAsyncControl::LoadIcon("Icon/A", image);
    IconAsyncControl::LoadIcon("Icon/B", image);
    // B finishes before A, so A is applied last and stays, although it was requested first.
    Finish(1);
    Finish(0);
    EXPECT_EQ(image->sprite, "Icon/A");
    IconAsyncControl::LoadIcon("Icon/C", image);
    Finish(2, false);
    EXPECT_EQ(image->sprite, "Icon/A");
}

TEST_F(IconAsyncControlTest, ALoadFinishingAfterTheImageIsGoneIsDropped) {
    auto guard = std::make_shared<IconAsyncControl>();
    IconAsyncControl::LoadIcon("Icon/A", image, guard);
    IconAsyncControl::LoadIcon("", image, guard);
    EXPECT_EQ(pending.size(), 1u); // an empty path loads nothing
    // From here on image dangles; only the queued callback may run, and it has to notice that the
    // image is gone.
    engine->DestroyImmediate(&image->gameObject());
    Finish(0);
    guard.reset();
    // There is no image left to inspect: the test passes if finishing the load and dropping the
    // guard do not crash.
    SUCCEED();
}

} // namespace widget_test
