/*
 * Checks the binary readers for figure models and motions with bytes built by FigureBytesWriter.
 * Good files are read back field by field, then damaged ones have to give a null pointer and a
 * logged error with the asset's name and the reason. ExpectRefused runs the tables of bad cases
 * for both formats, and the last test cuts good files at each possible length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/figure/FigureBytesWriter.h"
#include "engine/figure/FigureModel.h"
#include "engine/figure/FigureMotion.h"

namespace {

using eng::figure::FigureModel;
using eng::figure::FigureMotion;
using figure_test::FigureBytesWriter;

TEST(FigureModelFormat, ReadsCanvasSlotsPartsAndParameters) {
    const auto model = FigureModel::Load(figure_test::GoodModel().bytes, "Cat.moc");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->CanvasWidth(), 200);
    EXPECT_EQ(model->CanvasHeight(), 100);
    EXPECT_EQ(model->TextureSlotCount(), 2);
    ASSERT_EQ(model->Parts().size(), 2u);
    EXPECT_EQ(model->Parts()[0].textureSlot, 0);
    // The slot byte 0xFF in the file means no texture and is read as -1.
    EXPECT_EQ(model->Parts()[1].textureSlot, -1);
    EXPECT_EQ(model->PartOpacity("Hat"), 0.0f);
    EXPECT_EQ(model->Parameter("EyeOpenL"), 1.0f) << "parameters start at their default";
}

TEST(FigureMotionFormat, ReadsDurationLoopAndKeys) {
    const auto motion = FigureMotion::Load(figure_test::GoodMotion(true, 800).bytes, "Idle.mtn");
    ASSERT_NE(motion, nullptr);
    EXPECT_EQ(motion->name(), "Idle.mtn");
    EXPECT_TRUE(motion->loop());
    EXPECT_EQ(motion->DurationMs(), 800u);
    ASSERT_EQ(motion->Tracks().size(), 1u);
    const auto& track = motion->Tracks()[0];
    // For 800 ms the keys are 0 at 0, 20 at 400 and 0 at 800, so 200 lies halfway up the first
    // stretch and gives 10.
    EXPECT_FLOAT_EQ(FigureMotion::ValueAt(track, 200), 10) << "straight between keys";
    EXPECT_FLOAT_EQ(FigureMotion::ValueAt(track, 5000), 0) << "the last key's value after it";
}

// One damaged file: what names it in failure messages, write produces its bytes, and reason is a
// piece of the error text expected in the log.
struct BadCase {
    const char* what;
    std::function<void(FigureBytesWriter&)> write;
    const char* reason;
};

// Each case's bytes are refused, with an error naming the asset and giving the case's reason.
void ExpectRefused(std::span<const BadCase> cases, bool model) {
    for (const BadCase& c : cases) {
        FigureBytesWriter w;
        c.write(w);
        // A new capture for each case, so an error logged by an earlier one can't satisfy the
        // checks.
        eng::log::Capture log;
        const bool loaded =
            model ? FigureModel::Load(w.bytes, "bad") != nullptr : FigureMotion::Load(w.bytes, "bad") != nullptr;
        EXPECT_FALSE(loaded) << c.what;
        EXPECT_TRUE(log.HasError(model ? "figure model \"bad\"" : "figure motion \"bad\"")) << c.what;
        EXPECT_TRUE(log.HasError(c.reason)) << c.what << ": wants \"" << c.reason << "\"";
    }
}

TEST(FigureModelFormat, RefusesBadBytesWithTheReason) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Most cases are correct up to the bad field and stop right after it. The reader therefore has
    // to check a field before asking for the next one, or it would report that the bytes end
    // instead. The numbers sit just past a limit where there is one: a part on slot 1 of a model
    // with one slot, or an opacity of 1.5.
    const BadCase cases[] = {
        {"another mark", [](auto& w) { w.Raw("FGMO").U16(1); }, "not a \"FGMD\" file"},
        {"a later version", [](auto& w) { w.Raw("FGMD").U16(2); }, "an unknown version"},
        {"a canvas that is not a number", [nan](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(nan); }, "not finite"},
        {"an empty canvas", [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(0).F32(10); }, "canvas size"},
        {"too many slots", [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(17); }, "texture slots"},
        {"a part on a missing slot",
         [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(1).U16(1).Name("A").F32(1).U8(1); },
         "texture slot the model lacks"},
        {"a part named twice",
         [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(0).U16(2).Name("A").F32(1).U8(0xFF).Name("A"); },
         "named twice"},
        {"an opacity above 1",
         [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(0).U16(1).Name("A").F32(1.5f); }, "opacity"},
        {"an empty name", [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(0).U16(1).U8(0); },
         "a name of 0"},
        {"a name running past the end",
         [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(0).U16(1).U8(40).Raw("Bo"); }, "bytes end"},
        {"a default outside the range",
         [](auto& w) { w.Raw("FGMD").U16(1).U16(0).F32(1).F32(1).U16(0).U16(0).U16(1).Name("P").F32(0).F32(1).F32(2); },
         "default is outside"},
        {"a byte after the end",
         [](auto& w) {
             // A complete good model comes first, so the extra byte is the only thing wrong.
             w = figure_test::GoodModel();
             w.U8(0);
         },
         "after the end"},
    };
    ExpectRefused(cases, true);
}

TEST(FigureMotionFormat, RefusesBadBytesWithTheReason) {
    // As with the model, the bytes stop at the field to be refused. The late key is at 101 in a
    // motion of 100 ms, one past the last time allowed.
    const BadCase cases[] = {
        {"unknown flags", [](auto& w) { w.Raw("FGMO").U16(1).U8(2); }, "unknown flags"},
        {"no duration", [](auto& w) { w.Raw("FGMO").U16(1).U8(0).U8(0).U32(0); }, "duration"},
        {"a track without keys", [](auto& w) { w.Raw("FGMO").U16(1).U8(0).U8(0).U32(100).U16(1).Name("A").U16(0); },
         "key count"},
        {"a key after the end",
         [](auto& w) { w.Raw("FGMO").U16(1).U8(0).U8(0).U32(100).U16(1).Name("A").U16(1).U32(101).F32(0); },
         "after the motion's end"},
        {"keys out of order",
         [](auto& w) {
             // Both keys are at 50: equal times are refused too, so times have to rise strictly
             // and no two keys are zero time apart.
             w.Raw("FGMO").U16(1).U8(0).U8(0).U32(100).U16(1).Name("A").U16(2).U32(50).F32(0).U32(50).F32(1);
         },
         "time order"},
        {"a byte after the end",
         [](auto& w) {
             w = figure_test::GoodMotion(false);
             w.U8(7);
         },
         "after the end"},
    };
    ExpectRefused(cases, false);
}

// Every cut of a good file is refused (logged, never read past the end), and so are empty bytes.
TEST(FigureFormats, RefuseEveryTruncation) {
    const auto model = figure_test::GoodModel().bytes;
    const auto motion = figure_test::GoodMotion(false).bytes;
    eng::log::Capture log;
    // n stops one short of the full size, since the whole file is good. The span ends at n
    // although the bytes behind it still exist, so only the reader's own length checks can notice
    // the cut.
    for (std::size_t n = 0; n < model.size(); ++n)
        EXPECT_EQ(FigureModel::Load(std::span(model.data(), n), "cut"), nullptr) << n << " bytes";
    for (std::size_t n = 0; n < motion.size(); ++n)
        EXPECT_EQ(FigureMotion::Load(std::span(motion.data(), n), "cut"), nullptr) << n << " bytes";
    // One error for each refusal, neither silent nor repeated. The model takes 81 bytes and the
    // motion 47, so 128 errors are expected.
    EXPECT_EQ(log.Count(eng::log::Level::Error), model.size() + motion.size());
}

} // namespace
