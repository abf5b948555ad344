// Field values of templates and settings assets: any JSON read into a record with a field of every kind. What
// the reader accepted must survive a write and a second read unchanged (write, read, write gives the same JSON),
// so a value the reader lets in can always be saved and loaded again.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldJson.h"
#include "support/FuzzRecords.h"
#include "support/FuzzSupport.h"

namespace {

using nlohmann::ordered_json;

std::string Dump(const ordered_json& json) {
    return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

// Unordered containers write their members in hash order, which two equal containers need not share, so the
// texts are compared as JSON with member order ignored.
bool SameIgnoringMemberOrder(const ordered_json& a, const ordered_json& b) {
    return nlohmann::json::parse(Dump(a)) == nlohmann::json::parse(Dump(b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gc_fuzz::QuietLogs();
    const auto document = ordered_json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;

    const auto& record = eng::reflect::RecordOf<gc_fuzz::AllKinds>();
    eng::FieldJson::Context context;
    context.asset = "Fuzz/Record";
    gc_fuzz::AllKinds first;
    eng::FieldJson::ReadRecord(record, &first, document, context);

    ordered_json written;
    eng::FieldJson::WriteRecord(record, &first, written, context);

    gc_fuzz::AllKinds second;
    eng::FieldJson::Context again;
    GC_FUZZ_CHECK(eng::FieldJson::ReadRecord(record, &second, written, again));
    ordered_json rewritten;
    eng::FieldJson::WriteRecord(record, &second, rewritten, again);
    const bool same = SameIgnoringMemberOrder(written, rewritten);
    if ((context.errors == 0 && again.errors != 0) || !same)
        std::fprintf(stderr, "written:   %s\nrewritten: %s\n", Dump(written).c_str(), Dump(rewritten).c_str());
    // A record cut at the nesting limit is written up to the limit again, so only a clean read must re-read cleanly.
    if (context.errors == 0) GC_FUZZ_CHECK(again.errors == 0);
    GC_FUZZ_CHECK(same);
    return 0;
}
