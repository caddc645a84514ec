/*
 * Asks an http or https address with libcurl and hands back either the status and body or a
 * one-line reason why no answer came. SourceAddressProblem screens each address first, with byte
 * checks before libcurl's URL parser; only then is an easy handle made, every option set and the
 * transfer run. Receive and Progress share one Transfer through the write and progress data
 * pointers: the first gathers the body under the size cap, the second watches the cancel flag.
 * InitialiseOnce has to run before any libcurl call, which SourceAddressProblem and Get both do.
 */
#include "network/fetcher.h"

#include <curl/curl.h>

#include <mutex>

#include "zenitrak_version.h"

namespace network {

namespace {

// Per-transfer state handed to both callbacks; TooLarge tells the body cap apart from other write
// failures, since a stopped write reaches Get only as a write error.
struct Transfer {
    std::string Body;
    bool TooLarge = false;
    const std::atomic<bool>* Cancel = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so Body never exceeds kMaxBody: with 10 bytes of room left, a
    // 16-byte chunk stops the transfer and none of it is kept. Returning fewer bytes than offered
    // makes libcurl end the transfer with an error.
    if (transfer->Body.size() + bytes > CurlFetcher::kMaxBody) {
        transfer->TooLarge = true;
        return 0;   // stops the transfer
    }
    transfer->Body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* transfer = static_cast<const Transfer*>(user);
    // A nonzero return aborts the transfer, which Get reports as cancelled; without a cancel flag
    // it never aborts.
    return transfer->Cancel && transfer->Cancel->load() ? 1 : 0;
}

// The URL parser's view of an address: its scheme in lower case, or empty with `why`.
std::string SchemeOf(const std::string& address, std::string& why)
{
    CURLU* url = curl_url();
    if (!url) {
        why = "the transfer library could not start";
        return {};
    }
    std::string scheme;
    // Both parts start null so they can be freed on every path, whichever check failed.
    char* part = nullptr;
    char* host = nullptr;
    const CURLUcode parsed = curl_url_set(url, CURLUPART_URL, address.c_str(), 0);
    if (parsed == CURLUE_NO_HOST) {
        why = "it names no host";
    } else if (parsed != CURLUE_OK) {
        why = "it is not a web address (" + std::string(curl_url_strerror(parsed)) + ")";
    } else if (curl_url_get(url, CURLUPART_SCHEME, &part, 0) != CURLUE_OK || !part) {
        why = "it is not an http:// or https:// address";
    } else if (curl_url_get(url, CURLUPART_HOST, &host, 0) != CURLUE_OK || !host || host[0] == '\0') {
        why = "it names no host";
    } else {
        scheme = part;
    }
    curl_free(part);
    curl_free(host);
    curl_url_cleanup(url);
    return scheme;
}

// Only the text's letters are folded to lower case, so the prefix must be given in lower case; a
// text shorter than the prefix never matches.
bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        char ch = text[i];
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (ch != prefix[i]) return false;
    }
    return true;
}

// curl_global_init must run before other libcurl calls and not alongside them; call_once makes it
// run a single time even when several threads arrive first.
void InitialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string UserAgent()
{
    return std::string("zenitrak/") + ZENITRAK_VERSION;
}

std::string SourceAddressProblem(const std::string& address)
{
    if (address.empty()) return "the address is empty";
    if (address.size() > 2048) return "the address is longer than 2048 characters";
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto ch = static_cast<unsigned char>(address[i]);
        // Catches the two-byte UTF-8 form of the C1 controls, a 0xC2 lead followed by 0x80 to
        // 0x9F, next to the ASCII controls.
        const bool c1 = ch == 0xC2 && i + 1 < address.size() && static_cast<unsigned char>(address[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(address[i + 1]) <= 0x9F;
        if (ch < 32 || ch == 127 || c1) return "the address holds a control character";
        if (ch == ' ') return "the address holds a blank";
    }
    // The prefix test refuses other schemes before the parser is asked; the parser then confirms a
    // host and its scheme is checked again, so an address must pass both views.
    if (!StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://"))
        return "it is not an http:// or https:// address";
    InitialiseOnce();
    std::string why;
    const std::string scheme = SchemeOf(address, why);
    if (scheme.empty()) return why;
    if (scheme != "http" && scheme != "https") return "it is not an http:// or https:// address";
    return {};
}

FetchResult CurlFetcher::Get(const std::string& address)
{
    InitialiseOnce();
    FetchResult result;
    // Screening comes before the handle, so a refused address never opens a transfer.
    result.Error = SourceAddressProblem(address);
    if (!result.Error.empty()) return result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.Error = "the transfer library could not start";
        return result;
    }
    Transfer transfer;
    transfer.Cancel = cancel_;
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string agent = UserAgent();
    // A source asked over HTTPS is never followed to plain HTTP.
    const bool secure = StartsWithNoCase(address, "https://");
    // Every option must take: a transfer with one of them missing (no redirect limit, no time
    // limit, another protocol) is not started.
    const bool set = curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_URL, address.c_str()) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https") == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress) == CURLE_OK &&
                     curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer) == CURLE_OK;
    if (!set) {
        curl_easy_cleanup(curl);
        result.Error = "the transfer library refused an option of the request";
        return result;
    }

    // The status is read even when the transfer failed, but it reaches the result only with
    // CURLE_OK; any status, 404 as well as 200, counts as an answer here and the caller judges it.
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        result.Answered = true;
        result.Status = status;
        result.Body = std::move(transfer.Body);
        return result;
    }
    // The cap is tested first because a body cut off by Receive surfaces as a plain write error;
    // otherwise libcurl's detailed error text is preferred over the generic text of its code.
    if (transfer.TooLarge) result.Error = "the answer is larger than 16 MB";
    else if (code == CURLE_ABORTED_BY_CALLBACK) result.Error = "cancelled";
    else if (code == CURLE_TOO_MANY_REDIRECTS) result.Error = "more than 3 redirects";
    else result.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    // Keep the one-line reason free of control characters.
    for (char& ch : result.Error)
        if (static_cast<unsigned char>(ch) < 32 || ch == 127) ch = ' ';
    while (!result.Error.empty() && result.Error.back() == ' ') result.Error.pop_back();
    return result;
}

}  // namespace network
