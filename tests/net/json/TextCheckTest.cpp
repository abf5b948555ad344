// The reply text check (json_text::IsPlainObject) classifies the text 64 bytes at a time and steps from structural
// byte to structural byte; IsPlainObjectScalar, its reference, reads the runs inside a token a block at a time: a
// text up to its next quote, backslash, control byte or byte from 0x80 up sixteen bytes at a time, a run of digits
// eight. These tests put the byte that ends each run (and the text's end) at every offset of three blocks of sixteen
// and of two blocks of 64, after runs of blanks too, and check the answers, the blanks seen and the top members
// found; the block check, by every road the machine can take (SSE2, AVX2), must also answer as the scalar check, on
// every single-byte change of the recorded replies too.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FileUtil.h"
#include "net/json/JsonTextReader.h"
#include "support/SourceDir.h"

namespace text_check_test {

using Game::json_text::BlockRoad;
using Game::json_text::CanTake;
using Game::json_text::IsPlainObject;
using Game::json_text::IsPlainObjectBy;
using Game::json_text::IsPlainObjectScalar;
using Game::json_text::kPadding;
using Game::json_text::TopMember;

// A text with `run` standing `n` times between `before` and `after`.
struct Case {
    const char* what;
    std::string before;
    char run;
    std::string after;
    // The answer for a run of n bytes.
    bool (*plain)(std::size_t n);
    bool blanks;
};

bool Always(std::size_t) {
    return true;
}
bool Never(std::size_t) {
    return false;
}
// An integer of at most 18 digits (the run follows one digit).
bool UpTo17More(std::size_t n) {
    return n <= 17;
}
// A fraction of one digit or more, the number at most 40 characters in all ("0." and the run).
bool UpTo38More(std::size_t n) {
    return n >= 1 && n <= 38;
}
// No digit after a leading zero.
bool None(std::size_t n) {
    return n == 0;
}
// The whole part before a point and one digit, the number at most 40 characters in all.
bool UpTo37More(std::size_t n) {
    return n <= 37;
}
// A fraction of one digit or more after three characters ("-1.").
bool UpTo37FromOne(std::size_t n) {
    return n >= 1 && n <= 37;
}
// The same with an exponent of two characters after it.
bool UpTo36More(std::size_t n) {
    return n >= 1 && n <= 36;
}

const std::vector<Case>& Cases() {
    using namespace std::string_literals;
    static const std::vector<Case> cases = {
        {"a text ended by its quote", R"({"a":")", 'x', R"("})", Always, false},
        {"a name ended by its quote", R"({")", 'n', R"(":1})", Always, false},
        {"an escape pair after the run", R"({"a":")", 'x', R"(\n"})", Always, false},
        {"a quote escaped after the run", R"({"a":")", 'x', R"(\"x"})", Always, false},
        {"a unit escape after the run", R"({"a":")", 'x', R"(\u00e9"})", Always, false},
        {"a surrogate escape after the run", R"({"a":")", 'x', R"(\uD83D"})", Never, false},
        {"an unknown escape after the run", R"({"a":")", 'x', R"(\x"})", Never, false},
        {"a control byte after the run", R"({"a":")", 'x', "\x1f\"}", Never, false},
        {"a tab inside the text", R"({"a":")", 'x', "\t\"}", Never, false},
        {"a NUL inside the text", R"({"a":")", 'x', "\0\"}"s, Never, false},
        {"DEL, which texts may hold", R"({"a":")", 'x', "\x7f\"}", Always, false},
        {"two bytes of UTF-8 after the run", R"({"a":")", 'x', "\xc3\xa9\"}", Always, false},
        {"four bytes of UTF-8 after the run", R"({"a":")", 'x', "\xf0\x9f\x98\x80\"}", Always, false},
        {"a continuation byte alone", R"({"a":")", 'x', "\x80\"}", Never, false},
        {"a byte never in UTF-8", R"({"a":")", 'x', "\xff\"}", Never, false},
        {"a sequence cut by the quote", R"({"a":")", 'x', "\xe2\x82\"}", Never, false},
        {"the text's end inside a text", R"({"a":")", 'x', "", Never, false},
        {"the text's end after an escape's backslash", R"({"a":")", 'x', "\\", Never, false},
        {"a run of text bytes near the stops", R"({"a":")", '!', R"("})", Always, false},
        {"a run of the byte after the backslash", R"({"a":")", ']', R"("})", Always, false},
        {"a run of spaces inside a text", R"({"a":")", ' ', R"("})", Always, false},
        {"an integer's digits", R"({"a":1)", '2', "}", UpTo17More, false},
        {"an integer's digits then a colon", R"({"a":1)", '2', ":}", Never, false},
        {"an integer's digits then a slash", R"({"a":1)", '2', "/}", Never, false},
        {"an integer's digits then a digit's byte with its top bit", R"({"a":1)", '2', "\xb3}", Never, false},
        {"an integer's digits then the text's end", R"({"a":1)", '2', "", Never, false},
        {"a fraction's digits", R"({"a":0.)", '5', "}", UpTo38More, false},
        {"a fraction's digits then an exponent", R"({"a":0.)", '5', "e7}", UpTo36More, false},
        {"a fraction's digits then a second point", R"({"a":0.)", '5', ".5}", Never, false},
        {"integers in an array, a digit run each", R"({"a":[1)", '9', ",2]}", UpTo17More, false},
        {"blanks before a value", R"({"a":)", ' ', "1}", Always, true},
        {"blanks before a colon", R"({"a")", '\n', ":1}", Always, true},
        {"blanks before the text's end", R"({"a":1})", '\t', "", Always, true},
        {"blanks then the end before the object's", R"({"a":1)", '\r', "", Never, true},
        {"blanks then a vertical tab", R"({"a":)", ' ', "\v1}", Never, true},
        {"blanks then a form feed", R"({"a":1)", ' ', "\f}", Never, true},
        {"blanks then a no-break space", R"({"a":)", ' ', "\xc2\xa0 1}", Never, true},
        {"blanks then a NUL", R"({"a":1})", ' ', "\0"s, Never, true},
    };
    return cases;
}

struct Answer {
    bool plain = false;
    bool blanks = false;
    std::vector<TopMember> top;
};

using CheckFn = bool (*)(std::string_view, std::vector<TopMember>&, bool&);

// The text copied into a buffer of exactly its size and the padding, so a read past the padding is a fault the
// address sanitizer reports.
Answer CheckPadded(const std::string& text, CheckFn check = IsPlainObject) {
    std::vector<char> buffer(text.size() + kPadding, '\0');
    text.copy(buffer.data(), text.size());
    Answer a;
    a.plain = check(std::string_view(buffer.data(), text.size()), a.top, a.blanks);
    // The members point into the buffer: taken as the same places in the text.
    for (TopMember& m : a.top) {
        m.name = std::string_view(text).substr(static_cast<std::size_t>(m.name.data() - buffer.data()), m.name.size());
        m.value =
            std::string_view(text).substr(static_cast<std::size_t>(m.value.data() - buffer.data()), m.value.size());
    }
    return a;
}

TEST(TextCheck, EndsEveryRunAtEveryOffsetOfABlock) {
    for (const Case& c : Cases()) {
        // Past three blocks of sixteen: every offset of the run's end within a block, and runs longer than one.
        for (std::size_t n = 0; n <= 50; ++n) {
            const std::string text = c.before + std::string(n, c.run) + c.after;
            SCOPED_TRACE(std::string(c.what) + ", a run of " + std::to_string(n));
            const Answer a = CheckPadded(text);
            EXPECT_EQ(a.plain, c.plain(n));
            if (!a.plain) continue;
            EXPECT_EQ(a.blanks, c.blanks && n > 0);
            ASSERT_EQ(a.top.size(), 1u);
            EXPECT_TRUE(a.top[0].plainName);
            EXPECT_EQ(a.top[0].name, text.substr(2, text.find('"', 2) - 2));
            const std::size_t colon = text.find(':', 2);
            EXPECT_EQ(a.top[0].value, text.substr(colon + 1, text.rfind('}') - colon - 1));
        }
    }
}

// A blank run of every length between the members of a nested text: each tells that blanks stand outside texts, a
// run inside a text never does, and the members' values are found past every run.
TEST(TextCheck, TellsBlanksAndFindsTheMembersPastRunsOfEveryLength) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string run(n, ' ');
        const std::string spaced = "{\"a\":" + run + "[1," + run + "\"" + run + "\"]" + run + ",\"b\"" + run + ":" +
                                   run + "{\"c\":" + run + "true}" + run + "}";
        const std::string inText = "{\"a\":[1,\"" + run + "\"],\"b\":{\"c\":true}}";
        struct Text {
            const std::string& text;
            bool blanks;
            std::string a, b; // the members' values, blanks before them left out
        };
        const Text texts[] = {
            {spaced, n > 0, "[1," + run + "\"" + run + "\"]", "{\"c\":" + run + "true}"},
            {inText, false, "[1,\"" + run + "\"]", "{\"c\":true}"},
        };
        for (const Text& t : texts) {
            SCOPED_TRACE("blanks of " + std::to_string(n) + " in " + t.text);
            const Answer a = CheckPadded(t.text);
            ASSERT_TRUE(a.plain);
            EXPECT_EQ(a.blanks, t.blanks);
            ASSERT_EQ(a.top.size(), 2u);
            EXPECT_EQ(a.top[0].name, "a");
            EXPECT_EQ(a.top[0].value.substr(a.top[0].value.find_first_not_of(' ')), t.a);
            EXPECT_EQ(a.top[1].name, "b");
            EXPECT_EQ(a.top[1].value.substr(a.top[1].value.find_first_not_of(' ')), t.b);
        }
    }
}

// Runs that end where the block check's masks must carry from one block of 64 to the next: backslashes (an escape
// starts at every other one), structural bytes and quotes inside texts, quotes outside them, blanks after a text.
// (Blanks are compared with the scalar check's.)
bool Odd(std::size_t n) {
    return n % 2 == 1;
}
bool Even(std::size_t n) {
    return n % 2 == 0;
}
bool NoneOrOnePair(std::size_t n) {
    return n == 0 || n == 2;
}

const std::vector<Case>& BlockCases() {
    static const std::vector<Case> cases = {
        {"a quote after an odd run of backslashes, then the closing one", R"({"a":")", '\\', R"("x"})", Odd, false},
        {"the closing quote after a run of backslashes", R"({"a":")", '\\', R"("})", Even, false},
        {"a name's closing quote after a run of backslashes", R"({")", '\\', R"(":1})", Even, false},
        {"an unknown escape after a run of backslashes", R"({"a":")", '\\', R"(x"})", Even, false},
        {"a surrogate escape after a run of backslashes", R"({"a":")", '\\', R"(uD800"})", Even, false},
        {"an object's braces inside a text", R"({"a":")", '{', R"("})", Always, false},
        {"an array's brackets inside a text", R"({"a":")", ']', R"(","b":[]})", Always, false},
        {"commas inside a text before the next member", R"({"a":")", ',', R"(","b":2})", Always, false},
        {"colons inside a name", R"({")", ':', R"(":1})", Always, false},
        {"quotes in an array", R"({"a":[)", '"', "]}", NoneOrOnePair, false},
        {"texts and names right after structural bytes", R"({"a":")", 'x', R"(","b":"y","c":["z",{"d":""}],"e":{}})",
         Always, false},
        {"texts and names after blanks", R"({"a":")", 'x', R"(", "b" :"y","c":[ "z", ""] })", Always, false},
        {"a form feed after a text", R"({"a":")", 'x', "\"\f}", Never, false},
        {"a form feed before a name", R"({"a":")", 'x', "\",\f\"b\":1}", Never, false},
        {"a byte 0x1A before a text", R"({"a":")", 'x', "\",\"b\":\x1a\"y\"}", Never, false},
        {"a byte 0x1A inside a name", R"({"a":")", 'x', "\",\"b\x1a\":1}", Never, false},
        {"a text where a name belongs", R"({"a":")", 'x', R"(","b","c":1})", Never, false},
        {"a text's closing quote, then blanks", R"({"a":"x)", 'y', R"(" ,"b":2})", Always, true},
        {"a name's closing quote, then blanks", R"({"a)", 'y', R"(" :2})", Always, true},
        {"a text's closing quote, then a letter", R"({"a":"x)", 'y', R"("z})", Never, false},
        {"a text's closing quote, then a quote", R"({"a":"x)", 'y', R"(""})", Never, false},
        {"a literal after blanks", R"({"a":)", ' ', "true}", Always, true},
        {"a cut literal after blanks", R"({"a":)", ' ', "tru}", Never, true},
        {"a literal then a letter after blanks", R"({"a":)", ' ', "nullx}", Never, true},
        {"an integer after blanks", R"({"a":)", ' ', "-12}", Always, true},
        {"an integer with a leading zero after blanks", R"({"a":)", ' ', "01}", Never, true},
        {"a backslash outside texts after blanks", R"({"a":)", ' ', R"(\"1"})", Never, true},
        {"a byte from 0x80 up outside texts after blanks", R"({"a":)", ' ', "\xc3\xa9}", Never, true},
        {"a three-byte sequence after the run", R"({"a":")", 'x', "\xe2\x82\xac\"}", Always, false},
        {"an overlong sequence after the run", R"({"a":")", 'x', "\xe0\x80\xaf\"}", Never, false},
        {"a surrogate's sequence after the run", R"({"a":")", 'x', "\xed\xa0\x80\"}", Never, false},
        {"a continuation byte after a two-byte sequence", R"({"a":")", 'x', "\xc3\xa9\xa9\"}", Never, false},
        {"a text open at the end after the run", R"({"a":1,"b":")", 'x', "}", Never, false},
        {"an integer's digits in a nested object", R"({"a":{"b":[{"c":9)", '8', "}]}}", UpTo17More, false},
        {"a fraction's digits in an array", R"({"a":[0.)", '1', ",2]}", UpTo38More, false},
        {"a negative integer's digits", R"({"a":-1)", '2', "}", UpTo17More, false},
        {"a leading zero's digits", R"({"a":0)", '1', "}", None, false},
        {"a negative leading zero's digits", R"({"a":[-0)", '1', "]}", Never, false},
        {"a negative fraction's digits", R"({"a":[-1.)", '5', ",1]}", UpTo37FromOne, false},
        {"a whole part's digits before a point", R"({"a":[1)", '2', ".5]}", UpTo37More, false},
        {"a whole part's digits then a point at the end", R"({"a":1)", '2', ".}", Never, false},
    };
    return cases;
}

// The block check by the road, copying the text on the way: read from a buffer of exactly its size (a read past it
// is a fault the address sanitizer reports) into one of its size and the padding, which must then hold the text
// and the padding's NULs. The members are given as the same places in `text`.
template <BlockRoad kRoad> bool CheckCopying(std::string_view text, std::vector<TopMember>& top, bool& blanks) {
    const std::vector<char> source(text.begin(), text.end());
    std::vector<char> copy(text.size() + kPadding, 'x');
    const bool plain = IsPlainObjectBy(kRoad, std::string_view(source.data(), source.size()), top, blanks, copy.data());
    if (plain) {
        EXPECT_EQ(std::string_view(copy.data(), copy.size()), std::string(text) + std::string(kPadding, '\0'));
    }
    for (TopMember& m : top) {
        m.name = text.substr(static_cast<std::size_t>(m.name.data() - copy.data()), m.name.size());
        m.value = text.substr(static_cast<std::size_t>(m.value.data() - copy.data()), m.value.size());
    }
    return plain;
}

// The block check by each road this machine can take, reading a padded text and copying one on the way.
struct Road {
    const char* name;
    CheckFn check;
};
const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = [] {
        std::vector<Road> all;
        if (CanTake(BlockRoad::Sse2)) {
            all.push_back({"SSE2", [](std::string_view t, std::vector<TopMember>& top, bool& blanks) {
                               return IsPlainObjectBy(BlockRoad::Sse2, t, top, blanks);
                           }});
            all.push_back({"SSE2, copying", CheckCopying<BlockRoad::Sse2>});
        }
        if (CanTake(BlockRoad::Avx2)) {
            all.push_back({"AVX2", [](std::string_view t, std::vector<TopMember>& top, bool& blanks) {
                               return IsPlainObjectBy(BlockRoad::Avx2, t, top, blanks);
                           }});
            all.push_back({"AVX2, copying", CheckCopying<BlockRoad::Avx2>});
        }
        if (all.empty()) all.push_back({"the machine's", IsPlainObject});
        return all;
    }();
    return roads;
}

void ExpectSameAnswers(const std::string& text) {
    const Answer scalar = CheckPadded(text, IsPlainObjectScalar);
    for (const Road& road : Roads()) {
        SCOPED_TRACE(std::string("the block check by ") + road.name);
        const Answer block = CheckPadded(text, road.check);
        ASSERT_EQ(block.plain, scalar.plain);
        if (!block.plain) continue;
        EXPECT_EQ(block.blanks, scalar.blanks);
        ASSERT_EQ(block.top.size(), scalar.top.size());
        for (std::size_t i = 0; i < block.top.size(); ++i) {
            EXPECT_EQ(block.top[i].name, scalar.top[i].name) << i;
            EXPECT_EQ(block.top[i].value, scalar.top[i].value) << i;
            EXPECT_EQ(block.top[i].plainName, scalar.top[i].plainName) << i;
        }
    }
}

// Every run's end at every offset of two blocks of 64 (and the run's start after a prefix of every length that
// shifts it across them), the answers as the table says, the block check's answers, blanks and members the scalar
// check's.
TEST(TextCheck, BlockCheckAnswersAsTheScalarCheckAtEveryOffsetOfTwoBlocks) {
    std::vector<const Case*> cases;
    for (const Case& c : Cases())
        cases.push_back(&c);
    for (const Case& c : BlockCases())
        cases.push_back(&c);
    for (const Case* c : cases) {
        for (std::size_t n = 0; n <= 140; ++n) {
            const std::string text = c->before + std::string(n, c->run) + c->after;
            SCOPED_TRACE(std::string(c->what) + ", a run of " + std::to_string(n));
            EXPECT_EQ(CheckPadded(text, IsPlainObjectScalar).plain, c->plain(n));
            EXPECT_EQ(CheckPadded(text).plain, c->plain(n));
            ExpectSameAnswers(text);
        }
    }
}

// Numbers of up to sixteen bytes and tokens that look like them, after a name of every length up to past a block:
// the answers as the table says, and every road's the scalar check's, in an object and in an array.
TEST(TextCheck, BlockCheckAnswersAsTheScalarCheckForShortNumbersAtEveryOffset) {
    struct Token {
        const char* text;
        bool plain;
    };
    const Token tokens[] = {
        {"0", true},
        {"7", true},
        {"-7", true},
        {"-0", false},
        {"-", false},
        {"-05", false},
        {"05", false},
        {"0.5", true},
        {"-0.5", true},
        {"1.25", true},
        {"12345.67", true},
        {"-1234.56", true},
        {"-123456.7", true},
        {"1.", false},
        {".5", false},
        {"-.5", false},
        {"00.5", false},
        {"-00.5", false},
        {"0.5.", false},
        {"1.2.3", false},
        {"1-2", false},
        {"--1", false},
        {"+1", false},
        {"1e5", true},
        {"1.5E3", true},
        {"-0.", false},
        {"12345678", true},
        {"123456789", true},
        {"-12345678", true},
        {"0123456789", false},
        {"9000000010", true},
        {"1234567890123456", true},
        {"1234567890123a56", false},
        {"12345678901234567", true},
        {"1\xfa"
         "2",
         false},
        {"1\xff.5", false},
        {"0x1", false},
        {"1/2", false},
        {"true", true},
        {"nul", false},
    };
    for (const Token& token : tokens) {
        for (std::size_t n = 0; n <= 70; ++n) {
            const std::string name(n, 'n');
            for (const std::string& text : {"{\"" + name + "\":" + token.text + "}",
                                            "{\"" + name + "\":[" + token.text + "," + token.text + "]}"}) {
                SCOPED_TRACE(text);
                EXPECT_EQ(CheckPadded(text, IsPlainObjectScalar).plain, token.plain);
                ExpectSameAnswers(text);
            }
        }
    }
}

// Levels nested up to the limit and past it, arrays, objects and both in turn: plain up to kMaxDepth levels (the
// text's own object the first), and every road answers as the scalar check.
TEST(TextCheck, BlockCheckRefusesTheLevelPastTheLimitAsTheScalarCheck) {
    using Game::json_text::kMaxDepth;
    for (const int kind : {0, 1, 2}) { // arrays, objects, in turn
        for (const int depth : {2, kMaxDepth - 1, kMaxDepth, kMaxDepth + 1, kMaxDepth + 2}) {
            std::string text = R"({"a":)";
            std::string closing = "}";
            for (int level = 2; level <= depth; ++level) {
                const bool object = kind == 1 || (kind == 2 && level % 2 == 0);
                text += object ? R"({"b":)" : "[";
                closing.insert(0, object ? "}" : "]");
            }
            text += "1" + closing;
            SCOPED_TRACE(std::to_string(depth) + " levels, kind " + std::to_string(kind));
            EXPECT_EQ(CheckPadded(text, IsPlainObjectScalar).plain, depth <= kMaxDepth);
            ExpectSameAnswers(text);
        }
    }
}

// Each recorded reply of the mapper's fuzz corpus (a key table, a NUL byte and the reply), every byte replaced by
// each byte of a palette (the grammar's bytes, blanks, control bytes, bytes from 0x80 up) or taken out, the reply
// placed at two offsets of a block: the block check gives the scalar check's answers, blanks and members.
TEST(TextCheck, BlockCheckAnswersAsTheScalarCheckForEveryChangeOfARecordedReply) {
    using namespace std::string_literals;
    const std::string palette =
        "\"\\{}[]:, \n\t0159-+.eEtfnlx/\x7f"s + "\0\x01\x0c\x1a\x1f\x80\xbf\xc3\xe2\xed\xf0\xf4\xff"s;
    const auto folder = gc_test::SourceDir() / "fuzz" / "corpus" / "json_mapper";
    const auto files = eng::FileUtil::ListFilesRecursive(folder.string());
    ASSERT_GT(files.size(), 10u) << folder;
    std::size_t plain = 0;
    for (const std::string& file : files) {
        const auto input = eng::FileUtil::ReadAllText(file);
        ASSERT_TRUE(input) << file;
        const auto nul = input->find('\0');
        const std::string reply = nul == std::string::npos ? std::string() : input->substr(nul + 1);
        for (const std::string& prefix : {""s, std::string(37, ' ')}) {
            const std::string text = prefix + reply;
            plain += CheckPadded(text).plain ? 1 : 0;
            for (std::size_t at = 0; at < text.size(); ++at) {
                SCOPED_TRACE(file + ", byte " + std::to_string(at));
                for (const char b : palette) {
                    std::string changed = text;
                    changed[at] = b;
                    ExpectSameAnswers(changed);
                }
                ExpectSameAnswers(std::string(text).erase(at, 1));
            }
        }
    }
    EXPECT_GE(plain, 4u) << "some recorded replies are plain";
}

} // namespace text_check_test
