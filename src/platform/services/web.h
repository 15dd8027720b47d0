#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/services/main_thread_queue.h"

struct WebRequest {
    std::string address;
    float timeout = 5;                 // seconds, for the whole exchange
    std::size_t maxBytes = 64 * 1024;  // a longer answer is cut off and counts as a network error
    bool allowFiles = false;           // file addresses besides http and https
};

struct WebResponse {
    bool networkError = false;   // no answer: no address, no connection, a timeout, too long, a bad certificate
    bool protocolError = false;  // an answer with an error status
    int status = 0;
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string error;                           // what went wrong, in words

    bool Succeeded() const { return !networkError && !protocolError && status == 200; }
};

/// Fetches addresses in the background.
class WebClient {
public:
    /// Drops what is under way, without waiting for it.
    virtual ~WebClient() = default;
    /// `done` runs on a worker thread.
    virtual void Get(WebRequest request, std::function<void(WebResponse)> done) = 0;
};

/// The game's side of the web client: answers arrive on the main thread, at the start of a frame.
class Web {
public:
    Web(std::shared_ptr<WebClient> client, MainThreadQueuePtr queue)
        : client(std::move(client)), queue(std::move(queue)) {}

    /// Without a client, or for an empty address, the answer is a network error.
    void Get(WebRequest request, std::function<void(const WebResponse&)> done);

private:
    std::shared_ptr<WebClient> client;
    MainThreadQueuePtr queue;
};
