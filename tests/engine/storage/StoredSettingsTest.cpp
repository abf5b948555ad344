/*
 * Checks a key-value settings store kept in an SQLite file: what survives reopening, how a value
 * of another type reads, and what happens when the file is damaged, cannot be opened or is locked.
 * The fixture gives a test its own temporary folder and a database path inside it, so the tests
 * share no file. Persistence is proved by writing through one StoredSettings and reading through a
 * second one on the same path. Failure tests start a log::Capture before the action, because they
 * assert on the logged error as well as on the state left behind.
 */
#include "engine/storage/StoredSettings.h"

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"

#include "../base/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <memory>

namespace eng {
namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    // Returns the last match listed when there are several and an empty string when there is none,
    // so an empty result means that nothing was moved aside.
    std::string DamagedCopies() const {
        std::string found;
        for (const std::string& file : FileUtil::ListFilesRecursive(dir.Path(), "settings.db.damaged-*")) {
            found = file;
        }
        return found;
    }

    // Must be declared before path: members are initialised in declaration order and path is built
    // from dir.
    fixtures::TempFolder dir;
    const std::string path = dir / "settings.db";
};

TEST_F(StoredSettingsTest, ValuesSurviveClosingAndReopening) {
    {
        // The inner block destroys this store before the next one opens, so the later reads can
        // only come from the file.
        StoredSettings settings(path);
        EXPECT_TRUE(settings.IsPersistent());
        settings.SetInt("BossKill", 12);
        settings.SetInt("Negative", -7);
        settings.SetFloat("RegionPing1", 0.1f);
        settings.SetString("UserName", "h\xC3\xA9ro");
        // The trailing space is part of the key, and an empty value still counts as present:
        // reading it must give "" and not the default.
        settings.SetString("AID_42 ", "");
        settings.SetInt("BossKill", 13);
    }
    StoredSettings reopened(path);
    EXPECT_EQ(reopened.GetInt("BossKill"), 13);
    EXPECT_EQ(reopened.GetInt("Negative"), -7);
    // 0.1f has no exact binary form. Comparing without a tolerance demands the very same float
    // back.
    EXPECT_EQ(reopened.GetFloat("RegionPing1"), 0.1f);
    EXPECT_EQ(reopened.GetString("UserName"), "h\xC3\xA9ro");
    EXPECT_TRUE(reopened.HasKey("AID_42 "));
    EXPECT_FALSE(reopened.HasKey("AID_42"));
    EXPECT_EQ(reopened.GetString("AID_42 ", "default"), "");
}

TEST_F(StoredSettingsTest, MissingKeysAndOtherTypesReadAsTheDefault) {
    StoredSettings settings(path);
    settings.SetInt("count", 5);
    settings.SetString("name", "7");
    EXPECT_EQ(settings.GetInt("absent", -1), -1);
    // Values are not converted between types: the int 5 does not read as 5.0f, nor the string "7"
    // as 7.
    EXPECT_EQ(settings.GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(settings.GetString("count", "none"), "none");
    EXPECT_EQ(settings.GetInt("name", 9999999), 9999999);
    // Writing a key with another type replaces the entry, so the int that was there no longer
    // answers GetInt.
    settings.SetFloat("count", 1.5f);
    EXPECT_EQ(settings.GetInt("count", 0), 0);
    EXPECT_EQ(settings.GetFloat("count"), 1.5f);
}

TEST_F(StoredSettingsTest, DeletingRemovesOneKeyOrAll) {
    StoredSettings settings(path);
    settings.SetInt("a", 1);
    settings.SetInt("b", 2);
    settings.DeleteKey("a");
    EXPECT_FALSE(settings.HasKey("a"));
    EXPECT_TRUE(settings.HasKey("b"));
    settings.DeleteAll();
    EXPECT_FALSE(settings.HasKey("b"));
    // Opened while the first store is still alive, which shows that DeleteAll has already reached
    // the file.
    StoredSettings reopened(path);
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(StoredSettingsTest, NotANumberSurvivesAsNotANumber) {
    StoredSettings settings(path);
    // SQLite keeps a NaN bound as a double as NULL. The default of 1.0f is a number, so a NaN
    // taken for an absent value would be noticed.
    settings.SetFloat("nan", std::nanf(""));
    EXPECT_TRUE(std::isnan(settings.GetFloat("nan", 1.0f)));
}

TEST_F(StoredSettingsTest, AGarbageFileIsMovedAsideAndReplaced) {
    const std::string garbage(4096, 'x');
    dir.Put("settings.db", garbage);
    log::Capture capture;
    StoredSettings settings(path);
    EXPECT_TRUE(capture.HasError("settings.db"));
    EXPECT_TRUE(settings.IsPersistent());
    settings.SetInt("fresh", 1);
    EXPECT_EQ(StoredSettings(path).GetInt("fresh"), 1);
    const std::string aside = DamagedCopies();
    ASSERT_FALSE(aside.empty());
    // The damaged file is renamed and not deleted: its bytes must still be there unchanged.
    EXPECT_EQ(fixtures::TempFolder::Read(aside), garbage);
}

TEST_F(StoredSettingsTest, ATableOfTheWrongShapeIsMovedAsideAndReplaced) {
    sqlite3* db = nullptr;
    // This is a valid database, so opening it succeeds and only the columns of the settings table
    // give it away.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE settings (k TEXT, v INTEGER); INSERT INTO settings VALUES ('a', 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    log::Capture capture;
    StoredSettings settings(path);
    EXPECT_TRUE(capture.HasError("wrong columns"));
    EXPECT_FALSE(settings.HasKey("a"));
    settings.SetInt("a", 2);
    EXPECT_EQ(settings.GetInt("a"), 2);
    EXPECT_FALSE(DamagedCopies().empty());
}

TEST_F(StoredSettingsTest, AnUnopenableFileFallsBackToMemoryForTheSession) {
    log::Capture capture;
    // SQLite creates an absent file but not absent folders, so this open fails.
    StoredSettings settings(dir / "no/such/folder/settings.db");
    EXPECT_TRUE(capture.HasError("in memory"));
    EXPECT_FALSE(settings.IsPersistent());
    EXPECT_FALSE(settings.CanSave());
    settings.SetString("k", "v");
    EXPECT_EQ(settings.GetString("k"), "v");
}

TEST_F(StoredSettingsTest, CanSaveUntilAWriteFails) {
    StoredSettings settings(path);
    settings.SetInt("a", 1);
    EXPECT_TRUE(settings.CanSave());
    // A store asked to live in memory reports that it can save, unlike one that fell back to
    // memory after a failure.
    EXPECT_TRUE(StoredSettings(":memory:").CanSave());
    // Another connection holds the write lock past the busy time-out: the write fails as on a full disk.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    log::Capture capture;
    settings.SetInt("a", 2);
    EXPECT_TRUE(capture.HasError("cannot write"));
    EXPECT_FALSE(settings.CanSave());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

TEST_F(StoredSettingsTest, AScopeStandsInForTheInstanceWhileItLives) {
    auto mine = std::make_shared<StoredSettings>(path);
    StoredSettings::Scope base;
    {
        StoredSettings::Scope outer(mine);
        StoredSettings::Instance().SetInt("x", 3);
        {
            // A Scope made without a store brings an empty one of its own, which hides the "x"
            // written through outer.
            StoredSettings::Scope inner;
            EXPECT_FALSE(StoredSettings::Instance().HasKey("x"));
        }
        EXPECT_EQ(&StoredSettings::Instance(), mine.get());
    }
    EXPECT_EQ(mine->GetInt("x"), 3);
    EXPECT_EQ(&StoredSettings::Instance(), &base.Settings()) << "each override puts back the one before";
    // The value went to mine alone; the store of the base scope never saw it.
    EXPECT_FALSE(StoredSettings::Instance().HasKey("x"));
}

} // namespace
} // namespace eng
