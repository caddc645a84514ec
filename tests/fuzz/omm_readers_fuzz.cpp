// Any bytes as an OMM text: each reader (JSON, CSV, XML) must stay within its bounds, and the
// records it gives, written as two-line sets, must be sets the loader reads back whole: lines of
// 69 characters with their checksums, names without control characters. As a list of downlink
// transmitters, a sound text must read back the same from the file it is kept in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elements/alpha5.h"
#include "elements/element_file.h"
#include "elements/element_merge.h"
#include "elements/omm_readers.h"
#include "elements/omm_sets.h"
#include "elements/transmitters.h"
#include "fuzz_check.h"

namespace {

using fuzz::Require;

void CheckRecords(const std::vector<elements::OmmRecord>& records)
{
    Require(records.size() <= elements::kMaxOmmRecords, "more records than the bound");
    for (const elements::OmmRecord& record : records) {
        Require(record.size() <= elements::kMaxOmmFields, "more fields than the bound");
        for (const auto& [name, value] : record)
            Require(value.size() <= elements::kMaxOmmValue + 4, "a value longer than the bound");
    }
}

bool ChecksumHolds(const std::string& line)
{
    int sum = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] >= '0' && line[i] <= '9') sum += line[i] - '0';
        else if (line[i] == '-') sum += 1;
    }
    return line.back() == static_cast<char>('0' + sum % 10);
}

void CheckSets(const std::vector<elements::OmmRecord>& records)
{
    for (const elements::OmmRecord& record : records) {
        elements::SetLines set;
        if (elements::MakeSetFromOmm(record, set) != elements::OmmSetResult::Made) continue;
        Require(set.Line1.size() == 69 && set.Line2.size() == 69, "a line not of 69 characters");
        Require(set.Line1[0] == '1' && set.Line2[0] == '2', "a line without its number");
        Require(ChecksumHolds(set.Line1) && ChecksumHolds(set.Line2), "a checksum that does not hold");
        Require(set.Line1.substr(2, 5) == set.Line2.substr(2, 5), "the lines disagree on the number");
        Require(elements::CatalogueNumber(set.Line1.substr(2, 5)).has_value(), "a number without its form");
        Require(set.Line1[23] == '.' && set.Line2[11] == '.', "a line out of alignment");
        Require(set.Name.find_first_not_of(" \t") != std::string::npos, "an empty name");
        for (const char ch : set.Name) Require(static_cast<unsigned char>(ch) >= 32 && ch != 127, "a control character in a name");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<elements::OmmRecord> json = elements::ReadOmmJson(text);
    const std::vector<elements::OmmRecord> csv = elements::ReadOmmCsv(text);
    const std::vector<elements::OmmRecord> xml = elements::ReadOmmXml(text);
    for (const auto* records : {&json, &csv, &xml}) {
        CheckRecords(*records);
        CheckSets(*records);
    }

    // The text as a list of transmitters: a sound one is written as the kept file and read back
    // the same.
    const elements::TransmittersRead transmitters = elements::ReadTransmitters(text);
    Require(transmitters.Problem.empty() || transmitters.List.empty(), "an unsound answer gave transmitters");
    if (transmitters.Problem.empty()) {
        const elements::TransmittersRead again = elements::ReadTransmitters(elements::FormatTransmitters(transmitters.List));
        Require(again.Problem.empty() && again.List.size() == transmitters.List.size(), "the kept list does not read back");
        for (std::size_t i = 0; i < again.List.size(); ++i) {
            const elements::Transmitter& a = transmitters.List[i];
            const elements::Transmitter& b = again.List[i];
            Require(a.Uuid == b.Uuid && a.Description == b.Description && a.Mode == b.Mode && a.Status == b.Status &&
                        a.DownlinkLow == b.DownlinkLow && a.DownlinkHigh == b.DownlinkHigh && a.Catalogue == b.Catalogue &&
                        a.Alive == b.Alive && a.Invert == b.Invert,
                    "a transmitter changed in the kept list");
        }
    }

    // The whole text as the loader takes it: the sets written are read back, all of them, unless
    // a name holds a comma (which the field reader takes as the end of a field).
    const elements::TleForm form = elements::ElementsAsTle(text);
    if (form.Format == elements::ElementFormat::Tle) {
        Require(form.Text == text, "a two-line text was changed");
        return 0;
    }
    std::vector<elements::SetLines> sets;
    elements::ReadElementSets(
        form.Text, [] { return true; }, [&sets](const elements::SetLines& set) { sets.push_back(set); });
    if (form.Text.find(',') == std::string::npos)
        Require(static_cast<int>(sets.size()) == form.Sets, "the sets written are not read back");

    elements::SetMerger merger;
    merger.AddText(text);
    Require(merger.Count() <= static_cast<std::size_t>(form.Sets), "the merge made sets");
    return 0;
}
