/*
 * Checks record fields that are a path in JSON and a shared, loaded object in memory. The fixture
 * puts two small documents into the in-memory store, and FieldJson reads holder records that name
 * them. The sample's reader counts its runs in a global, which lets a test tell a shared instance
 * from a second read, so the fixture resets that counter before each test.
 */
#include "engine/assets/DataAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AssetTest.h"
#include "engine/assets/FieldJson.h"
#include "engine/base/Log.h"
#include "engine/reflect/Reflect.h"

namespace assets_test {

// A data asset of the tests: a name and how often its reader ran.
struct DataAssetSample {
    std::string label;
};
inline int dataAssetSampleReads = 0;
// The unnamed pointer serves only to pick this overload by asset type. The count rises before the
// check, so a document that is then refused with a null result counts as a run too.
inline std::shared_ptr<DataAssetSample> EngReadDataAsset(const DataAssetSample*, const nlohmann::ordered_json& document,
                                                         std::string_view) {
    ++dataAssetSampleReads;
    if (!document.is_object() || !document.contains("label")) return nullptr;
    auto sample = std::make_shared<DataAssetSample>();
    sample->label = document["label"].get<std::string>();
    return sample;
}

struct DataAssetHolder {
    eng::DataAsset<DataAssetSample> sample;
    int count = 0;
};
ENG_RECORD(DataAssetHolder, ENG_FIELD(sample), ENG_FIELD(count))

namespace {

class DataAssetTest : public AssetTest {
protected:
    DataAssetTest() {
        dataAssetSampleReads = 0;
        eng::Resources::AddDocument("Data/Sample", R"({"label": "first"})");
        eng::Resources::AddDocument("Data/Broken", R"({"other": 1})");
    }
    // The store outlives a fixture, so it is emptied here to keep these documents from later
    // tests.
    ~DataAssetTest() override { eng::Resources::ClearMemoryAssets(); }

    static bool ReadHolder(DataAssetHolder& holder, const char* json, eng::FieldJson::Context& context) {
        return eng::FieldJson::ReadRecord(eng::reflect::RecordOf<DataAssetHolder>(), &holder,
                                          nlohmann::ordered_json::parse(json), context);
    }
};

TEST_F(DataAssetTest, AFieldNamesTheAssetByPathAndAllHoldersShareOneInstance) {
    DataAssetHolder a;
    DataAssetHolder b;
    eng::FieldJson::Context context;
    ASSERT_TRUE(ReadHolder(a, R"({"sample": "Data/Sample", "count": 2})", context));
    ASSERT_TRUE(ReadHolder(b, R"({"sample": "Data/Sample"})", context));

    ASSERT_TRUE(a.sample);
    EXPECT_EQ(a.sample->label, "first");
    EXPECT_EQ(a.sample.Get(), b.sample.Get());
    EXPECT_EQ(dataAssetSampleReads, 1);
    EXPECT_EQ(context.errors, 0);

    nlohmann::ordered_json written;
    eng::FieldJson::WriteRecord(eng::reflect::RecordOf<DataAssetHolder>(), &a, written, context);
    EXPECT_EQ(written["sample"], "Data/Sample");
}

TEST_F(DataAssetTest, MissingOrUnreadableAssetsKeepThePathAndHoldNone) {
    eng::log::Capture capture;
    DataAssetHolder holder;
    eng::FieldJson::Context context;
    // This document is found but has no label, so the reader returns null; the holder then tests
    // as empty and still keeps the path.
    ReadHolder(holder, R"({"sample": "Data/Broken"})", context);
    EXPECT_FALSE(holder.sample);
    EXPECT_EQ(holder.sample.Path(), "Data/Broken");
    EXPECT_TRUE(capture.HasError("Data/Broken"));

    ReadHolder(holder, R"({"sample": "Data/Absent"})", context);
    EXPECT_FALSE(holder.sample);
    EXPECT_TRUE(capture.HasError("Data/Absent"));

    // A number is refused and leaves the field alone, so the path of the previous read stays.
    ReadHolder(holder, R"({"sample": 12})", context);
    EXPECT_GT(context.errors, 0) << "a path is a text";
    EXPECT_EQ(holder.sample.Path(), "Data/Absent");
}

TEST_F(DataAssetTest, ChangingTheStoreReadsTheAssetAgain) {
    // Holding this pointer keeps the old object alive after the document is replaced, so both
    // generations can be compared.
    const auto before = eng::DataAsset<DataAssetSample>::Load("Data/Sample");
    eng::Resources::AddDocument("Data/Sample", R"({"label": "second"})");
    const auto after = eng::DataAsset<DataAssetSample>::Load("Data/Sample");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->label, "second");
    EXPECT_EQ(before->label, "first");
}

} // namespace
} // namespace assets_test
