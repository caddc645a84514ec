#pragma once
// Stand-ins that record what the tracker asks for instead of doing it, so no message box blocks a
// test and no speaker is needed; and the files a first start writes.
#include <functional>
#include <string>
#include <vector>

#include "settings/notifier.h"
#include "display/sound_player.h"

namespace test_support {

class RecordingNotifier final : public settings::Notifier {
public:
    struct Message {
        std::string Kind, Title, Text;   // Kind: "information", "stop", "notice" or "question"
    };
    void Information(const std::string& title, const std::string& text) override
    {
        messages.push_back({"information", title, text});
        if (whenTold) whenTold();
    }
    void Stop(const std::string& title, const std::string& text) override
    {
        messages.push_back({"stop", title, text});
        if (whenTold) whenTold();
    }
    void Notice(const std::string& title, const std::string& text) override
    {
        messages.push_back({"notice", title, text});
        if (whenTold) whenTold();
    }
    bool Question(const std::string& title, const std::string& text) override
    {
        messages.push_back({"question", title, text});
        if (whenTold) whenTold();
        return answer;
    }

    std::vector<Message> messages;
    std::function<void()> whenTold;   // runs as each message is shown
    bool answer = false;              // the answer to every question
};

// The sounds asked for, by file name.
class RecordingSoundPlayer final : public display::SoundPlayer {
public:
    void Play(const std::string& file) override { played.push_back(file); }
    std::vector<std::string> played;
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
    " 0\r\n"
    " 0\r\n"
    " 0\r\n";

}  // namespace test_support
