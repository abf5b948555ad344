/*
 * Pins the text Layout makes of a document: where lines break at a given width, and that breaking
 * them never changes the content. The first tests compare exact strings at narrow widths; the last
 * parses the text back at several widths.
 */
#include "JsonLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

using nlohmann::ordered_json;

namespace template_tools_test {
namespace {

TEST(JsonLayoutTest, WhatFitsStaysOnOneLine) {
    EXPECT_EQ(gc_template::Layout(ordered_json::parse(R"({"name":"OK","rect":[0,-250,200,60],"button":"OK"})")),
              "{\"name\": \"OK\", \"rect\": [0, -250, 200, 60], \"button\": \"OK\"}\n");
}

// At width 40 the whole document is too long for one line, but each child fits: the "Title" line
// takes 37 characters with its indent and comma. "tag" follows the closing bracket on the same
// line.
TEST(JsonLayoutTest, ListsOfObjectsOpenWhereTheyStandAndCloseOnALineOfTheirOwn) {
    const auto doc = ordered_json::parse(R"({"name": "Window", "children": [{"name": "Title", "text": "Hello"},
        {"name": "OK", "button": "OK"}], "tag": "Menu"})");
    EXPECT_EQ(gc_template::Layout(doc, 40), "{\"name\": \"Window\", \"children\": [\n"
                                            "  {\"name\": \"Title\", \"text\": \"Hello\"},\n"
                                            "  {\"name\": \"OK\", \"button\": \"OK\"}\n"
                                            "], \"tag\": \"Menu\"}\n");
}

// The "rect" line is 40 characters long at a width of 30: the width is a goal, and a list of
// numbers may exceed it.
TEST(JsonLayoutTest, MembersThatDoNotFitGoOnTheirOwnLineAndNumberListsAreNeverBroken) {
    const auto doc = ordered_json::parse(R"({"name": "Title", "rect": [0, 1, 1, 1, 0, -40, -40, 60],
        "text": {"text": "A long title", "fontSize": 24}})");
    EXPECT_EQ(gc_template::Layout(doc, 30), "{\"name\": \"Title\",\n"
                                            "  \"rect\": [0, 1, 1, 1, 0, -40, -40, 60],\n"
                                            "  \"text\": {\"text\": \"A long title\",\n"
                                            "    \"fontSize\": 24}}\n");
}

// The sample mixes non-ASCII names, escaped quotes, fractions and empty lists and objects, from
// width 10, where hardly anything fits, to 400.
TEST(JsonLayoutTest, TheTextReadsBackAsTheSameDocumentAtAnyWidth) {
    const auto doc = ordered_json::parse(R"({"objects": [{"name": "Canvas", "rect": "fill", "components": [
        {"type": "Canvas", "fields": {"isMainCanvas": true, "sortingOrder": 3}}], "children": [
        {"name": "名前", "text": {"text": "\u00e9t\u00e9 \"quoted\"", "color": [1, 0.5, 0.25, 1]}},
        {"name": "Empty", "components": [], "children": [{}]}]}], "builder": "Spawner"})");
    for (int width : {10, 40, 80, 120, 400}) {
        const std::string text = gc_template::Layout(doc, width);
        EXPECT_EQ(ordered_json::parse(text), doc) << text;
        EXPECT_EQ(text.back(), '\n');
    }
}

} // namespace
} // namespace template_tools_test
