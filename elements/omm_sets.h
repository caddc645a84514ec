#pragma once
// OMM records as two-line sets: each record is written as the three lines a two-line set of the
// same values reads, so that it is decoded by the same code with the same precision.
#include <optional>
#include <string>
#include <string_view>

#include "elements/element_file.h"
#include "elements/omm_readers.h"

namespace elements {

enum class OmmSetResult {
    Made,
    NoTleForm,   // the catalogue number lies above 339999
    Unusable,    // a field is missing or cannot stand in a two-line set
};

// The set of one record: the name OBJECT_NAME, line 1 and line 2 with their checksums.
OmmSetResult MakeSetFromOmm(const OmmRecord& record, SetLines& set);

// An element text in the form the loader reads: a two-line text as it is, OMM records as
// three-line sets with CR LF line ends. LeftOut counts the records without a two-line form
// (numbers above 339999), Unusable the records that could not be read.
struct TleForm {
    ElementFormat Format = ElementFormat::Tle;
    std::string Text;
    int Sets = 0;        // the sets of an OMM text
    int LeftOut = 0;
    int Unusable = 0;
    bool Whole = true;   // an OMM text was read to its proper end (see the readers)
};
TleForm ElementsAsTle(std::string_view text);

}  // namespace elements
