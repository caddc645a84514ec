#pragma once
// Judging what an element source answered: the sets of an answer count only when the answer is
// whole (a text that breaks off inside a set or record is not) and every set in it is sound.
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_file.h"

namespace elements {

// The check digit of a two-line set's line: the sum of its digits, a minus counting 1, modulo
// 10, over the first 68 characters.
char LineChecksum(std::string_view line);

// Empty when the set is sound: both lines 69 characters, line 1 starting "1 " and line 2
// starting "2 ", the same readable catalogue number in both, and both check digits right.
// Otherwise why not ("line 2 is 29 characters long", ...).
std::string SetProblem(const SetLines& set);

// The sets of an answer, or why it cannot be used.
struct SourceAnswer {
    std::vector<SetLines> Sets;
    int LeftOut = 0;        // OMM records whose numbers lie above 339999: no two-line form
    std::string Problem;    // empty when every set is sound and the text is whole
};

// Reads an answer in any form the loader reads (two-line sets, OMM JSON, CSV or XML). A text
// that ends inside a set or record, a set that is not sound, or an OMM record that lacks a
// required field makes the whole answer unusable (Problem says which and why; Sets is empty).
SourceAnswer ReadSourceAnswer(std::string_view text);

}  // namespace elements
