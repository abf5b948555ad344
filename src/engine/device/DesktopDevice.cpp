/*
 * Gathers facts about a Linux desktop from /proc, /sys, /etc, uname and sysconf, with a fallback
 * where a source is missing. Info does the reading once, calls UniqueId for the device id and
 * keeps the result in info_, so later calls repeat the first answer. Language and disk space are
 * read anew on each call, from the environment and from statvfs. The helpers report a missing file
 * or key as an empty string, and callers test for that to choose their fallback.
 */
#include "engine/device/DesktopDevice.h"

#include <openssl/evp.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace eng::device {
namespace {

constexpr std::int64_t kMB = 1024 * 1024;

std::string Trim(std::string text) {
    // The character classifiers take an int that must fit unsigned char, so the parameter type
    // converts bytes above 127, which could otherwise be negative.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse iterator points just past the last non-space character, so the erase
    // drops only the tail. Text of spaces alone is already empty by now.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that cannot be opened leaves the line empty, so missing and blank files look the same to
// the caller.
std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// The value of the first "key : value" line of /proc/cpuinfo with this key.
std::string CpuInfoValue(std::string_view key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        // Both sides are trimmed because the keys are padded: "model name\t: X" gives the key
        // "model name" and the value "X". Splitting at the first colon keeps later colons in the
        // value.
        if (colon != std::string::npos && Trim(line.substr(0, colon)) == key) return Trim(line.substr(colon + 1));
    }
    return {};
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        // rfind from position 0 can match only at the start of the line. The 12 below is the
        // length of this prefix.
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            std::string value = line.substr(12);
            value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
            return value;
        }
    }
    return {};
}

// Gives two lowercase digits for each of the 32 digest bytes, so 64 characters, or an empty string
// when hashing fails.
std::string Sha256Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF becomes "af".
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

// Accepts digits of either case, but exactly 32 of them, the length UniqueId writes.
bool IsHexId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct LanguageCode {
    const char* code;
    const char* name;
};

// Searched from the top by exact lowercase code. Several codes may share a name, such as "he" and
// "iw". Chinese has no entry because LanguageFromLocale settles it by region or script before it
// searches here.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},    {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},     {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},     {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

} // namespace

DesktopDevice::DesktopDevice(std::string machineIdPath) : machineIdPath_(std::move(machineIdPath)) {}

DeviceInfo DesktopDevice::Info() {
    if (info_) return *info_;
    DeviceInfo info;
    info.model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (info.model.empty()) info.model = "Desktop";
    // Zeroed first, so that if uname fails the machine name reads as empty and the processor type
    // can fall back to "unknown".
    utsname names{};
    std::string kernel = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    const std::string distribution = OsReleaseName();
    info.operatingSystem = distribution.empty() ? kernel : distribution + " (" + kernel + ")";
    info.processorType = CpuInfoValue("model name");
    if (info.processorType.empty()) info.processorType = names.machine[0] != '\0' ? names.machine : "unknown";
    // hardware_concurrency may return 0 when the count is not known; at least one processor is
    // reported.
    info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // atoi stops at the decimal point, so "2400.000" gives 2400, and a missing entry gives 0.
    info.processorFrequencyMHz = std::atoi(CpuInfoValue("cpu MHz").c_str());
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot tell; the memory then keeps its default of 0.
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying so that the byte count fits: 4194304 pages of 4096 bytes are
        // 16384 MB.
        info.systemMemoryMB = static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / kMB);
    }
    // Headless: no graphics device, so no graphics memory.
    info.graphicsMemoryMB = 0;
    info.uniqueId = UniqueId();
    // Keeping the result also holds the id steady for this object when UniqueId had to generate
    // one and could not store it.
    info_ = info;
    return info;
}

// Tries the machine id file, then the stored id, then makes a random one. The hashed prefix and
// the cut to 32 digits are part of the result: changing either gives the same machine a different
// id.
std::string DesktopDevice::UniqueId() const {
    const std::string machineId = FirstLine(machineIdPath_);
    // Hashed, with a purpose of its own, so that the machine id itself never leaves the machine.
    if (!machineId.empty()) return Sha256Hex("game-client device " + machineId).substr(0, 32);

    const std::string path = Folders::PersistentData() + "/device-id";
    if (auto stored = FileUtil::ReadAllText(path)) {
        std::string id = Trim(*stored);
        if (IsHexId(id)) return id;
        log::Warning("Stored device id in {} is damaged; making a new one", path);
    }
    Random random;
    std::string id = Sha256Hex(std::to_string(random.NextUInt64()) + std::to_string(random.NextUInt64()));
    id.resize(32);
    // A failed write is only logged and the id is still returned, but the next run will find
    // nothing stored and generate another.
    if (!FileUtil::WriteAllText(path, id)) log::Warning("Device id could not be kept in {}", path);
    return id;
}

std::string DesktopDevice::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The first one with a value decides, even if its
        // language turns out to be "Unknown"; the later ones are not consulted.
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value);
    }
    return "Unknown";
}

// "zh_TW.UTF-8" is cut and lowered to "zh_tw", then split into "zh" and "tw", giving
// "ChineseTraditional". "pt_BR" is found in the table by "pt" alone.
std::string DesktopDevice::LanguageFromLocale(std::string_view locale) {
    // "ll[_CC][.codeset][@modifier]", also with '-' between language and region or script.
    const std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (text == "c" || text == "posix") return "English";
    const auto split = text.find_first_of("_-");
    const std::string language = text.substr(0, split);
    // Without a separator, split + 1 would wrap round to 0 and make the rest a copy of the whole
    // text.
    const std::string rest = split == std::string::npos ? std::string() : text.substr(split + 1);
    if (language == "zh") {
        // Regions must match whole, while the script matches as a prefix, so "zh-Hant-HK" (rest
        // "hant-hk") counts as traditional. A plain "zh" is simplified.
        const bool traditional = rest == "tw" || rest == "hk" || rest == "mo" || rest.rfind("hant", 0) == 0;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& entry : kLanguages) {
        if (language == entry.code) return entry.name;
    }
    return "Unknown";
}

DiskSpace DesktopDevice::ExternalStorageSpace() {
    const std::string folder = Folders::PersistentData();
    struct statvfs stats {};
    if (statvfs(folder.c_str(), &stats) != 0) {
        log::Error("Disk space of {} could not be read", folder);
        return {};
    }
    // statvfs counts blocks in units of f_frsize, not of f_bsize.
    const auto unit = static_cast<std::int64_t>(stats.f_frsize);
    DiskSpace space;
    space.totalMB = static_cast<std::int64_t>(stats.f_blocks) * unit / kMB;
    space.availableMB = static_cast<std::int64_t>(stats.f_bavail) * unit / kMB;
    // Used space is taken from f_bfree, but available space from f_bavail, which leaves out blocks
    // reserved for privileged users. The two need not add up to the total: with 4096-byte blocks,
    // 262144 in all, 131072 free and 104448 available give 1024 total, 512 used and 408 available.
    space.usedMB = (static_cast<std::int64_t>(stats.f_blocks) - static_cast<std::int64_t>(stats.f_bfree)) * unit / kMB;
    return space;
}

void DesktopDevice::Vibrate() {
    log::Info("Vibrate (no vibration motor on the desktop)");
}

} // namespace eng::device
