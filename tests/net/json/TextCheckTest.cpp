// The reply text check (json_text::IsPlainObject) reads the runs inside a token a block at a time: a text up to its
// next quote, backslash, control byte or byte from 0x80 up sixteen bytes at a time, a run of digits eight. These
// tests put the byte that ends each run (and the text's end) at every offset of three blocks, after runs of blanks
// too, and check the answers, the blanks seen and the top members found.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "net/json/JsonTextReader.h"

namespace text_check_test {

using Game::json_text::IsPlainObject;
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

// The text copied into a buffer of exactly its size and the padding, so a read past the padding is a fault the
// address sanitizer reports.
Answer CheckPadded(const std::string& text) {
    std::vector<char> buffer(text.size() + kPadding, '\0');
    text.copy(buffer.data(), text.size());
    Answer a;
    a.plain = IsPlainObject(std::string_view(buffer.data(), text.size()), a.top, a.blanks);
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

} // namespace text_check_test
