#pragma once
// A fresh folder for a test's files, removed with everything in it when the test ends.
#include <string>
#include <string_view>

namespace test_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // The full path of a file in the folder.
    std::string File(const std::string& name) const;
    // Writes bytes to a file in the folder and returns its full path.
    std::string Write(const std::string& name, std::string_view contents) const;
    // The bytes of a file in the folder; empty when it does not exist.
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
};

// The bytes of a file under tests/data.
std::string TestData(const std::string& name);

}  // namespace test_support
