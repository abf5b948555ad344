/*
 * Checks that the memory census lists live textures, audio clips and animation clips with their
 * sizes, and forgets each once it is destroyed. Objects register just by existing: the tests
 * create them, look them up by name and let them go. Since other objects may be alive in the same
 * process, totals and counts are compared with a value taken at the start, never with zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/MemoryCensus.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

namespace census = eng::census;

// Returns a copy of the first entry with that name, so the result stays valid when the list passed
// in was a temporary. No match gives nullopt.
template <class Entry> std::optional<Entry> Named(const std::vector<Entry>& entries, const std::string& name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == name; });
    return found == entries.end() ? std::nullopt : std::optional<Entry>(*found);
}

TEST(MemoryCensusTest, CountsLiveTexturesWithTheirDecodedBytesUntilTheyGo) {
    const std::int64_t before = census::TotalBytes();
    {
        eng::Texture2D picture(16, 8);
        // The name is given after construction, so the census has to report the current name, not
        // the one at creation.
        picture.name = "census-picture";
        eng::RenderTexture target(4, 4, 24);
        target.name = "census-target";
        const auto textures = census::Textures();
        const auto shownPicture = Named(textures, "census-picture");
        ASSERT_TRUE(shownPicture);
        EXPECT_EQ(shownPicture->width, 16);
        EXPECT_EQ(shownPicture->height, 8);
        // Four bytes a pixel: 16 * 8 * 4 = 512.
        EXPECT_EQ(shownPicture->bytes, 16 * 8 * 4);
        ASSERT_TRUE(Named(textures, "census-target"));
        // The 24 given to the constructor adds three bytes to the four of each pixel: 16 * 7 =
        // 112.
        EXPECT_EQ(Named(textures, "census-target")->bytes, 4 * 4 * (4 + 3));
        // Together the two textures add 512 + 112 = 624 bytes.
        EXPECT_EQ(census::TotalBytes() - before, 16 * 8 * 4 + 4 * 4 * 7);

        // A copy is a texture of its own.
        eng::Texture2D copy = picture;
        const auto withCopy = census::Textures();
        EXPECT_EQ(std::count_if(withCopy.begin(), withCopy.end(),
                                [](const auto& entry) { return entry.name == "census-picture"; }),
                  2);
    }
    // The block has ended, so the picture, its copy and the target are destroyed and must all be
    // gone from the list.
    EXPECT_FALSE(Named(census::Textures(), "census-picture"));
    EXPECT_FALSE(Named(census::Textures(), "census-target"));
    EXPECT_EQ(census::TotalBytes(), before);
}

TEST(MemoryCensusTest, CountsAudioAsSixteenBitSamplesAndAnimationClipsWithTheirLength) {
    const std::int64_t before = census::TotalBytes();
    auto sound = std::make_shared<eng::AudioClip>("census-sound", 2.0f, 22050, 1);
    auto clip = eng::AnimationClip::Make("census-clip", 1.5f);
    const auto audio = Named(census::AudioClips(), "census-sound");
    ASSERT_TRUE(audio);
    // Two seconds at 22050 samples, one channel and two bytes a sample make 88200 bytes.
    EXPECT_EQ(audio->bytes, 2 * 22050 * 1 * 2);
    const auto animation = Named(census::AnimationClips(), "census-clip");
    ASSERT_TRUE(animation);
    EXPECT_FLOAT_EQ(animation->length, 1.5f);
    // Only a positive size is required, so the way a clip's bytes are counted can change without
    // breaking this test.
    EXPECT_GT(animation->bytes, 0);
    EXPECT_EQ(census::TotalBytes() - before, audio->bytes + animation->bytes);
    // These are the only owners the test holds. If the census shared ownership, the objects would
    // live on and the lookups below would still find them.
    sound.reset();
    clip.reset();
    EXPECT_FALSE(Named(census::AudioClips(), "census-sound"));
    EXPECT_FALSE(Named(census::AnimationClips(), "census-clip"));
    EXPECT_EQ(census::TotalBytes(), before);
}

// Textures made and dropped on other threads leave the census as they found it.
TEST(MemoryCensusTest, TexturesMadeOnSeveralThreadsAreAllForgotten) {
    const auto before = census::Textures().size();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // Four threads make and drop 800 textures in overlapping order, so an update lost
            // between threads would leave the count off.
            for (int i = 0; i < 200; ++i) {
                eng::Texture2D texture(2, 2);
                texture.name = "census-thread";
            }
        });
    // Every thread must finish before the count is read, or a texture still alive there would be
    // included.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(census::Textures().size(), before);
}

} // namespace
