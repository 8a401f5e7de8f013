// Loading the four data files from any bytes.
//
// The input is the contents of "myqth.txt", "time-zone.txt", "freq.txt" and "env.txt", in
// that order, separated by "=====" (the last file takes the rest, separators included).
// Fewer parts leave the later files missing, and a part of one NUL byte is a missing file.
// The files are written into a folder of this process (under /dev/shm when there is one,
// else the temporary folder) and loaded as the program loads them at start-up. What must
// hold:
// - every station text, frequency entry and problem text is UTF-8, whatever the bytes;
// - at most 2000 stations, record 2000 and every record past the count empty, and no more
//   stations than the fields after the header hold;
// - the frequencies are the fields of "freq.txt" in file order;
// - the time-zone offset is finite and never 0;
// - every problem names one of the four files and its folder; a missing file, or bytes
//   that fit no encoding, is reported;
// - a settings slot keeps the value it had, or takes the number of a field that follows
//   its key in "env.txt" (as the field reader splits the decoded text), as a 16-bit value;
//   slots 4 to 7 and 13 to 20 never change; a missing "env.txt" is a first start.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "FieldReader.h"
#include "FuzzCheck.h"
#include "Int16.h"
#include "NumberText.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

constexpr std::string_view Separator = "=====";
constexpr std::array<std::string_view, 4> FileNames = {StationFileName, TimeZoneFileName, FrequencyFileName,
                                                       SettingsFileName};
constexpr std::int16_t Unset = -12345;  // every slot before loading

// The folder of this process, removed with its files when the process ends normally.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        std::string base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec) || ::access(base.c_str(), W_OK) != 0) {
            base = std::filesystem::temp_directory_path().string();
        }
        std::string pattern = base + "/velnori-fuzz-" + std::to_string(::getpid()) + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) velnori::fuzz::CannotRun("no scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        for (const std::string_view name : FileNames) ::unlink(PathOf(name).c_str());
        ::rmdir(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

    // Writes the file whole, or removes it when there are no bytes for it.
    void Put(std::string_view name, std::optional<std::string_view> bytes) const {
        const std::string file = PathOf(name);
        if (!bytes) {
            ::unlink(file.c_str());
            return;
        }
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool ok = fd >= 0;
        std::size_t written = 0;
        while (ok && written < bytes->size()) {
            const ssize_t n = ::write(fd, bytes->data() + written, bytes->size() - written);
            ok = n > 0;
            if (ok) written += static_cast<std::size_t>(n);
        }
        if (fd >= 0) ok = ::close(fd) == 0 && ok;
        if (!ok) velnori::fuzz::CannotRun("a scratch file cannot be written");
    }

private:
    std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::string path_;
};

const ScratchFolder& Folder() {
    static const ScratchFolder folder;
    return folder;
}

std::array<std::optional<std::string_view>, 4> Parts(std::string_view input) {
    std::array<std::optional<std::string_view>, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t at = i + 1 < parts.size() ? input.find(Separator) : std::string_view::npos;
        parts[i] = input.substr(0, at);
        if (*parts[i] == std::string_view("\0", 1)) parts[i].reset();
        if (at == std::string_view::npos) break;
        input.remove_prefix(at + Separator.size());
    }
    return parts;
}

std::vector<std::string> FieldsOf(std::string_view bytes) {
    const DecodedText decoded = DecodeFileText(bytes);
    FieldReader reader(decoded.text);
    std::vector<std::string> fields;
    while (reader.HasDataLeft()) fields.push_back(reader.NextField());
    return fields;
}

bool Reported(const std::vector<FileProblem>& problems, std::string_view file, bool unreadable) {
    for (const FileProblem& p : problems) {
        if (p.file == file && (p.unreadable || !unreadable)) return true;
    }
    return false;
}

void CheckProblems(const std::vector<FileProblem>& problems, const std::string& folder) {
    for (const FileProblem& p : problems) {
        VELNORI_REQUIRE(IsValidUtf8(p.text));
        bool known = false;
        for (const std::string_view name : FileNames) known = known || p.file == name;
        VELNORI_REQUIRE(known);
        const std::string opening = "\"" + p.file + "\" in " + folder + ": ";
        VELNORI_REQUIRE(p.text.size() > opening.size() && p.text.compare(0, opening.size(), opening) == 0);
    }
}

void CheckSettings(const SettingsSlots& slots, const SettingsLoad& load, std::optional<std::string_view> env) {
    if (!env) {
        VELNORI_REQUIRE(load.firstStart && load.problems.empty());
        const std::array<std::int16_t, 21> first = {-1, Unset, -1,    Unset, Unset, Unset, Unset, Unset, 0,     0,    1,
                                                    10, 0,     Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset};
        VELNORI_REQUIRE(slots.values == first);
        return;
    }
    VELNORI_REQUIRE(!load.firstStart);
    // The values each slot may take: the fields that follow its key, as 16-bit numbers.
    std::array<std::set<std::int16_t>, 21> allowed;
    const std::vector<std::string> fields = FieldsOf(*env);
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        for (const SettingsKey& key : SettingsKeys) {
            if (fields[i] != key.key) continue;
            if (const auto value = ToInt16(NumberValue(fields[i + 1]))) allowed[key.slot].insert(*value);
        }
    }
    for (std::size_t slot = 0; slot < slots.values.size(); ++slot) {
        const std::int16_t value = slots[slot];
        const bool keyed = slot <= 3 || (slot >= 8 && slot <= 12);
        if (!keyed) {
            VELNORI_REQUIRE(value == Unset);
        } else {
            VELNORI_REQUIRE(value == Unset || allowed[slot].count(value) == 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ScratchFolder& folder = Folder();
    const auto parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
    for (std::size_t i = 0; i < FileNames.size(); ++i) folder.Put(FileNames[i], parts[i]);

    SettingsSlots slots;
    slots.values.fill(Unset);
    const SettingsLoad settings = LoadSettings(folder.path(), slots);
    const auto files = std::make_unique<DataFiles>();
    const DataFilesLoad load = LoadDataFiles(folder.path(), *files);

    CheckProblems(settings.problems, folder.path());
    CheckProblems(load.problems, folder.path());
    CheckSettings(slots, settings, parts[3]);

    // The stations.
    VELNORI_REQUIRE(files->StationTable.size() == static_cast<std::size_t>(StationTableSize));
    VELNORI_REQUIRE(files->StationCount >= 0 && files->StationCount <= MaxStations);
    for (std::size_t i = 0; i < files->StationTable.size(); ++i) {
        const StationRecord& s = files->StationTable[i];
        if (i < static_cast<std::size_t>(files->StationCount)) {
            VELNORI_REQUIRE(IsValidUtf8(s.name) && IsValidUtf8(s.latitude) && IsValidUtf8(s.longitude));
        } else {
            VELNORI_REQUIRE(s.name.empty() && s.latitude.empty() && s.longitude.empty());
        }
    }
    if (parts[0]) {
        VELNORI_REQUIRE(3 + 3 * static_cast<std::size_t>(files->StationCount) <= FieldsOf(*parts[0]).size() ||
                        files->StationCount == 0);
    } else {
        VELNORI_REQUIRE(files->StationCount == 0 && Reported(load.problems, StationFileName, true));
    }

    // The time zone.
    VELNORI_REQUIRE(std::isfinite(files->TimeZoneOffset) && files->TimeZoneOffset != 0.0);
    if (!parts[1]) {
        VELNORI_REQUIRE(files->TimeZoneOffset == -0.375 && Reported(load.problems, TimeZoneFileName, true));
    }

    // The frequencies.
    for (const std::string& entry : load.frequencies) VELNORI_REQUIRE(IsValidUtf8(entry));
    if (parts[2]) {
        VELNORI_REQUIRE(load.frequencies == FieldsOf(*parts[2]));
        if (load.frequencies.empty()) VELNORI_REQUIRE(Reported(load.problems, FrequencyFileName, false));
    } else {
        VELNORI_REQUIRE(load.frequencies.empty() && Reported(load.problems, FrequencyFileName, true));
    }

    // Bytes that fit no encoding are named.
    for (std::size_t i = 0; i < 3; ++i) {
        if (parts[i] && DecodeFileText(*parts[i]).replacedBytes) {
            VELNORI_REQUIRE(Reported(load.problems, FileNames[i], false));
        }
    }
    return 0;
}
