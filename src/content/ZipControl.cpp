/*
 * Unpacks zip archives into a folder and packs folders into zip archives through libzip.
 * Extraction runs on one shared worker thread or on the caller's; both ways go through
 * BeginExtraction, which ends a running extraction and resets the flags, and then Extract. Extract
 * checks each entry's name, copies the entry into a staging folder and lets Commit move the files
 * into the target at the end. The static flags and percentage carry its outcome to other threads
 * and carry the stop request to it. Packing is separate and synchronous: CreateFastZip registers
 * one PackSource per file, and libzip pulls the contents through its callback when the archive is
 * closed.
 */
#include "content/ZipControl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"

namespace Game {

namespace fs = std::filesystem;

namespace {

// The one extraction worker; stopped and joined when the process ends.
struct Worker {
    std::thread thread;
    ~Worker() {
        // Set before the join so that the process waits for the current entry at most and not for
        // the rest of the archive. A std::thread destroyed while joinable would end the process
        // through std::terminate.
        ZipControl::ExtractZipIsStop = true;
        if (thread.joinable()) thread.join();
    }
};
Worker& TheWorker() {
    static Worker worker;
    return worker;
}

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before the object is finished.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Compares whole path components, not characters: under root /data/out the path /data/out/a
// passes, while /data/output fails because "output" differs from "out". The root itself counts as
// within. Both paths must already be resolved, as ".." parts are not interpreted.
bool IsWithin(const fs::path& root, const fs::path& path) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty()) continue; // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// The output path of an entry, or empty when it would lie outside the target folder.
fs::path SafeOutput(const fs::path& canonicalTarget, std::string name, std::string& why) {
    // Must precede the checks, because on POSIX a backslash is an ordinary character and "..\x"
    // would pass as one harmless-looking name.
    for (char& c : name)
        if (c == '\\') c = '/';
    const fs::path relative(name);
    if (name.empty() || name.front() == '/' || relative.has_root_name() || relative.has_root_directory()) {
        why = "an absolute name";
        return {};
    }
    for (const auto& part : relative) {
        if (part == "..") {
            why = "a \"..\" part";
            return {};
        }
    }
    // POSIX paths know no drives, so fs::path takes "C:/x" for a relative path and the root checks
    // above let it through.
    if (name.size() > 1 && name[1] == ':') {
        why = "a drive name";
        return {};
    }
    // The unresolved path is returned, so links inside the target that stay inside it keep
    // working. If "a" in the target is a link to a folder elsewhere, "a/b" resolves outside and is
    // refused.
    const fs::path output = canonicalTarget / relative;
    std::error_code ec;
    // Resolves every link that already exists along the way, the last part included.
    const fs::path resolved = fs::weakly_canonical(output, ec);
    if (ec || !IsWithin(canonicalTarget, resolved)) {
        why = "a path that leads outside through a link";
        return {};
    }
    return output;
}

// For archives made on Unix the file mode sits in the upper 16 bits of the attributes: 0xA1FF0000
// gives 0xA1FF, octal 120777, whose type bits are those of a symbolic link. An entry without
// readable attributes counts as no link and is written as a plain file.
bool IsLinkEntry(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than offered: of 100 bytes it may take 60, and the next round
        // offers the other 40. An interrupted call is simply repeated.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies one entry to its output, at most its declared size; false with the reason on failure.
bool CopyEntry(zip_t* archive, zip_uint64_t index, const fs::path& output, std::string& why) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The declared size is the limit for the copy below, so an entry without one cannot be
    // unpacked.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        why = "the entry has no size";
        return false;
    }
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry) {
        why = zip_strerror(archive);
        return false;
    }
    std::error_code ec;
    fs::remove(output, ec); // a link in the way is replaced, never followed
    // O_NOFOLLOW makes the open fail if a link has appeared at this path since the removal.
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::string("cannot create the file: ") + std::strerror(errno);
        zip_fclose(entry);
        return false;
    }
    std::vector<char> buffer(ZipControl::BufferSize);
    zip_uint64_t written = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t read = zip_fread(entry, buffer.data(), buffer.size());
        if (read < 0) {
            why = zip_file_strerror(entry);
            ok = false;
            break;
        }
        if (read == 0) break;
        // The stream may inflate to far more than the entry declares: nothing past the declared size is written.
        if (static_cast<zip_uint64_t>(read) > stat.size - written) {
            why = "the entry holds more than its declared " + std::to_string(stat.size) + " bytes";
            ok = false;
            break;
        }
        if (!WriteAll(fd, buffer.data(), static_cast<std::size_t>(read))) {
            why = std::string("cannot write the file: ") + std::strerror(errno);
            ok = false;
            break;
        }
        written += static_cast<zip_uint64_t>(read);
    }
    // Catches the opposite case, a stream that ends early. Only an entry of exactly the declared
    // length succeeds.
    if (ok && written != stat.size) {
        why = "the entry holds " + std::to_string(written) + " bytes, not its declared " + std::to_string(stat.size);
        ok = false;
    }
    // Closing can report a write error that was delayed. The descriptor is closed in either case,
    // but an earlier reason is not overwritten.
    if (::close(fd) != 0 && ok) {
        why = std::string("cannot close the file: ") + std::strerror(errno);
        ok = false;
    }
    zip_fclose(entry);
    return ok;
}

// The folder an extraction into `target` writes first: beside the target, on the same file system, so that
// moving a checked file into place is a rename.
fs::path StagingFolder(fs::path target) {
    // A trailing separator leaves the path without a file name: "/data/out/" is first cut to
    // "/data/out", so the suffix lands on "out" and the folder lies in /data.
    if (!target.has_filename()) target = target.parent_path();
    return target.parent_path() / (target.filename().string() + ZipControl::StagingSuffix);
}

// One unpacked file: where it waits and where it goes.
struct Staged {
    fs::path staged;
    fs::path output;
};

// Moves every staged file to its place. Everything that could refuse the move (a folder where a file goes, a
// file where a folder goes) is checked first, so a refusal leaves the target as it was.
bool Commit(const fs::path& target, const std::vector<Staged>& files, std::string& why) {
    std::error_code ec;
    for (const Staged& file : files) {
        // symlink_status looks at the link itself, so a link to a folder does not count as a
        // folder here; the rename below replaces it.
        if (fs::is_directory(fs::symlink_status(file.output, ec))) {
            why = "a folder is in the way of " + file.output.string();
            return false;
        }
        // Climbs from the file's folder up to the target: for target/a/b/c.txt it looks at
        // target/a/b, then target/a. Folders that do not exist yet are fine, as they are made
        // later.
        for (fs::path folder = file.output.parent_path(); folder != target && IsWithin(target, folder);
             folder = folder.parent_path()) {
            const auto status = fs::status(folder, ec); // a link inside the target was let through by SafeOutput
            if (fs::exists(status) && !fs::is_directory(status)) {
                why = "a file is in the way of the folder " + folder.string();
                return false;
            }
        }
    }
    for (const Staged& file : files) {
        const fs::path folder = file.output.parent_path();
        if (!fs::exists(folder, ec)) {
            eng::log::Info("CreateDirectory: {}", folder.string());
            fs::create_directories(folder, ec);
            if (ec) {
                why = "cannot create " + folder.string() + ": " + ec.message();
                return false;
            }
        }
        // Replaces an existing file in one step, so the old file needs no removal beforehand.
        fs::rename(file.staged, file.output, ec);
        if (ec) {
            why = "cannot move " + file.output.string() + " into place: " + ec.message();
            return false;
        }
    }
    return true;
}

void Extract(std::string zipFile, std::string targetDir, std::string password, ZipControl::ProgressFunction callback) {
    // Stores the percentage before calling out, so a callback that reads ExtractZipProgress finds
    // the value it was given.
    auto report = [&callback](float percent) {
        ZipControl::ExtractZipProgress = percent;
        if (callback) callback(percent);
    };
    auto fail = [&](const std::string& why) {
        eng::log::Error("Decompress Zip [{}] To Dir [{}] fail: {}", zipFile, targetDir, why);
        ZipControl::ExtractZipIsFailed = true;
    };

    std::error_code ec;
    fs::create_directories(targetDir, ec);
    // Links in the target's own path are resolved here because SafeOutput compares it with
    // resolved output paths. If the target were reached through a link and kept as given, its
    // entries would all seem to lie outside.
    const fs::path target = fs::weakly_canonical(fs::absolute(targetDir, ec), ec);
    if (ec) return fail("the target folder cannot be used: " + ec.message());
    // Entries are unpacked beside the target and moved in only once every one of them has checked out, so a
    // damaged archive, a failed write or a stop leaves the target as it was.
    const fs::path stage = StagingFolder(target);
    // Clears what an interrupted earlier run may have left, so that old files cannot mix with this
    // archive's.
    fs::remove_all(stage, ec);
    fs::create_directories(stage, ec);
    if (ec) return fail("the staging folder " + stage.string() + " cannot be made: " + ec.message());
    // Removes the staging folder on each way out of the function, success included, where only the
    // emptied folders remain. It refers to stage, which is declared earlier and therefore outlives
    // it.
    struct Cleanup {
        const fs::path& stage;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(stage, ignored);
        }
    } cleanup{stage};

    int code = 0;
    // ZIP_CHECKCONS asks libzip for stricter consistency checks, so an archive that DeclaredSize
    // can open may still be refused here.
    zip_t* archive = zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) return fail(ZipErrorText(code));
    if (!password.empty()) zip_set_default_password(archive, password.c_str());

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool failed = false;
    bool stopped = false;
    zip_int64_t done = 0;
    std::vector<Staged> files;
    std::set<fs::path> stagedPaths;
    for (zip_int64_t i = 0; i < count; ++i) {
        // The request is noticed between entries only; an entry being copied is finished first.
        if (ZipControl::ExtractZipIsStop) {
            stopped = true;
            break;
        }
        // Folder entries are counted as well, since count includes them; they report nothing
        // themselves.
        ++done;
        const char* rawName = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        const std::string name = rawName ? rawName : "";
        if (!name.empty() && (name.back() == '/' || name.back() == '\\')) continue; // a folder entry
        // Rounded down: entry 2 of 3 gives 66. It is reported before the entry is copied, so 100
        // may show while the last file is still being written; ExtractZipIsDone marks the real
        // end.
        const float percent = std::floor(static_cast<float>(done) / static_cast<float>(count) * 100.0f);
        report(percent);
        eng::log::Info("ExtractZip: {} --- {} % ({}/{})", eng::log::Outside(name), percent, done, count);

        // A refused entry is logged and passed over, and the rest still goes on. A failed copy, by
        // contrast, ends the whole extraction.
        if (IsLinkEntry(archive, static_cast<zip_uint64_t>(i))) {
            eng::log::Error("ExtractZip: refused the link entry \"{}\"", eng::log::Outside(name));
            continue;
        }
        std::string why;
        const fs::path output = SafeOutput(target, name, why);
        if (output.empty()) {
            eng::log::Error("ExtractZip: refused the entry \"{}\": {}", eng::log::Outside(name), why);
            continue;
        }
        // Mirrors the target's layout inside the staging folder: target/a/b.txt waits at
        // stage/a/b.txt.
        const fs::path staged = stage / output.lexically_relative(target);
        const fs::path folder = staged.parent_path();
        if (!fs::exists(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec) {
                fail("cannot create " + folder.string() + ": " + ec.message());
                failed = true;
                break;
            }
        }
        if (!CopyEntry(archive, static_cast<zip_uint64_t>(i), staged, why)) {
            fail("entry \"" + eng::log::Outside(name) + "\": " + why);
            failed = true;
            break;
        }
        // A name that comes again replaces the file staged before it.
        if (stagedPaths.insert(staged).second) files.push_back({staged, output});
    }
    // Closes the archive without writing. It stands before the returns below so that the stop and
    // failure paths release it too.
    zip_discard(archive);
    // A stop sets neither the done nor the failed flag, which is how it differs from both
    // outcomes.
    if (failed || stopped) return;
    std::string why;
    if (!Commit(target, files, why)) return fail(why);
    eng::log::Info("Decompress Zip [{}] To Dir [{}] success.", zipFile, targetDir);
    // The loop ran to the end: complete, also for an empty archive or one that ends with a folder entry.
    if (ZipControl::ExtractZipProgress != 100.0f) report(100.0f);
    ZipControl::ExtractZipIsDone = true;
}

// A file source that counts the file as added when the packer closes it.
struct PackSource {
    std::string path;
    std::FILE* file = nullptr;
    // Keeps the file from being counted twice if libzip opens and closes the source more than
    // once.
    bool counted = false;
    // Holds the last failure until libzip asks for it with ZIP_SOURCE_ERROR.
    zip_error_t error{};

    // libzip drives this with one command at a time and passes back the state given at creation.
    // It returns -1 on failure; otherwise the result is a byte count or 0, depending on the
    // command.
    static zip_int64_t Callback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto* self = static_cast<PackSource*>(user);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->file = std::fopen(self->path.c_str(), "rb");
            if (!self->file) {
                zip_error_set(&self->error, ZIP_ER_OPEN, errno);
                return -1;
            }
            return 0;
        case ZIP_SOURCE_READ: {
            const std::size_t read = std::fread(data, 1, static_cast<std::size_t>(length), self->file);
            // Reading 0 bytes is the normal end of the file; only the stream's error mark turns it
            // into a failure.
            if (read == 0 && std::ferror(self->file)) {
                zip_error_set(&self->error, ZIP_ER_READ, errno);
                return -1;
            }
            return static_cast<zip_int64_t>(read);
        }
        case ZIP_SOURCE_CLOSE:
            if (self->file) std::fclose(self->file);
            self->file = nullptr;
            if (!self->counted) {
                self->counted = true;
                ++ZipControl::_uptoFileCount;
                if (ZipControl::ProgressCallback) {
                    // Integer division rounds down: 2 files of 3 give 200 / 3 = 66. A total of 0
                    // is caught to avoid dividing by zero.
                    const int total = ZipControl::_totalFileCount;
                    ZipControl::ProgressCallback(
                        total == 0 ? 0.0f : static_cast<float>(ZipControl::_uptoFileCount * 100 / total));
                }
            }
            return 0;
        // Fills in only what could be found out and marks it in valid, so a file whose size is
        // unknown is not mistaken for an empty one.
        case ZIP_SOURCE_STAT: {
            if (length < sizeof(zip_stat_t)) return -1;
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            std::error_code ec;
            const auto size = fs::file_size(self->path, ec);
            if (!ec) {
                stat->size = size;
                stat->valid |= ZIP_STAT_SIZE;
            }
            struct stat info {};
            if (::stat(self->path.c_str(), &info) == 0) {
                stat->mtime = info.st_mtime;
                stat->valid |= ZIP_STAT_MTIME;
            }
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        // The last command a source receives. The state deletes itself here, so nothing else may
        // delete it once the source exists.
        case ZIP_SOURCE_FREE:
            if (self->file) std::fclose(self->file);
            zip_error_fini(&self->error);
            delete self;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // The argument list has no count, so the -1 must stay at its end.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

} // namespace

namespace {
// Stops and waits for the extraction still running, then clears the flags and the percentage for a new one.
void BeginExtraction() {
    // The order matters: the flag stops the old worker, the join waits for it, and only then are
    // the flags cleared. Clearing the stop flag earlier would let the old worker run on. A
    // progress callback on the worker must not start an extraction, as the thread would then join
    // itself.
    Worker& worker = TheWorker();
    if (worker.thread.joinable()) {
        ZipControl::ExtractZipIsStop = true;
        worker.thread.join();
    }
    ZipControl::ExtractZipIsDone = false;
    ZipControl::ExtractZipIsFailed = false;
    ZipControl::ExtractZipIsStop = false;
    ZipControl::ExtractZipProgress = 0.0f;
}
} // namespace

void ZipControl::ExtractZip(const std::string& inZipFile, const std::string& inTargetDir, const std::string& inPassword,
                            ProgressFunction inProgressCallback) {
    BeginExtraction();
    // Pending work until the extraction has ended (see eng::BackgroundWork).
    TheWorker().thread = std::thread([inZipFile, inTargetDir, inPassword, callback = std::move(inProgressCallback),
                                      ticket = eng::BackgroundWork::Begin()]() mutable {
        Extract(inZipFile, inTargetDir, inPassword, std::move(callback));
        ticket.Release();
    });
}

bool ZipControl::ExtractZipHere(const std::string& inZipFile, const std::string& inTargetDir,
                                const std::string& inPassword, ProgressFunction inProgressCallback) {
    BeginExtraction();
    Extract(inZipFile, inTargetDir, inPassword, std::move(inProgressCallback));
    // False after a failure and after a stop alike; ExtractZipIsFailed tells the two apart.
    return ExtractZipIsDone;
}

// Adds up the sizes the entries declare, without unpacking anything. An entry without a size makes
// the call fail, and the sum so far stays in outBytes.
bool ZipControl::DeclaredSize(const std::string& inZipFile, std::int64_t& outBytes, std::string* error) {
    outBytes = 0;
    int code = 0;
    zip_t* archive = zip_open(inZipFile.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        if (error) *error = ZipErrorText(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool ok = true;
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            if (error) *error = zip_strerror(archive);
            ok = false;
        } else if (stat.size > static_cast<zip_uint64_t>(INT64_MAX - outBytes)) {
            outBytes = INT64_MAX; // more than any folder holds
        } else {
            outBytes += static_cast<std::int64_t>(stat.size);
        }
    }
    zip_discard(archive);
    return ok;
}

void ZipControl::Close() {
    // Only asks for the stop and returns at once; Wait is what blocks until the worker has ended.
    // The flag stays set until the next extraction clears it.
    ExtractZipIsStop = true;
}

void ZipControl::Wait() {
    Worker& worker = TheWorker();
    if (worker.thread.joinable()) worker.thread.join();
}

void ZipControl::DeleteZip(const std::string& inPath) {
    std::error_code ec;
    // A path that is missing or is not a regular file is passed over silently; only a failed
    // removal is logged.
    if (fs::is_regular_file(inPath, ec) && !fs::remove(inPath, ec))
        eng::log::Warning("DeleteZip: cannot delete {}: {}", inPath, ec.message());
}

int ZipControl::FolderContentsCount(const std::string& inFolder) {
    std::error_code ec;
    int count = 0;
    // An error ends the walk, and the files counted so far are returned; a missing folder gives 0.
    for (fs::recursive_directory_iterator it(inFolder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) ++count;
    return count;
}

bool ZipControl::CreateFastZip(const std::string& inSourceDir, const std::string& inZipName,
                               const std::string& inPassword, ProgressFunction inProgressCallback, std::string* error) {
    auto fail = [&](const std::string& why) {
        eng::log::Error("Compress Dir [{}] To Zip [{}] fail. ({})", inSourceDir, inZipName, why);
        if (error) *error = why;
        return false;
    };
    // Kept for later packings that pass none (callers rely on it); a caller whose callback can die clears it.
    if (inProgressCallback) ProgressCallback = std::move(inProgressCallback);
    // The total must be set and the counter reset before zip_close, since the source callback
    // divides one by the other.
    _totalFileCount = FolderContentsCount(inSourceDir);
    _uptoFileCount = 0;
    std::error_code ec;
    if (!fs::is_directory(inSourceDir, ec)) return fail("the source is not a folder");

    int code = 0;
    // ZIP_TRUNCATE ignores the contents of an existing archive. The new one is written by
    // zip_close, so the error paths before it discard the pending changes only.
    zip_t* archive = zip_open(inZipName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return fail(ZipErrorText(code));
    const fs::path root(inSourceDir);
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) {
        zip_discard(archive);
        return fail("cannot list the folder: " + ec.message());
    }
    // Gives the entries a fixed order, as directory order is not defined.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Stored relative to the source folder with '/' separators: root/a/b.txt becomes
        // "a/b.txt".
        const std::string name = fs::relative(file, root, ec).generic_string();
        // Ownership moves in steps: this function owns the state until the source is created, the
        // source owns it after that, and the archive owns the source once it is added. Each error
        // path below frees only what is still held here.
        auto* state = new PackSource{file.string()};
        zip_error_init(&state->error);
        zip_source_t* source = zip_source_function_create(&PackSource::Callback, state, nullptr);
        if (!source) {
            zip_error_fini(&state->error);
            delete state;
            zip_discard(archive);
            return fail("cannot read " + file.string());
        }
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive did not take the source, so it is released here, which deletes the state
            // through ZIP_SOURCE_FREE.
            zip_source_free(source);
            // Copied before the discard, because the message belongs to the archive that is freed
            // next.
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            return fail(why);
        }
        if (!inPassword.empty() && zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                                           inPassword.c_str()) != 0) {
            const std::string why = zip_strerror(archive);
            zip_discard(archive);
            return fail(why);
        }
    }
    // The real work happens here: libzip opens, reads and compresses each file and so triggers the
    // progress callback on this thread. When closing fails, the archive stays allocated and must
    // still be discarded.
    if (zip_close(archive) != 0) {
        const std::string why = zip_strerror(archive);
        zip_discard(archive);
        return fail(why);
    }
    eng::log::Info("Compress Dir [{}] To Zip [{}] success.", inSourceDir, inZipName);
    return true;
}

} // namespace Game
