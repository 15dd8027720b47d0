/*
 * Runs a request through the client and queues the answer, so the handler never runs inside Get,
 * even when the address is empty.
 */
#include "platform/services/web.h"

void Web::Get(WebRequest request, std::function<void(const WebResponse&)> done) {
    auto deliver = [queue = queue, done = std::move(done)](WebResponse response) {
        queue->Post([done, response = std::move(response)] { done(response); });
    };
    if (!client || request.address.empty()) {
        deliver({.networkError = true, .error = "no address"});
        return;
    }
    client->Get(std::move(request), std::move(deliver));
}
