#include "listings/text_print_sink.h"

namespace listings {

namespace {

bool Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

int Utf8Length(const std::string& text)
{
    int count = 0;
    for (const char byte : text) count += Continuation(byte) ? 0 : 1;
    return count;
}

std::string Utf8Mid(const std::string& text, int first, int count)
{
    if (first < 1) first = 1;
    std::size_t begin = 0;
    int character = 1;
    while (begin < text.size() && character < first) {
        ++begin;
        while (begin < text.size() && Continuation(text[begin])) ++begin;
        ++character;
    }
    if (count < 0) return text.substr(begin);
    std::size_t end = begin;
    for (int taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && Continuation(text[end])) ++end;
    }
    return text.substr(begin, end - begin);
}

void TextPrintSink::Tab(int column)
{
    const TabMove move = TabFrom(position_, column);
    if (move.NextLine) EndLine();
    Spc(move.Column - position_);
}

void TextPrintSink::Spc(int count)
{
    if (count <= 0) return;
    text_.append(static_cast<std::size_t>(count), ' ');
    position_ += count;
}

void TextPrintSink::Text(const std::string& text)
{
    text_ += text;
    position_ += Utf8Length(text);
}

void TextPrintSink::EndLine()
{
    text_ += "\r\n";
    position_ = 1;
}

}  // namespace listings
