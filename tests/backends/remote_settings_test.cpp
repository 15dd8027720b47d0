/*
 * Checks how remote settings are fetched over HTTP, HTTPS and file addresses, and what is used
 * when that fails. A small server on its own thread gives one kind of answer for each path, and
 * the fixture's Fetch turns the callback into a value that a test can wait for. A good answer is
 * written to a cache file; a bad one must yield that copy, or the defaults when there is none. One
 * test runs the same fetch inside a whole engine, and another sets up a TLS server with a
 * self-signed certificate.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <condition_variable>
#include <fstream>
#include <future>
#include <thread>

#include <unistd.h>

#include "app/backends.h"
#include "backends/curl/curl_web.h"
#include "backends/json/json_remote_settings.h"

namespace fs = std::filesystem;

namespace {

const std::string good = R"({"adson": true, "vehicleads": false, "someKey": "hello", "extra": [1, 2]})";

/// A settings server on loopback that answers well or badly, depending on the path.
class SettingsServer {
public:
    SettingsServer() {
        server.Get("/good", [](const auto&, auto& response) { response.set_content(good, "application/json"); });
        server.Get("/other", [](const auto&, auto& response) {
            response.set_content(R"({"adson": false, "someKey": "later"})", "application/json");
        });
        server.Get("/malformed",
                   [](const auto&, auto& response) { response.set_content("{\"adson\": tru", "text/plain"); });
        server.Get("/list", [](const auto&, auto& response) { response.set_content("[true]", "application/json"); });
        server.Get("/wrong", [](const auto&, auto& response) {
            response.set_content(R"({"adson": "yes", "vehicleads": true})", "application/json");
        });
        // The text alone is 70 * 1024 = 71680 bytes, past the limit of 65536 named in the expected
        // problem, though the JSON is well formed.
        server.Get("/huge", [](const auto&, auto& response) {
            response.set_content(R"({"someKey": ")" + std::string(70 * 1024, 'x') + "\"}", "application/json");
        });
        // The body is the good one, so only the status can be the reason for refusing it.
        server.Get("/error", [](const auto&, auto& response) {
            response.status = 500;
            response.set_content(good, "application/json");
        });
        // Holds the answer back for up to 10 s, far longer than the 0.4 s the client is given.
        // Waiting on a condition lets the destructor end it early; otherwise joining the server
        // thread could take the full time.
        server.Get("/slow", [this](const auto&, auto& response) {
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(10), [this] { return done; });
            response.set_content(good, "application/json");
        });
        // Binding comes before the thread starts, so the port is known by the time Address is
        // called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server is listening is lost, and it would then listen for ever.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~SettingsServer() {
        {
            // Set under the lock, so a handler that has just found `done` false cannot miss the
            // notification before it begins to wait.
            const std::lock_guard lock(mutex);
            done = true;
        }
        released.notify_all();
        server.stop();
        // Joined before the members go, as the thread uses the server, and destroying a joinable
        // std::thread ends the program.
        thread.join();
    }

    std::string Address(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
};

// The types matter: /wrong sends "adson" as a text where a boolean is expected here.
const SettingsRequest request{
    .expected = {{"adson", SettingType::Bool}, {"vehicleads", SettingType::Bool}, {"someKey", SettingType::Text}}};

class RemoteSettingsTest : public testing::Test {
protected:
    ~RemoteSettingsTest() override { fs::remove_all(folder); }

    // Makes a new source for each call, so a cached answer has to come from the file and not from
    // the memory of an earlier fetch. The callback refers to the local promise, which takes one
    // value only; the wait of 20 s is longer than any timeout used here.
    SettingsAnswer Fetch(const std::string& address, float timeout = 5, bool online = true) {
        const auto source = MakeJsonRemoteSettings({address, cache, timeout}, web);
        std::promise<SettingsAnswer> answer;
        SettingsRequest asked = request;
        asked.online = online;
        source->Fetch(asked, [&](SettingsAnswer given) { answer.set_value(std::move(given)); });
        auto future = answer.get_future();
        EXPECT_EQ(future.wait_for(std::chrono::seconds(20)), std::future_status::ready);
        return future.get();
    }

    // A missing file reads as an empty string.
    std::string Kept() const {
        std::ifstream file(cache);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    SettingsServer server;
    std::shared_ptr<WebClient> web = MakeCurlWeb();
    // The process id keeps runs at the same time apart. The fixture does not create the folder, so
    // a source that keeps an answer has to do so.
    const fs::path folder = fs::temp_directory_path() / fmt::format("plombix-remote-{}", getpid());
    const fs::path cache = folder / "remote_settings.json";
};

TEST_F(RemoteSettingsTest, AGoodAnswerIsUsedAndKept) {
    const SettingsAnswer answer = Fetch(server.Address("/good"));
    EXPECT_EQ(answer.origin, SettingsOrigin::Remote);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.problem, "");
    EXPECT_EQ(std::get<bool>(answer.values.at("adson")), true);
    EXPECT_EQ(std::get<std::string>(answer.values.at("someKey")), "hello");
    EXPECT_FALSE(answer.values.contains("extra"));  // neither a boolean, a number nor a text
    EXPECT_EQ(answer.headers.at("content-type"), "application/json");
    EXPECT_EQ(Kept(), good);

    // A copy is already kept by now, yet the fresh answer must win: "adson" is false here and true
    // in the copy.
    const SettingsAnswer later = Fetch(server.Address("/other"));
    EXPECT_EQ(later.origin, SettingsOrigin::Remote);
    EXPECT_EQ(std::get<bool>(later.values.at("adson")), false);
}

// Puts each bad path through two rounds: first with nothing kept, then after a good answer has
// been stored.
TEST_F(RemoteSettingsTest, ABadAnswerFallsBackToTheKeptCopyAndLeavesItAlone) {
    const struct {
        const char* path;
        float timeout;
        // A part of the message, looked for anywhere in it.
        const char* problem;
    } cases[] = {
        {"/malformed", 5, "not JSON"},
        {"/list", 5, "not a JSON object"},
        {"/wrong", 5, "\"adson\" in the answer is not a boolean"},
        {"/huge", 5, "over 65536 bytes"},
        {"/error", 5, "status 500"},
        {"/slow", 0.4f, "no answer came"},
        {"/missing", 5, "status 404"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.path);
        // Clears the copy left by the case before, which would otherwise turn the expected Default
        // into Cached.
        fs::remove_all(folder);
        const SettingsAnswer first = Fetch(server.Address(bad.path), bad.timeout);
        EXPECT_EQ(first.origin, SettingsOrigin::Default);
        // The answer is refused as a whole: /wrong also carries a valid "vehicleads", and even
        // that is not passed on.
        EXPECT_TRUE(first.values.empty());
        EXPECT_NE(first.problem.find(bad.problem), std::string::npos) << first.problem;
        // A refused answer must not be written to the cache.
        EXPECT_FALSE(fs::exists(cache));

        // Asserted, as the second round means nothing without a kept copy.
        ASSERT_EQ(Fetch(server.Address("/good")).origin, SettingsOrigin::Remote);
        const SettingsAnswer second = Fetch(server.Address(bad.path), bad.timeout);
        EXPECT_EQ(second.origin, SettingsOrigin::Cached);
        EXPECT_EQ(std::get<bool>(second.values.at("adson")), true);
        EXPECT_EQ(Kept(), good);
    }
}

TEST_F(RemoteSettingsTest, OfflineOrWithoutAnAddressNothingIsAsked) {
    ASSERT_EQ(Fetch(server.Address("/good")).origin, SettingsOrigin::Remote);
    // The server is up and would answer at this address, so only the online flag can lead to the
    // cached copy.
    const SettingsAnswer offline = Fetch(server.Address("/good"), 5, false);
    EXPECT_EQ(offline.origin, SettingsOrigin::Cached);
    EXPECT_EQ(offline.problem, "the device is offline");
    fs::remove_all(folder);
    const SettingsAnswer none = Fetch("");
    EXPECT_EQ(none.origin, SettingsOrigin::Default);
    // Having no address is a valid setup and not a failure, so no problem is given.
    EXPECT_EQ(none.problem, "");
}

TEST_F(RemoteSettingsTest, FileAddressesAreReadButRedirectsNeverReachAFile) {
    fs::create_directories(folder);
    const fs::path local = folder / "local.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is fetched.
    std::ofstream(local) << R"({"vehicleads": true})";
    const SettingsAnswer answer = Fetch("file://" + local.string());
    EXPECT_EQ(answer.origin, SettingsOrigin::Remote);
    EXPECT_EQ(std::get<bool>(answer.values.at("vehicleads")), true);

    std::promise<WebResponse> response;
    web->Get({.address = "file://" + local.string()}, [&](WebResponse given) { response.set_value(std::move(given)); });
    EXPECT_TRUE(response.get_future().get().networkError);  // a plain request reads no files
}

TEST_F(RemoteSettingsTest, ABadAnswerReachesTheGameAsOneLineWhileFramesGoOn) {
    Backends backends = MakeBackends({});
    // Replaced before the backends are moved into the engine. Nothing has been cached, so a
    // refused answer leaves only the defaults.
    backends.services.remoteSettings = MakeJsonRemoteSettings({server.Address("/malformed"), cache}, web);
    std::vector<std::string> warnings;
    backends.logSink = [&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    };
    Engine engine(std::move(backends), {{"Only", [](Scene&) {}}}, 1);
    RemoteSettings& remote = engine.GetServices().Remote();
    std::optional<SettingsOrigin> origin;
    // `origin` is a plain variable without a lock, so this relies on the event being raised on the
    // thread that runs the frames.
    remote.fetchCompleted.Add([&](const SettingsAnswer& answer) { origin = answer.origin; });
    remote.Fetch(request);
    int frames = 0;
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames go on until the answer arrives, with 10 s as the limit; the short sleep keeps the
    // loop from spinning.
    for (; !origin && std::chrono::steady_clock::now() < patience; ++frames) {
        engine.RunFrame(1 / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(origin, SettingsOrigin::Default);
    // Asserted, as the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "The remote settings were not used, as the answer is not JSON; the defaults hold");
    EXPECT_FALSE(remote.GetBool("adson", false));
}

/// A key and a certificate that nobody vouches for.
struct SelfSigned {
    // The order counts: the signature covers the fields as they are when X509_sign is called, so
    // everything else is set before it.
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago until a day from now, so the dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the certificate's own subject, which makes it self-signed.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    // X509_set_pubkey takes its own reference to the key, so both objects are freed here. The
    // struct owns them and must not be copied.
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    EVP_PKEY* key;
    X509* certificate;
};

TEST_F(RemoteSettingsTest, AnUnvouchedCertificateIsRefused) {
    const SelfSigned credentials;
    httplib::SSLServer secure(credentials.certificate, credentials.key);
    secure.Get("/good", [](const auto&, auto& response) { response.set_content(good, "application/json"); });
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { secure.listen_after_bind(); });
    const SettingsAnswer answer = Fetch(fmt::format("https://127.0.0.1:{}/good", port));
    secure.stop();
    serving.join();
    EXPECT_EQ(answer.origin, SettingsOrigin::Default);
    // The problem has to mention the certificate, so a refused connection or a timeout does not
    // pass for a refused certificate.
    EXPECT_NE(answer.problem.find("certificate"), std::string::npos) << answer.problem;
}

TEST(RemoteSettingsAddress, OnlyWebAndFileAddressesAreAccepted) {
    for (const auto& [address, accepted] : {std::pair{"https://settings.example/plombix.json", true},
                                            {"http://127.0.0.1/x", true},
                                            {"file:///tmp/x.json", true},
                                            {"", true},
                                            {"ftp://example/x", false},
                                            {"gopher://x", false}}) {
        // No web client is passed, as Initialise is only asked to judge the address. The result is
        // read right after the call, so a failure has to be reported before Initialise returns.
        const auto source = MakeJsonRemoteSettings({.address = address}, nullptr);
        std::optional<std::string> failure;
        source->Initialise([&](std::optional<std::string> given) { failure = std::move(given); });
        EXPECT_EQ(!failure.has_value(), accepted) << address;
    }
}

}  // namespace
