#pragma once
// A scratch folder for one test, removed with everything in it when the test ends.

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
public:
    // Always a new, empty folder: a name made of the process number alone could meet the
    // leftovers of an earlier test process that had the same number and was killed.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillaby-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error("cannot make a scratch folder", pattern,
                                                    std::error_code(errno, std::generic_category()));
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return File(name);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
