// Settings assets from the resources folder or a package, through the in-memory store: the same document is
// loaded as a settings record with a field of every kind (with and without the default fallback), as a template
// and as a scene, since the loader first has to tell the kinds of document apart.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Resources.h"
#include "support/FuzzRecords.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    constexpr const char* path = "Fuzz/Settings";
    GC_FUZZ_CHECK(eng::Resources::AddDocument(path, std::string(reinterpret_cast<const char*>(data), size)));

    GC_FUZZ_CHECK(eng::Resources::LoadSettings<gc_fuzz::AllKinds>(path) != nullptr);
    (void)eng::Resources::TryLoadSettings<gc_fuzz::AllKinds>(path);
    (void)eng::Resources::LoadTemplate(path);
    (void)eng::Resources::LoadScene(path);

    eng::Resources::ClearMemoryAssets();
    eng::Resources::ClearCache();
    return 0;
}
