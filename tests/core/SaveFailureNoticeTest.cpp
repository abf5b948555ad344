/*
 * Checks that a failure to save is reported once, as one logged error and one message box, and
 * that nothing is reported when saving works. The tests put the data folder or the settings file
 * below a plain file, call the checks, step two frames, then count both kinds of report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "GameStateFixture.h"
#include "content/LocalizationText.h"
#include "core/SaveFailureNotice.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/storage/StoredSettings.h"

namespace core_test {
namespace {

using Game::SaveFailureNotice;

// The game-state fixture with a data folder of its own under the test's scratch folder.
class SaveFailureNoticeTest : public GameStateTest {
protected:
    // The base fixture is already constructed here, so its scratch folder can be used.
    SaveFailureNoticeTest() { eng::Folders::SetPersistentData((streaming / "data").string()); }
    ~SaveFailureNoticeTest() override { eng::Folders::SetPersistentData(""); }
    std::size_t Told(const eng::log::Capture& capture) const {
        std::size_t count = 0;
        // rfind with position 0 matches only at the start of the message, so an error that
        // mentions "saving:" further on is not counted.
        for (const auto& entry : capture.Entries())
            if (entry.level == eng::log::Level::Error && entry.message.rfind("saving:", 0) == 0) ++count;
        return count;
    }
    // A file where a folder should be: nothing can be made below it, whoever runs the test.
    std::string Blocked(const std::string& below) {
        // The temporary stream closes at the end of the statement, so the file is in place before
        // the path is returned.
        std::ofstream(streaming / "blocked") << "a file";
        return (streaming / "blocked" / below).string();
    }
};

TEST_F(SaveFailureNoticeTest, SaysNothingWhenTheDataFolderAndTheSettingsCanBeWritten) {
    eng::log::Capture capture;
    EXPECT_FALSE(SaveFailureNotice::Check());
    Step(2);
    EXPECT_EQ(Told(capture), 0u);
    EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(SaveFailureNoticeTest, AnUnwritableDataFolderIsToldOnceAsAnErrorAndABox) {
    eng::Folders::SetPersistentData(Blocked("data"));
    eng::log::Capture capture;
    EXPECT_TRUE(SaveFailureNotice::Check());
    // Later calls still return true: the result says that saving fails, not that this call
    // reported it.
    EXPECT_TRUE(SaveFailureNotice::Check());
    EXPECT_TRUE(SaveFailureNotice::CheckSettings());
    Step(2);
    EXPECT_EQ(Told(capture), 1u);
    // Stops the test when no box is open, as the next line reads the first one.
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(ContentOf(OpenBoxes()[0]), Game::LocalizationText::Get(SaveFailureNotice::TextKey));
}

TEST_F(SaveFailureNoticeTest, SettingsThatCannotSaveAreToldDuringPlay) {
    // Replaces the current settings for this test, leaving the data folder writable so that only
    // the settings can cause the notice.
    eng::StoredSettings::Scope lost(std::make_shared<eng::StoredSettings>(Blocked("settings.db")));
    eng::log::Capture capture;
    EXPECT_TRUE(SaveFailureNotice::CheckSettings());
    Step(2);
    EXPECT_EQ(Told(capture), 1u);
    EXPECT_EQ(OpenBoxes().size(), 1u);
    // The settings still hold what is set for the session.
    lost.Settings().SetString("DBID", "guest-1");
    EXPECT_EQ(lost.Settings().GetString("DBID"), "guest-1");
}

} // namespace
} // namespace core_test
