#pragma once
// A broken promise found while fuzzing ends the run, so that the fuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

namespace fuzz {

inline void Require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
