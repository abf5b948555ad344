/*
 * Stages a tool's output in a hidden folder and moves it into place on request. The constructor
 * only works out paths; Open makes the folder, the tool then writes to Path(), and Commit moves
 * the result. The destructor clears the folder whether or not Commit ran.
 */
#include "StagedOutput.h"

#include <unistd.h>

#include <system_error>
#include <vector>

namespace gc_tools {

namespace fs = std::filesystem;

StagedOutput::StagedOutput(fs::path place) : place_(std::move(place)) {
    // "out/" names the folder "out".
    if (!place_.has_filename()) place_ = place_.parent_path();
    // Beside the place's nearest folder that exists, so that nothing is made where the output goes before it is
    // whole, and the move stays on one file system.
    std::error_code ec;
    fs::path parent = place_.has_parent_path() ? place_.parent_path() : fs::path(".");
    // Climbs to the first folder that exists: for "a/b/out" with only "a" there, process 41 stages
    // at "a/.out.partial-41/out". A relative path that runs out of parents ends at ".".
    while (!fs::is_directory(parent, ec)) {
        if (!parent.has_parent_path() || parent == parent.root_path()) {
            parent = parent.is_absolute() ? parent.root_path() : fs::path(".");
            break;
        }
        parent = parent.parent_path();
    }
    folder_ = parent / ("." + place_.filename().string() + ".partial-" + std::to_string(::getpid()));
    staged_ = folder_ / place_.filename();
}

StagedOutput::~StagedOutput() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder_, ec);
}

bool StagedOutput::Open(std::string& error) {
    std::error_code ec;
    // Clears what an earlier process with the same id may have left, so old files cannot be moved
    // along with new ones.
    fs::remove_all(folder_, ec);
    fs::create_directory(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        error = "cannot make a folder beside " + place_.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool StagedOutput::Commit(std::string& error) {
    std::error_code ec;
    const fs::file_status staged = fs::status(staged_, ec);
    if (!fs::exists(staged)) {
        error = "nothing was written for " + place_.string();
        return false;
    }
    fs::create_directories(place_.parent_path().empty() ? fs::path(".") : place_.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder " + place_.parent_path().string() + ": " + ec.message();
        return false;
    }
    const bool placeExists = fs::exists(place_, ec);
    // A single rename is enough for a file, or for a folder whose place is still free.
    if (!fs::is_directory(staged) || !placeExists) {
        if (placeExists && fs::is_directory(place_, ec)) {
            error = place_.string() + " is a folder; the output is a file";
            return false;
        }
        fs::rename(staged_, place_, ec);
        if (ec) error = "cannot move the output to " + place_.string() + ": " + ec.message();
        return !ec;
    }
    if (!fs::is_directory(place_, ec)) {
        error = place_.string() + " is not a folder";
        return false;
    }
    // Into an existing folder: every file moves to its relative place, folders made as needed.
    std::vector<fs::path> files;
    // The list is completed before the first move, since renaming files during the walk would
    // change the folders being read.
    for (auto it = fs::recursive_directory_iterator(staged_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (!it->is_directory(ec)) files.push_back(it->path());
    if (ec) {
        error = "cannot list " + staged_.string() + ": " + ec.message();
        return false;
    }
    for (const fs::path& file : files) {
        // The path below the staged folder is kept: "show/e000" lands at "show/e000" in the place.
        const fs::path target = place_ / file.lexically_relative(staged_);
        fs::create_directories(target.parent_path(), ec);
        if (!ec) fs::rename(file, target, ec);
        if (ec) {
            error = "cannot move the output to " + target.string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

} // namespace gc_tools
