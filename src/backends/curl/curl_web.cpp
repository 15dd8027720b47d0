/*
 * Fetches web addresses in the background with one worker thread and one curl multi handle. A
 * request waits in a locked list until the worker takes it over, sets it up and drives it along
 * with the others. Curl's callbacks fill in the response as data comes in, and the worker then
 * settles the status or error and calls the requester back on its own thread. Apart from wake-ups,
 * the multi handle belongs to the worker until it has been joined.
 */
#include "backends/curl/curl_web.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Curl keeps raw pointers to this object and its error buffer, so it must stay at one address
// while its handle is in use. The lists therefore move pointers to it, not the object.
struct Transfer {
    WebRequest request;
    std::function<void(WebResponse)> done;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    WebResponse response;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t TakeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 1000 and 900 bytes held, another 100 still fit but 200 are refused whole.
    // The flag lets the error message name the limit instead of a failed write.
    if (transfer.response.body.size() + bytes > transfer.request.maxBytes) {
        transfer.tooLong = true;
        return 0;  // ends the transfer
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

std::string Trimmed(std::string_view text) {
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::size_t TakeHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::string_view line(data, size * count);
    // The status line and the blank line at the end have no colon and are passed over.
    // "Content-Type: text/html" is stored as "content-type" with "text/html", so look names up in
    // lower case. A repeated header keeps its last value.
    if (const auto colon = line.find(':'); colon != line.npos) {
        std::string name = Trimmed(line.substr(0, colon));
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        transfer.response.headers[name] = Trimmed(line.substr(colon + 1));
    }
    return size * count;
}

void SetUp(Transfer& transfer) {
    CURL* easy = transfer.easy.get();
    // A timeout of 2.5 seconds becomes 2500. It limits the whole transfer, connecting included.
    const auto milliseconds = static_cast<long>(transfer.request.timeout * 1000);
    curl_easy_setopt(easy, CURLOPT_URL, transfer.request.address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, transfer.request.allowFiles ? "http,https,file" : "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");  // a redirect never reaches a file
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    // Curl can turn down an answer at once when its size is announced; TakeBody catches the ones
    // that only prove too long as they arrive.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals do not mix with transfers on a worker thread, so curl must not use them for its
    // timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Plombix");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
}

void Finish(Transfer& transfer, CURLcode result) {
    WebResponse& response = transfer.response;
    if (result != CURLE_OK) {
        response.networkError = true;
        // The limit comes first, then curl's detailed message, and its general text for the code
        // when the buffer was left empty.
        response.error = transfer.tooLong || result == CURLE_FILESIZE_EXCEEDED
                             ? fmt::format("the answer is over {} bytes", transfer.request.maxBytes)
                         : transfer.error[0] ? transfer.error
                                             : curl_easy_strerror(result);
        // Part of a body may have arrived before the failure, and must not pass for an answer.
        response.body.clear();
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    char* scheme = nullptr;
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_SCHEME, &scheme);
    const bool file = scheme && std::string_view(scheme) == "FILE";
    // A file has no response code of its own and counts as 200. A status such as 404 sets the
    // error but keeps the body, which may explain it.
    response.status = file ? 200 : static_cast<int>(status);
    response.protocolError = response.status >= 400;
    if (response.protocolError) response.error = fmt::format("status {}", response.status);
}

class CurlWeb final : public WebClient {
public:
    CurlWeb() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~CurlWeb() override {
        // The order matters: the worker must be gone before its list and the multi handle are
        // touched here, and the easy handles leave the multi handle before either is freed.
        // Transfers still running are dropped without calling done. This must not run on the
        // worker itself, which cannot join itself.
        stopping = true;
        curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        for (auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy.get());
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Get(WebRequest request, std::function<void(WebResponse)> done) override {
        {
            const std::lock_guard lock(mutex);
            auto transfer = std::make_unique<Transfer>();
            transfer->request = std::move(request);
            transfer->done = std::move(done);
            arrivals.push_back(std::move(transfer));
            // The first request starts the thread. Checking under the lock keeps two callers from
            // both starting one.
            if (!worker.joinable()) worker = std::thread([this] { Work(); });
        }
        curl_multi_wakeup(multi);
    }

private:
    void Work() {
        while (!stopping) {
            TakeArrivals();
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            FinishDone();
            // Sleeps until there is traffic, a wake-up or a second has passed. A wake-up sent
            // before the wait begins still ends it, so a request that arrives just after
            // TakeArrivals is not held up.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }

    void TakeArrivals() {
        const std::lock_guard lock(mutex);
        for (auto& transfer : arrivals) {
            SetUp(*transfer);
            curl_multi_add_handle(multi, transfer->easy.get());
            running.push_back(std::move(transfer));
        }
        arrivals.clear();
    }

    void FinishDone() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::ranges::find_if(
                running, [&](const auto& transfer) { return transfer->easy.get() == message->easy_handle; });
            if (found == running.end()) continue;
            std::unique_ptr<Transfer> transfer = std::move(*found);
            running.erase(found);
            // The result is copied first because the message does not survive the removal of its
            // handle.
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, transfer->easy.get());
            Finish(*transfer, result);
            // The mutex is not held and the transfer has left the list, so done may call Get
            // again. While it runs, the other transfers wait.
            transfer->done(std::move(transfer->response));
        }
    }

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> arrivals;  // guarded by the mutex
    std::vector<std::unique_ptr<Transfer>> running;   // the worker's own
    std::atomic<bool> stopping = false;
    std::thread worker;
};

}  // namespace

std::shared_ptr<WebClient> MakeCurlWeb() { return std::make_shared<CurlWeb>(); }
