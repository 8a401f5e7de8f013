/*
 * Gives a test its own directory for as long as the object lives, with file names taken relative
 * to it.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, removed with everything in it when
// the test ends.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "velnori-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        // Gives the owner back the rights a test may have taken from the folder, without which its
        // entries could not be removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }

    void Write(std::string_view name, std::string_view bytes) const {
        std::ofstream(path_ + "/" + std::string(name), std::ios::binary) << bytes;
    }

    std::string Read(std::string_view name) const {
        std::ifstream in(path_ + "/" + std::string(name), std::ios::binary);
        // A file that cannot be opened reads as empty; Exists tells a missing one apart.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool Exists(std::string_view name) const { return std::filesystem::exists(path_ + "/" + std::string(name)); }

private:
    std::string path_;
};
