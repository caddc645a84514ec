/*
 * Makes a uniquely named folder under the system's temporary directory for one test and hands out
 * paths inside it. It writes and reads whole files there as raw bytes, and removes the folder with
 * all its contents on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zenitrak-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place and creates the folder, so the edited
    // pattern is the path kept.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::File(const std::string& name) const
{
    return (std::filesystem::path(path_) / name).string();
}

std::string TempFolder::Write(const std::string& name, std::string_view contents) const
{
    const std::string file = File(name);
    std::ofstream out(file, std::ios::binary);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    return file;
}

std::string TempFolder::Read(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

bool TempFolder::Exists(const std::string& name) const
{
    return std::filesystem::exists(File(name));
}

std::string TestData(const std::string& name)
{
    std::ifstream in(std::string(ZENITRAK_TEST_DATA) + "/" + name, std::ios::binary);
    // Unlike Read, a missing data file is an error here rather than an empty result.
    if (!in) throw std::runtime_error("missing test file " + name);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace test_support
