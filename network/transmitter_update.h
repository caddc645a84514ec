#pragma once
// Fetching the downlink transmitters of the SatNOGS DB, as politely as the element sources: the
// source is asked at most once in two hours, and after an answer other than 200 only when forced.
// A paged answer is followed page by page ("next", on the same site by the same scheme), at most
// kMaxTransmitterPages pages; the answer counts only when every page came with 200 and is whole
// and sound, and then the offered transmitters are written crash-safe to the kept file. A source
// may also be a file.
#include <cstdint>
#include <string>

#include "network/element_update.h"
#include "network/fetcher.h"

namespace network {

inline constexpr const char* kSatnogsTransmitters = "https://db.satnogs.org/api/transmitters/?format=json";
inline constexpr int kMaxTransmitterPages = 50;

struct TransmitterRequest {
    std::string Source = kSatnogsTransmitters;   // an http(s) address, or a file
    std::string OutputPath;                       // the kept file ("Transmitters.json")
    std::string StampsPath;                       // the source's stamps ("Transmitters.stamps")
    bool Force = false;
    std::int64_t Now = 0;                         // seconds since 1970 UTC
};

enum class TransmitterOutcome {
    Written,      // the kept file holds the offered transmitters of the answer
    NotAsked,     // the source was not due: the kept file is as it was
    Kept,         // the source failed: the kept file is as it was
    WriteFailed,  // the kept file could not be written (Reason)
};

struct TransmitterReport {
    SourceReport Source;          // Sets: the transmitters of the answer
    TransmitterOutcome Outcome = TransmitterOutcome::NotAsked;
    int Offered = 0;              // Written: the active, alive transmitters with a downlink
    int Pages = 0;                // the pages read
    std::string Reason;           // WriteFailed: why
    std::string StampsError;      // the stamps could not be written: why
    bool Failed() const { return Outcome == TransmitterOutcome::Kept || Outcome == TransmitterOutcome::WriteFailed; }
};

// Whether a source names a web address (http:// or https://, in any case) rather than a file.
bool IsWebSource(const std::string& source);

TransmitterReport UpdateTransmitters(const TransmitterRequest& request, Fetcher& fetcher);

}  // namespace network
