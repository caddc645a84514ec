#pragma once
// Fetching a document over HTTP(S): the one way both programs ask the element sources.
#include <atomic>
#include <string>

namespace network {

// What a request gave: an answer with its HTTP status and body, or no answer and why.
struct FetchResult {
    bool Answered = false;
    long Status = 0;          // the HTTP status of the last answer (after redirects)
    std::string Body;
    std::string Error;        // why no answer came
};

class Fetcher {
public:
    virtual ~Fetcher() = default;
    virtual FetchResult Get(const std::string& address) = 0;
};

// libcurl: http and https only (an https address is never redirected to http), at most 3 redirects, a time limit, at most 16 MB of body, and
// the User-Agent "zenitrak/<version>". An address SourceAddressProblem refuses is not asked, and
// a transfer whose options cannot all be set is not started. Setting `cancel` stops a transfer
// under way.
class CurlFetcher final : public Fetcher {
public:
    explicit CurlFetcher(const std::atomic<bool>* cancel = nullptr) : cancel_(cancel) {}
    FetchResult Get(const std::string& address) override;

    static constexpr long kMaxRedirects = 3;
    static constexpr long kTimeoutSeconds = 60;
    static constexpr std::size_t kMaxBody = 16u * 1024u * 1024u;

private:
    const std::atomic<bool>* cancel_;
};

// "zenitrak/<version>".
std::string UserAgent();

// Empty when `address` may be asked: an http:// or https:// address (the scheme in any case)
// with a host, at most 2048 characters, without blanks or control characters. Otherwise why
// not, as a short reason ("it is not an http:// or https:// address", ...).
std::string SourceAddressProblem(const std::string& address);

}  // namespace network
