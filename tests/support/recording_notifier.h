#pragma once
// A Notifier that keeps every message instead of showing it, so no message box blocks a test.
#include <string>
#include <vector>

#include "app/notifier.h"

namespace test_support {

class RecordingNotifier final : public app::Notifier {
public:
    struct Message {
        std::string Kind, Title, Text;   // Kind: "information" or "stop"
    };
    void Information(const std::string& title, const std::string& text) override
    {
        messages.push_back({"information", title, text});
    }
    void Stop(const std::string& title, const std::string& text) override { messages.push_back({"stop", title, text}); }

    std::vector<Message> messages;
};

// The files a first start writes, to the byte.
inline constexpr const char* kDefaultSettingsText =
    "52.4\r\n"
    "-2.\r\n"
    "Birmingham\r\n"
    " 80\r\n"
    " 0\r\n"
    " 0  0\r\n"
    " 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
    " 0\r\n"
    " 0\r\n"
    " 0\r\n"
    " 1\r\n"
    " 1\r\n";
inline constexpr const char* kDefaultWindowText =
    " 0  0\r\n"
    " 1  0  0  0  0  0  0  0  0  0  0  0\r\n"
    " 0\r\n"
    " 1\r\n"
    " 0\r\n"
    " 0\r\n"
    " 0\r\n";

}  // namespace test_support
