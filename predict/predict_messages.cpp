/*
 * Writes the predictor's prefixed notes to standard error; Fail also gives back the failing exit
 * status.
 */
#include "predict/predict_messages.h"

#include <cstdio>

#include "listings/predict_lines.h"

namespace predict {

void Note(const std::string& message)
{
    std::fprintf(stderr, "zenitrak-predict: %s\n", listings::PlainText(message).c_str());
}

int Fail(const std::string& message)
{
    Note(message);
    return kFailed;
}

}  // namespace predict
