#pragma once
// Sets from several element texts merged by catalogue number: of two sets of one object the one
// with the later epoch stays, with its own name. A set whose number cannot be read matches no
// other and is kept as it is.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "elements/element_file.h"

namespace elements {

// The epoch of line 1 (columns 19-32, yyddd.dddddddd) as a number that orders epochs across
// centuries (years 57-99 are 1957-1999): year * 1000 + day of the year with its fraction.
double EpochOrder(const SetLines& set);

class SetMerger {
public:
    // Adds every aligned set of an element text in any form the loader reads (two-line sets or
    // OMM); the sets read.
    int AddText(std::string_view text);
    enum class Added { New, Newer, NotNewer };
    Added Add(const SetLines& set);

    std::size_t Count() const { return sets_.size(); }
    // The place of a number's set in Sets(), or npos when none is held.
    std::size_t SlotOf(long catalogueNumber) const;
    const std::vector<SetLines>& Sets() const { return sets_; }
    // The sets in the order their objects were first added, three CR LF lines each.
    std::string Text() const;

private:
    std::vector<SetLines> sets_;
    std::map<long, std::size_t> index_;
};

// The catalogue number of a set's line 1, or -1 when it holds none.
long SetNumber(const SetLines& set);

}  // namespace elements
