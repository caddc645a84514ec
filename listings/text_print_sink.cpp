/*
 * Collects printed output in text_ while position_ tracks the one-based column, so Tab pads with
 * blanks to a column or first ends the line when TabFrom says so.
 */
#include "listings/text_print_sink.h"

namespace listings {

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
    position_ += CharacterCount(text);
}

void TextPrintSink::EndLine()
{
    text_ += "\r\n";
    position_ = 1;
}

}  // namespace listings
