#pragma once
// A test folder holding the sample element file, and the predictor run there at a fixed
// computer-clock time.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_predictor.h"
#include "support/temp_folder.h"

namespace test_support {

class SamplePredictorTest : public ::testing::Test {
protected:
    SamplePredictorTest() { folder_.Write("elements.txt", TestData("elements-2025-12.txt")); }

    // The test's arguments at `now`, with the sample file unless they name another.
    Result Predict(const std::vector<std::string>& args, const std::string& now = "2025-12-28 12:00:00") const
    {
        std::vector<std::string> all{"--now", now};
        if (std::find(args.begin(), args.end(), "--elements") == args.end())
            all.insert(all.end(), {"--elements", "elements.txt"});
        all.insert(all.end(), args.begin(), args.end());
        return RunPredictor(folder_.path(), all);
    }

    std::vector<std::string> FolderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder_;
};

}  // namespace test_support
