/*
 * Merges element sets by catalogue number. SetMerger keeps sets_ in first-added order and index_
 * from each readable number to its place in sets_. Add replaces a held set only when EpochOrder
 * finds the new one later. AddText converts a text with ElementsAsTle and adds each aligned set,
 * and Text writes the merged sets back out as CR LF lines.
 */
#include "elements/element_merge.h"

#include "elements/alpha5.h"
#include "elements/omm_sets.h"
#include "orbit/element_set.h"

namespace elements {

double EpochOrder(const SetLines& set)
{
    const double epoch = orbit::LeadingNumber(orbit::Columns(set.Line1, 19, 32));
    // Example: epoch 03156.41801487 has two-digit year 3, hence year 2003 and order
    // 2003156.41801487; 99001.5 gives 1999001.5, which sorts before it.
    const double twoDigitYear = static_cast<double>(static_cast<long>(epoch / 1000.0));
    const double year = twoDigitYear + (twoDigitYear < 57 ? 2000 : 1900);
    return year * 1000.0 + (epoch - twoDigitYear * 1000.0);
}

long SetNumber(const SetLines& set)
{
    const std::optional<long> number = CatalogueNumber(orbit::Columns(set.Line1, 3, 7));
    return number ? *number : -1;
}

int SetMerger::AddText(std::string_view text)
{
    const TleForm form = ElementsAsTle(text);
    int read = 0;
    ReadElementSets(
        form.Text, [] { return true; },
        [&](const SetLines& set) {
            ++read;
            Add(set);
        });
    return read;
}

SetMerger::Added SetMerger::Add(const SetLines& set)
{
    const long number = SetNumber(set);
    // A set without a readable number skips the lookup, so it is always appended and never
    // indexed.
    const auto found = number < 0 ? index_.end() : index_.find(number);
    if (found == index_.end()) {
        if (number >= 0) index_[number] = sets_.size();
        sets_.push_back(set);
        return Added::New;
    }
    SetLines& held = sets_[found->second];
    // An equal epoch keeps the held set, so of two identical sets the first stays.
    if (EpochOrder(set) <= EpochOrder(held)) return Added::NotNewer;
    held = set;
    return Added::Newer;
}

std::size_t SetMerger::SlotOf(long catalogueNumber) const
{
    const auto found = index_.find(catalogueNumber);
    return found == index_.end() ? std::string::npos : found->second;
}

std::string SetMerger::Text() const
{
    std::string text;
    text.reserve(sets_.size() * 170);
    for (const SetLines& set : sets_)
        for (const std::string* line : {&set.Name, &set.Line1, &set.Line2}) {
            text += *line;
            text += "\r\n";
        }
    return text;
}

}  // namespace elements
