// Figure model and motion bytes (asset packages) through the figure kit's readers. An input is a 16-bit
// little-endian length, that many bytes of model, then the bytes of a motion.
// A model that loads keeps every part on a slot it has and every parameter within its range; a motion that loads
// has rising keys within its duration, and playing it on that model keeps the parameters within their ranges.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/figure/FigureModel.h"
#include "engine/figure/FigureMotion.h"
#include "engine/figure/MotionQueue.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::size_t head = std::min<std::size_t>(size, 2);
    const std::size_t modelSize = size < 2 ? 0 : std::min<std::size_t>(size - 2, data[0] | (data[1] << 8));
    auto model = eng::figure::FigureModel::Load(bytes.subspan(head, modelSize), "fuzz");
    if (model) {
        for (const auto& part : model->Parts())
            GC_FUZZ_CHECK(part.textureSlot < model->TextureSlotCount() && part.opacity >= 0 && part.opacity <= 1);
        for (const auto& p : model->Parameters())
            GC_FUZZ_CHECK(p.minimum <= p.value && p.value <= p.maximum);
    }
    const auto motion = eng::figure::FigureMotion::Load(bytes.subspan(head + modelSize), "fuzz");
    if (!motion) return 0;
    for (const auto& track : motion->Tracks()) {
        GC_FUZZ_CHECK(!track.keys.empty());
        for (std::size_t i = 0; i < track.keys.size(); ++i)
            GC_FUZZ_CHECK(track.keys[i].timeMs <= motion->DurationMs() &&
                          (i == 0 || track.keys[i - 1].timeMs < track.keys[i].timeMs));
    }
    if (!model) return 0;
    eng::figure::MotionQueue queue;
    queue.Start(motion, true);
    for (double seconds : {0.0, 0.016, 0.5, 1e6})
        queue.Update(*model, seconds);
    for (const auto& p : model->Parameters())
        GC_FUZZ_CHECK(p.minimum <= p.value && p.value <= p.maximum);
    return 0;
}
