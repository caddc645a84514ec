#pragma once
// Messages for the user. The window shows them in message boxes; tests record them.
#include <string>

namespace settings {

class Notifier {
public:
    virtual ~Notifier() = default;
    // A notice, with the information icon.
    virtual void Information(const std::string& title, const std::string& text) = 0;
    // A refusal or a range error, with the stop icon.
    virtual void Stop(const std::string& title, const std::string& text) = 0;
    // A question with Yes and No; whoever cannot ask answers No.
    virtual bool Question(const std::string&, const std::string&) { return false; }
};

}  // namespace settings
