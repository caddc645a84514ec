#include "network/fetcher.h"

#include <curl/curl.h>

#include <mutex>

namespace network {

namespace {

struct Transfer {
    std::string Body;
    bool TooLarge = false;
    const std::atomic<bool>* Cancel = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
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
    return transfer->Cancel && transfer->Cancel->load() ? 1 : 0;
}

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

FetchResult CurlFetcher::Get(const std::string& address)
{
    InitialiseOnce();
    FetchResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.Error = "the transfer library could not start";
        return result;
    }
    Transfer transfer;
    transfer.Cancel = cancel_;
    char errorText[CURL_ERROR_SIZE] = {};
    const std::string agent = UserAgent();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A source asked over HTTPS is never followed to plain HTTP.
    const bool secure = address.rfind("https://", 0) == 0 || address.rfind("HTTPS://", 0) == 0;
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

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
    if (transfer.TooLarge) result.Error = "the answer is larger than 16 MB";
    else if (code == CURLE_ABORTED_BY_CALLBACK) result.Error = "cancelled";
    else if (code == CURLE_TOO_MANY_REDIRECTS) result.Error = "more than 3 redirects";
    else result.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
    // Keep the one-line reason free of control characters.
    for (char& ch : result.Error)
        if (static_cast<unsigned char>(ch) < 32) ch = ' ';
    while (!result.Error.empty() && result.Error.back() == ' ') result.Error.pop_back();
    return result;
}

}  // namespace network
