// The command lines of the tools and scripts: bad values and unknown options are usage errors (exit 1), --help and
// --version answer at once, and a run on bad input leaves nothing behind (docs/commands.md).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder with a few inputs: a small source folder, a plain zip (not a many-lzma patch), a text file.
class ToolScratch {
public:
    // The process id keeps parallel test processes apart and the counter keeps several scratches
    // of one process apart. A folder of the same name can still remain from an earlier process
    // with a reused id, so it is removed first.
    ToolScratch() {
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("gc-tool-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(root / "source" / "Tables");
        // Each stream is a temporary, closed at the end of its statement, so the contents are
        // written out before a tool is started on them.
        std::ofstream(root / "source" / "Tables" / "A.txt") << "ID,Name\n1,a\n";
        std::ofstream(root / "source" / "B.txt") << "ID\n2\n";
        std::ofstream(root / "text.txt") << "plain text, no archive";
        // Valid JSON, but an array, so the map case gets past parsing and fails on the shape of
        // the document.
        std::ofstream(root / "map.json") << "[1, 2]";
        // A file standing where a case wants a folder: "{s}/a-file/out" cannot be created below
        // it.
        std::ofstream(root / "a-file") << "x";
    }
    ~ToolScratch() {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the whole test process.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Every path below the root (files and folders), relative.
    std::vector<std::string> Listing() const {
        // Holds paths without sizes or contents, so comparing two listings shows what was added or
        // removed.
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            paths.push_back(fs::relative(entry.path(), root).generic_string());
        // Directory iteration has no specified order, so two listings of the same tree compare
        // equal only once sorted.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // Puts the scratch path in place of every "{s}": with a root of /tmp/x, "{s}/out" becomes
    // "/tmp/x/out". The search starts again from the beginning after each replacement, so the root
    // path itself must not contain "{s}".
    std::string Fill(std::string text) const {
        for (auto at = text.find("{s}"); at != std::string::npos; at = text.find("{s}"))
            text.replace(at, 3, root.string());
        return text;
    }
    fs::path root;
};

// One row of the table: a command line and the outcome expected of it. The fragment goes through
// Fill just as the arguments do, so an expected message can name a scratch path.
struct ToolCase {
    const char* name;
    const char* program;           // beside the test executable
    std::vector<std::string> args; // "{s}" stands for the scratch folder
    int exitCode;
    const char* fragment;  // in standard error for a failure, standard output for a success
    bool plainZip = false; // the scratch folder gets "plain.zip", a zip patch (not of the other kinds)
};

class ToolCommandLineTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ToolCommandLineTest, ExitsByTheTableAndABadRunLeavesNothingBehind) {
    const ToolCase& c = GetParam();
    ToolScratch scratch;
    // The archive is built before the first listing is taken, so plain.zip counts as an input and
    // not as something the failing run left behind.
    if (c.plainZip) {
        const auto made =
            gc_test::RunProcess(gc_test::BuildExecutable("gc-upk"),
                                {"patch", "zip", scratch.Fill("{s}/source"), scratch.Fill("{s}"), "plain.zip"});
        ASSERT_EQ(made.exitCode, 0) << made.Describe();
    }
    const auto before = scratch.Listing();
    std::vector<std::string> args;
    for (const auto& a : c.args)
        args.push_back(scratch.Fill(a));
    const gc_test::ProcessRun run = gc_test::RunProcess(gc_test::BuildExecutable(c.program), args, 60);
    ASSERT_EQ(run.exitCode, c.exitCode) << run.Describe();
    // The exit code expected by the row picks the stream, and the assertion above has already made
    // sure that the run ended with it.
    const std::string& text = c.exitCode == 0 ? run.out : run.err;
    EXPECT_NE(text.find(scratch.Fill(c.fragment)), std::string::npos) << c.fragment << "\n" << run.Describe();
    // Only failing rows are held to an unchanged folder; a successful command may write its
    // output.
    if (c.exitCode != 0) {
        // No partial output, no work folder, and the inputs as they were.
        EXPECT_EQ(scratch.Listing(), before) << run.Describe();
        // The GNU C++ runtime begins its message for an uncaught exception with these words, so a
        // failure has to be one the tool reports itself.
        EXPECT_EQ(run.err.find("terminate called"), std::string::npos) << run.Describe();
    }
}

// The names become part of the test names, so they must be unique and made of letters and digits.
// Fragments are matched as substrings: "gc-pack 0." accepts any version that starts with 0. Rows
// ending in true ask for plain.zip, which lets extraction fail on the kind of archive instead of
// on a missing file.
INSTANTIATE_TEST_SUITE_P(
    , ToolCommandLineTest,
    ::testing::Values(
        ToolCase{"PackNoArguments", "gc-pack", {}, 1, "source is required"},
        ToolCase{"PackUnknownOption", "gc-pack", {"{s}/source", "{s}/out", "--bogus"}, 1, "--bogus"},
        ToolCase{"PackHelp", "gc-pack", {"--help"}, 0, "Exit codes:\n  0  done"},
        ToolCase{"PackVersion", "gc-pack", {"--version"}, 0, "gc-pack 0."},
        ToolCase{"PackMissingSource",
                 "gc-pack",
                 {"{s}/nothing", "{s}/out"},
                 1,
                 "the source folder {s}/nothing does not exist"},
        ToolCase{
            "PackMapNotAMap", "gc-pack", {"{s}/source", "{s}/out", "--map", "{s}/map.json"}, 1, "is not a package map"},
        ToolCase{"PackMissingMap",
                 "gc-pack",
                 {"{s}/source", "{s}/out", "--map", "{s}/none.json"},
                 1,
                 "cannot read the package map"},
        ToolCase{"PackOutputUnderAFile", "gc-pack", {"{s}/source", "{s}/a-file/out"}, 1, "nothing was written"},
        ToolCase{"UpkNoSubcommand", "gc-upk", {}, 1, "subcommand"},
        ToolCase{"UpkVersion", "gc-upk", {"--version"}, 0, "\ncommit "},
        ToolCase{"UpkPatchHelpNamesTheKinds", "gc-upk", {"patch", "--help"}, 0, "zip, many-lzma, upk, 7z or many-7z"},
        ToolCase{"UpkExtractHelpNamesTheKinds", "gc-upk", {"extract", "--help"}, 0, "zip, many-lzma or upk"},
        ToolCase{"UpkUnknownKind", "gc-upk", {"patch", "rar", "{s}/source", "{s}/out", "p.zip"}, 1, "rar"},
        ToolCase{"UpkPatchMissingSource",
                 "gc-upk",
                 {"patch", "zip", "{s}/nothing", "{s}/out", "p.zip"},
                 1,
                 "does not exist"},
        ToolCase{"UpkPatchNameWithAFolder",
                 "gc-upk",
                 {"patch", "zip", "{s}/source", "{s}/out", "x/p.zip"},
                 1,
                 "must be a file name"},
        ToolCase{"UpkFilemapMissingFolder",
                 "gc-upk",
                 {"filemap", "{s}/nothing"},
                 1,
                 "the folder {s}/nothing does not exist"},
        ToolCase{"UpkExtractManyLzmaOfAPlainZip",
                 "gc-upk",
                 {"extract", "many-lzma", "{s}/plain.zip", "{s}/target"},
                 1,
                 "it is not a many-lzma patch",
                 true},
        ToolCase{"UpkExtractUpkOfAPlainZip",
                 "gc-upk",
                 {"extract", "upk", "{s}/plain.zip", "{s}/target"},
                 1,
                 "nothing was written",
                 true},
        ToolCase{
            "UpkExtractMissingPatch", "gc-upk", {"extract", "zip", "{s}/none.zip", "{s}/target"}, 1, "does not exist"},
        ToolCase{"UpkUnlzmaOfText", "gc-upk", {"unlzma", "{s}/text.txt", "{s}/out.txt"}, 1, "nothing was written"},
        ToolCase{"UpkUnpackOfText", "gc-upk", {"unpack", "{s}/text.txt", "{s}/out"}, 1, "nothing was written"},
        ToolCase{"UpkPackMissingFolder", "gc-upk", {"pack", "{s}/nothing", "{s}/p.upk"}, 1, "does not exist"},
        ToolCase{"TemplateNoSubcommand", "gc-template", {}, 1, "subcommand"},
        ToolCase{"TemplateVersion", "gc-template", {"--version"}, 0, "gc-template 0."},
        ToolCase{"TemplateMissingFile", "gc-template", {"compact", "{s}/none.json"}, 1, "cannot be read"},
        ToolCase{"TemplateExpandText", "gc-template", {"expand", "{s}/text.txt"}, 1, "not a JSON document"}),
    [](const ::testing::TestParamInfo<ToolCase>& p) { return std::string(p.param.name); });

// The files a folder holds, relative, with their sizes.
std::map<std::string, std::uintmax_t> FilesIn(const fs::path& folder) {
    // Folders are skipped, so an empty one makes no difference to a comparison. The scratch source
    // gives "B.txt" with 5 bytes and "Tables/A.txt" with 12; two trees are equal here when names
    // and sizes agree, whatever the bytes are.
    std::map<std::string, std::uintmax_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).generic_string()] = entry.file_size();
    return files;
}

TEST(ToolOutputTest, APatchBuiltAndUnpackedLeavesOnlyThePatchAndThenOnlyItsFiles) {
    ToolScratch scratch;
    for (const std::string kind : {"zip", "many-lzma", "upk"}) {
        // Each kind has its own output and target folders; in a shared one the files of an earlier
        // kind would spoil the count and the comparison below.
        const fs::path out = scratch.root / ("out-" + kind);
        const auto built =
            gc_test::RunProcess(gc_test::BuildExecutable("gc-upk"),
                                {"patch", kind, (scratch.root / "source").string(), out.string(), "p.zip"});
        ASSERT_EQ(built.exitCode, 0) << built.Describe();
        // No work folder (the many-lzma builder's "temp_patchfile") is left beside the patch.
        EXPECT_EQ(FilesIn(out).size(), 1u) << kind << ": " << ::testing::PrintToString(FilesIn(out));
        // The count alone would also accept a single file under another name.
        EXPECT_TRUE(fs::is_regular_file(out / "p.zip")) << kind;
        const fs::path target = scratch.root / ("target-" + kind);
        const auto unpacked = gc_test::RunProcess(gc_test::BuildExecutable("gc-upk"),
                                                  {"extract", kind, (out / "p.zip").string(), target.string()});
        ASSERT_EQ(unpacked.exitCode, 0) << unpacked.Describe();
        // The round trip has to give back the same relative paths and sizes as the source, with no
        // extra file from the archive format left in the target.
        EXPECT_EQ(FilesIn(target), FilesIn(scratch.root / "source")) << kind;
        EXPECT_FALSE(fs::exists(out / "p.zip")) << kind << ": the patch is deleted once unpacked";
    }
    // Nothing named ".partial" stays anywhere.
    for (const auto& path : scratch.Listing())
        EXPECT_EQ(path.find(".partial-"), std::string::npos) << path;
}

// Both outcomes are accepted because the result depends on the resources in the source tree. What
// is fixed is how each must look: a refusal leaves no output folder and prints a message with the
// tool's name, and a success leaves the "android" file.
TEST(ToolOutputTest, PackingTheShippedResourcesAsTheDocsShowEitherPacksOrRefusesCleanly) {
    ToolScratch scratch;
    const fs::path resources = gc_test::SourceDir() / "resources";
    const fs::path out = scratch.root / "packed";
    const auto run = gc_test::RunProcess(
        gc_test::BuildExecutable("gc-pack"),
        {resources.string(), out.string(), "--map", (resources / "AssetPackages.json").string()}, 120);
    // Any other exit code, such as one from a crash, stops the test here, so the else branch below
    // stands for exit code 0 alone.
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.Describe();
    if (run.exitCode == 1) {
        EXPECT_FALSE(fs::exists(out)) << run.Describe();
        EXPECT_NE(run.err.find("gc-pack: "), std::string::npos) << run.Describe();
    } else {
        EXPECT_TRUE(fs::is_regular_file(out / "android")) << run.Describe();
    }
    // Checked after either outcome, since a finished run must not leave temporary names behind any
    // more than a refused one.
    for (const auto& path : scratch.Listing())
        EXPECT_EQ(path.find(".partial-"), std::string::npos) << path;
}

// ---- the scripts ----

// The scripts of scripts/: each answers --help and --version at once, without building or installing anything.
std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(gc_test::SourceDir() / "scripts")) {
        struct stat info {};
        // The owner's execute bit tells commands from other files, so a helper or data file
        // without it is not run by the tests. A new executable in the folder is picked up without
        // a change here.
        if (entry.is_regular_file() && ::stat(entry.path().c_str(), &info) == 0 && (info.st_mode & S_IXUSR))
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(ScriptCommandLineTest, EveryScriptAnswersHelpAndVersionWithoutBuilding) {
    const auto scripts = Scripts();
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    ASSERT_GE(scripts.size(), 8u) << ::testing::PrintToString(scripts);
    ToolScratch scratch;
    // This path is only named, never created by the test. It is handed to the scripts as
    // BUILD_DIR, so if it exists afterwards, a script has started building.
    const fs::path build = scratch.root / "build";
    for (const auto& name : scripts) {
        const std::string script = (gc_test::SourceDir() / "scripts" / name).string();
        const auto help = gc_test::RunProcess(script, {"--help"}, 30, {}, {"BUILD_DIR=" + build.string()});
        EXPECT_EQ(help.exitCode, 0) << help.Describe();
        EXPECT_NE(help.out.find("Exit codes:\n  0  done\n  1  usage error"), std::string::npos) << help.Describe();
        const auto version = gc_test::RunProcess(script, {"--version"}, 30, {}, {"BUILD_DIR=" + build.string()});
        EXPECT_EQ(version.exitCode, 0) << version.Describe();
        // The printed name must be the script's own file name, so renaming a script means changing
        // its version text too.
        EXPECT_NE(version.out.find(name + " 0."), std::string::npos) << version.Describe();
        EXPECT_NE(version.out.find("\ncommit "), std::string::npos) << version.Describe();
        // Runs after both calls, so it covers --version as well as --help.
        EXPECT_FALSE(fs::exists(build)) << name << " --help built something";
    }
}

TEST(ScriptCommandLineTest, AScriptGivenWhatItDoesNotTakeIsAUsageError) {
    // Some rows pass an unknown option and others pass plain words; build-stats is given two of
    // them. These run without a BUILD_DIR of their own, so each script has to refuse its arguments
    // before doing any work.
    const std::map<std::string, std::vector<std::string>> bad{
        {"setup", {"now"}},          {"check-format", {"--all"}},
        {"check-headers", {"x"}},    {"check-layers", {"--bogus"}},
        {"build-stats", {"a", "b"}}, {"fuzz", {"--bogus"}},
    };
    for (const auto& [name, args] : bad) {
        const auto run = gc_test::RunProcess((gc_test::SourceDir() / "scripts" / name).string(), args, 30);
        EXPECT_EQ(run.exitCode, 1) << run.Describe();
        // The message must point to --help, so a script that fails with 1 for another reason does
        // not pass by its exit code alone.
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.Describe();
    }
}

} // namespace
