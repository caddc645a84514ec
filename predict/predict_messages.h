#pragma once
// The predictor's lines on standard error.
#include <string>

namespace predict {

// The exit status of a run that failed or was used wrongly.
inline constexpr int kFailed = 2;

// "zenitrak-predict: " and the message on standard error; what it quotes (a path, a name) is
// shown without its control characters.
void Note(const std::string& message);
// Notes the message and returns kFailed.
int Fail(const std::string& message);

}  // namespace predict
