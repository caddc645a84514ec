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
    // A notice that must not hold the program (raised while the clock runs): the window shows it
    // in a box that does not wait for the user. Whoever has no such box tells it as Information.
    virtual void Notice(const std::string& title, const std::string& text) { Information(title, text); }
    // A question with Yes and No; whoever cannot ask answers No.
    virtual bool Question(const std::string&, const std::string&) { return false; }
    // A notice whose lines read "<keys> - <what they do>": the window lines up the keys and the
    // dashes in two columns; the text is the same.
    virtual void InformationInColumns(const std::string& title, const std::string& text) { Information(title, text); }
};

}  // namespace settings
