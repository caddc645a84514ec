/*
 * Decides whether an element source's answer can be used. ElementsAsTle first turns any OMM form
 * into two-line text, then ReadElementSets hands over the sets one by one, and each is checked
 * with SetProblem, whose line tests rest on LineChecksum. Any one of these makes the whole answer
 * a Problem with no sets: the first unsound set, a text that breaks off, or an unusable OMM
 * record.
 */
#include "elements/source_answer.h"

#include "elements/alpha5.h"
#include "elements/omm_sets.h"
#include "orbit/element_set.h"

namespace elements {

namespace {

std::string Quoted(const std::string& name)
{
    // Names are shown by the caller's text builders; a long one is cut here to keep the reason short.
    return "\"" + (name.size() > 40 ? name.substr(0, 40) + "..." : name) + "\"";
}

std::string Ordinal(std::size_t index)
{
    return "set " + std::to_string(index + 1);
}

}  // namespace

char LineChecksum(std::string_view line)
{
    // Example: "1 25544U" gives 1+2+5+5+4+4 = 21, so the digit is '1'. Letters, blanks and plus
    // signs add nothing.
    int sum = 0;
    // Column 69 holds the check digit itself, so only the 68 characters before it are summed.
    for (const char ch : line.substr(0, 68)) {
        if (ch >= '0' && ch <= '9') sum += ch - '0';
        else if (ch == '-') sum += 1;
    }
    return static_cast<char>('0' + sum % 10);
}

std::string SetProblem(const SetLines& set)
{
    const SetLines* whole = &set;
    for (int line = 1; line <= 2; ++line) {
        const std::string& text = line == 1 ? whole->Line1 : whole->Line2;
        const std::string label = "line " + std::to_string(line);
        // Length is tested first because the later tests index characters 0, 1 and 68.
        if (text.size() != 69) return label + " is " + std::to_string(text.size()) + " characters long, not 69";
        if (text[0] != static_cast<char>('0' + line) || text[1] != ' ')
            return label + " does not start with \"" + std::to_string(line) + " \"";
        if (LineChecksum(text) != text[68]) return label + " has a wrong check digit";
    }
    // Columns 3 to 7 of both lines hold the catalogue number; a set passes only when both read and
    // agree.
    const std::optional<long> number1 = CatalogueNumber(orbit::Columns(set.Line1, 3, 7));
    const std::optional<long> number2 = CatalogueNumber(orbit::Columns(set.Line2, 3, 7));
    if (!number1 || !number2) return "its catalogue number cannot be read";
    if (*number1 != *number2) return "its two lines carry different catalogue numbers";
    return {};
}

SourceAnswer ReadSourceAnswer(std::string_view text)
{
    SourceAnswer answer;
    const TleForm form = ElementsAsTle(text);
    // An OMM answer is refused whole when it is cut off or holds an unusable record. Records that
    // have no two-line form are only counted.
    if (form.Format != ElementFormat::Tle) {
        if (!form.Whole) {
            answer.Problem = "the answer breaks off inside an OMM record";
            return answer;
        }
        if (form.Unusable > 0) {
            answer.Problem = std::to_string(form.Unusable) + (form.Unusable == 1 ? " OMM record lacks" : " OMM records lack") +
                             " a required field or holds a value out of range";
            return answer;
        }
        answer.LeftOut = form.LeftOut;
    }
    std::vector<SetLines> sets;
    std::string problem;
    const ReadEnd end = ReadElementSets(form.Text, [&problem] { return problem.empty(); },
                                        [&](const SetLines& set) {
                                            const std::string why = SetProblem(set);
                                            // sets.size() is read before this set's push, so the
                                            // set is named by its own ordinal. Once problem is
                                            // set, the first callback reports false.
                                            if (!why.empty()) problem = Ordinal(sets.size()) + " " + Quoted(set.Name) + ": " + why;
                                            sets.push_back(set);
                                        });
    // An unsound set is reported before a broken end, so a text that has both names the set.
    if (!problem.empty()) {
        answer.Problem = problem;
        return answer;
    }
    if (end == ReadEnd::Broken) {
        answer.Problem = "the answer breaks off inside a set";
        return answer;
    }
    // Sets are filled only here, so any Problem leaves them empty.
    answer.Sets = std::move(sets);
    return answer;
}

}  // namespace elements
