// The JSON mapper on an account-sized reply (about 1 MB: records nested four deep, lists of a thousand items),
// beside nlohmann's own parse and dump of the same text. Figures are bytes of reply text per second.
// Argument 0: plain field names; 1: the reply and the writer use short keys.
// A reply reaches its records by two roads, both measured here: the document road (nlohmann's parse into an
// ordered document, short keys renamed in it, the document mapped: what every reply took before JsonReply) and
// the reply road (JsonReply's parse, records mapped straight from the parsed form). The run ends with the
// ratio of the two. A reply of the plainest kind, as this one is, is only checked when parsed and read straight from
// its text when mapped; the parsed form is made for the others.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RunState.h"
#include "engine/base/DateTime.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "net/json/JsonCompressKeyReplace.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "support/Ratios.h"

namespace bench_json {

struct GemData {
    int Id = 0;
    int Level = 0;
    std::string Kind;
};
ENG_RECORD(GemData, ENG_FIELD(Id), ENG_FIELD(Level), ENG_FIELD(Kind))

struct EquipData {
    std::int64_t UID = 0;
    int ItemID = 0;
    int Level = 0;
    bool Locked = false;
    double Rate = 0;
    std::vector<GemData> Gems;
};
ENG_RECORD(EquipData, ENG_FIELD(UID), ENG_FIELD(ItemID), ENG_FIELD(Level), ENG_FIELD(Locked), ENG_FIELD(Rate),
           ENG_FIELD(Gems))

struct RoleData {
    std::string _id;
    int RoleID = 0;
    int Level = 0;
    int Exp = 0;
    int Star = 0;
    std::string Name;
    bool IsLeader = false;
    eng::Vector3 Pos;
    eng::DateTime GetTime;
    std::vector<std::shared_ptr<EquipData>> Equips;
    std::map<std::string, int> Skills;
};
ENG_RECORD(RoleData, ENG_FIELD(_id), ENG_FIELD(RoleID), ENG_FIELD(Level), ENG_FIELD(Exp), ENG_FIELD(Star),
           ENG_FIELD(Name), ENG_FIELD(IsLeader), ENG_FIELD(Pos), ENG_FIELD(GetTime), ENG_FIELD(Equips),
           ENG_FIELD(Skills))

struct ItemData {
    std::string _id;
    int ItemID = 0;
    int Count = 0;
};
ENG_RECORD(ItemData, ENG_FIELD(_id), ENG_FIELD(ItemID), ENG_FIELD(Count))

struct AccountInfo {
    std::string id;
    std::string Name;
    int Level = 0;
    std::int64_t Money = 0;
    int Gold = 0;
};
ENG_RECORD(AccountInfo, ENG_FIELD(id), ENG_FIELD(Name), ENG_FIELD(Level), ENG_FIELD(Money), ENG_FIELD(Gold))

struct AccountData {
    std::shared_ptr<AccountInfo> Info;
    std::vector<std::shared_ptr<RoleData>> RoleList;
    std::vector<ItemData> Items;
    std::map<std::string, int> Counters;
};
ENG_RECORD(AccountData, ENG_FIELD(Info), ENG_FIELD(RoleList), ENG_FIELD(Items), ENG_FIELD(Counters))

} // namespace bench_json

namespace {

using namespace bench_json;
using Game::JsonSerializer;
using Json = nlohmann::ordered_json;

constexpr const char* kKeyTable = "UID,u\nItemID,ii\nLevel,lv\nLocked,lk\nRate,rt\nGems,gm\nRoleID,ri\nExp,ex\n"
                                  "Star,st\nName,nm\nIsLeader,il\nPos,ps\nGetTime,gt\nEquips,eq\nSkills,sk\n"
                                  "Count,ct\nKind,kd\n";

// prefix + number, built by appending (operator+ chains trip a false -Wrestrict of g++ 12 at -O3).
std::string Label(std::string_view prefix, int n) {
    std::string out(prefix);
    out.append(std::to_string(n));
    return out;
}

std::shared_ptr<AccountData> MakeAccount() {
    auto a = std::make_shared<AccountData>();
    a->Info = std::make_shared<AccountInfo>(AccountInfo{"A100042", "Player", 60, 123456789, 4200});
    for (int r = 0; r < 1000; ++r) {
        auto role = std::make_shared<RoleData>();
        role->_id = Label("R", 100000 + r);
        role->RoleID = 1000 + r % 80;
        role->Level = r % 90;
        role->Exp = r * 37;
        role->Star = r % 6;
        role->Name = Label("Role number ", r);
        role->IsLeader = r == 0;
        role->Pos = {r * 0.5f, 1.25f, -r * 0.1f};
        role->GetTime = *eng::DateTime::FromYMDHMS(2024, 1 + r % 12, 1 + r % 28, r % 24, r % 60, r % 60);
        for (int e = 0; e < 5; ++e) {
            auto equip = std::make_shared<EquipData>();
            equip->UID = 9000000000LL + r * 10 + e;
            equip->ItemID = 20000 + e;
            equip->Level = e * 5;
            equip->Locked = e % 2 == 0;
            equip->Rate = 0.125 * e;
            for (int g = 0; g < 2; ++g)
                equip->Gems.push_back({30000 + g, g + 1, g ? "Ruby" : "Jade"});
            role->Equips.push_back(equip);
        }
        for (int s = 0; s < 5; ++s)
            role->Skills[std::to_string(500 + s)] = s + 1;
        a->RoleList.push_back(role);
    }
    for (int i = 0; i < 1000; ++i)
        a->Items.push_back({Label("I", i), 1 + i, i * 3});
    for (int c = 0; c < 50; ++c)
        a->Counters[Label("C", c)] = c;
    return a;
}

struct Texts {
    std::string plain;
    std::string keyed;
};

// The reply text, written once with plain field names and once with short keys.
const Texts& ReplyTexts() {
    static const Texts texts = [] {
        spdlog::set_level(spdlog::level::warn);
        auto account = MakeAccount();
        Game::RunState::NewRun(); // a new run: no texts, no short keys
        Texts t;
        t.plain = JsonSerializer::SerializeToJson(account).dump();
        JsonSerializer::ReadMatchString(kKeyTable);
        t.keyed = JsonSerializer::SerializeToJson(account).dump();
        return t;
    }();
    return texts;
}

// Selects the key table for the run and returns the reply text of that form.
const std::string& Prepare(benchmark::State& state) {
    const Texts& texts = ReplyTexts();
    const bool keyed = state.range(0) != 0;
    Game::RunState::NewRun(); // a new run: no texts, no short keys
    if (keyed) JsonSerializer::ReadMatchString(kKeyTable);
    state.SetLabel(keyed ? "short keys" : "field names");
    return keyed ? texts.keyed : texts.plain;
}

void Count(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["reply_bytes"] = static_cast<double>(text.size());
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = Prepare(state);
    for (auto _ : state) {
        Json json = Json::parse(text);
        benchmark::DoNotOptimize(json);
    }
    Count(state, text);
}

void BM_NlohmannDump(benchmark::State& state) {
    const std::string& text = Prepare(state);
    Json json = Json::parse(text);
    for (auto _ : state) {
        std::string out = json.dump();
        benchmark::DoNotOptimize(out);
    }
    Count(state, text);
}

// Parsed reply to records (the mapper's share of reading a reply).
void BM_MapJsonToRecords(benchmark::State& state) {
    const std::string& text = Prepare(state);
    Json json = Json::parse(text);
    for (auto _ : state) {
        auto account = JsonSerializer::Deserialize<AccountData>(json);
        benchmark::DoNotOptimize(account);
    }
    Count(state, text);
}

// Records to a JSON document (the mapper's share of writing a request).
void BM_MapRecordsToJson(benchmark::State& state) {
    const std::string& text = Prepare(state);
    auto account = JsonSerializer::Deserialize<AccountData>(Json::parse(text));
    for (auto _ : state) {
        Json json = JsonSerializer::SerializeToJson(account);
        benchmark::DoNotOptimize(json);
    }
    Count(state, text);
}

// Short keys back to field names over the whole reply, as every reply gets before mapping. The copy it works
// on is made (and the previous one destroyed) outside the timing.
void BM_KeyToName(benchmark::State& state) {
    const std::string& text = Prepare(state);
    const Json json = Json::parse(text);
    Json copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy = json; // the previous copy is destroyed here too, outside the timing
        state.ResumeTiming();
        Game::JsonCompressKeyReplace::Instance().KeyToName(copy);
        benchmark::DoNotOptimize(copy);
    }
    Count(state, text);
}

// The document road of a reply: text, parse, key expansion, records.
void BM_TextToRecords(benchmark::State& state) {
    const std::string& text = Prepare(state);
    for (auto _ : state) {
        Json json = Json::parse(text);
        Game::JsonCompressKeyReplace::Instance().KeyToName(json);
        auto account = JsonSerializer::Deserialize<AccountData>(json);
        benchmark::DoNotOptimize(account);
    }
    Count(state, text);
}

// JsonReply's parse alone (for this reply: its text copied and checked).
void BM_ReplyParse(benchmark::State& state) {
    const std::string& text = Prepare(state);
    for (auto _ : state) {
        auto reply = Game::JsonReply::Parse(text);
        benchmark::DoNotOptimize(reply);
    }
    Count(state, text);
}

// A parsed reply to records, short keys expanded on the way (for this reply: read straight from its checked text).
// Like BM_MapJsonToRecords it starts from the form its road's parse leaves, made outside the timing, and times the
// records made and let go; it also converts the numbers and finds the texts' ends, which the document's parse did.
void BM_MapReplyToRecords(benchmark::State& state) {
    const std::string& text = Prepare(state);
    auto reply = Game::JsonReply::Parse(text);
    reply->ExpandShortKeys();
    for (auto _ : state) {
        auto account = JsonSerializer::Deserialize<AccountData>(*reply);
        benchmark::DoNotOptimize(account);
    }
    Count(state, text);
}

// The reply road: text, parse, records, as the request layer and its callers run it.
void BM_ReplyTextToRecords(benchmark::State& state) {
    const std::string& text = Prepare(state);
    for (auto _ : state) {
        auto reply = Game::JsonReply::Parse(text);
        reply->ExpandShortKeys();
        auto account = JsonSerializer::Deserialize<AccountData>(*reply);
        benchmark::DoNotOptimize(account);
    }
    Count(state, text);
}

// A caller that asks for the document instead: parse, then the expanded document built from the parsed form.
void BM_ReplyTextToDocument(benchmark::State& state) {
    const std::string& text = Prepare(state);
    for (auto _ : state) {
        auto reply = Game::JsonReply::Parse(text);
        reply->ExpandShortKeys();
        benchmark::DoNotOptimize(reply->Document());
    }
    Count(state, text);
}

// And back: records, document, text.
void BM_RecordsToText(benchmark::State& state) {
    const std::string& text = Prepare(state);
    auto account = JsonSerializer::Deserialize<AccountData>(Json::parse(text));
    for (auto _ : state) {
        std::string out = JsonSerializer::SerializeToJson(account).dump();
        benchmark::DoNotOptimize(out);
    }
    Count(state, text);
}

BENCHMARK(BM_NlohmannParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDump)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapJsonToRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapRecordsToJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToName)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextToRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsToText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapReplyToRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyTextToRecords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplyTextToDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {{"text to records, field names", "BM_TextToRecords/0", "BM_ReplyTextToRecords/0"},
         {"text to records, short keys", "BM_TextToRecords/1", "BM_ReplyTextToRecords/1"},
         {"parse (or check) alone, field names", "BM_NlohmannParse/0", "BM_ReplyParse/0"},
         {"nlohmann's parse -> reply to records, names", "BM_NlohmannParse/0", "BM_ReplyTextToRecords/0"},
         {"nlohmann's parse -> reply to records, keys", "BM_NlohmannParse/1", "BM_ReplyTextToRecords/1"},
         {"parsed reply to records, field names", "BM_MapJsonToRecords/0", "BM_MapReplyToRecords/0"},
         {"parsed reply to records, short keys", "BM_MapJsonToRecords/1", "BM_MapReplyToRecords/1"}});
}
