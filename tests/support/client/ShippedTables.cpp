/*
 * Reads shipped design tables from the source tree, runs their parsers under an error-counting log
 * capture, and checks that filled rows end with their run.
 */
#include "support/client/ShippedTables.h"

#include <gtest/gtest.h>

#include "content/TableColumnCheck.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace gc_test {

std::string ShippedTableText(std::string_view name) {
    const auto text =
        eng::FileUtil::ReadAllText((SourceDir() / "resources/StaticData" / (std::string(name) + ".txt")).string());
    return text ? *text : std::string();
}

std::size_t LoadShippedTable(std::string_view name, const std::function<void(std::string_view, bool)>& parse) {
    const std::string text = ShippedTableText(name);
    // A missing and an empty file both fail here, but the expectation doesn't return, so the
    // parser still runs on the empty text.
    EXPECT_FALSE(text.empty()) << "no shipped table " << name;
    eng::log::Capture log;
    {
        const Game::TableColumnCheck::Scope loading;
        parse(text, true);
    }
    return log.Count(eng::log::Level::Error);
}

void ExpectEachNewRunEmpty(const std::vector<RunRowsCase>& cases) {
    for (const RunRowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This block must close before `next` is made, so that the two runs' services never
            // overlap.
            FreshClientServices run;
            c.fill();
            EXPECT_TRUE(c.held()) << "within the run that read them";
        }
        FreshClientServices next;
        EXPECT_FALSE(c.held()) << "in the next run";
    }
}

} // namespace gc_test
