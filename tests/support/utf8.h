#pragma once
// Whether a text is UTF-8, judged by the C library's converter rather than by the programs' own
// rule: it refuses ill-formed sequences, overlong forms and surrogates.
#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

inline bool StrictUtf8(std::string_view text)
{
    const iconv_t convert = iconv_open("UTF-32LE", "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1)) return false;
    std::string in(text);
    std::vector<char> out(in.size() * 4 + 4);
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    const std::size_t converted = iconv(convert, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(convert);
    return converted != static_cast<std::size_t>(-1) && inLeft == 0;
}

}  // namespace test_support
