/*
 * Drives WebRequest and the shared Web object against a real HTTP server that runs on loopback
 * inside the test process. The server answers on its own threads, while the test thread steps the
 * engine frame by frame until the request reaches the state under test. The two sides share one
 * atomic flag, which holds a half-sent response open until a test or the fixture's destructor sets
 * it. BusyScope serves as the sign that no request is still under way, including requests that no
 * longer exist to be asked.
 */
#include "engine/net/web_request.h"

#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "engine/base/temp_folder.h"
#include "engine/base/workers.h"
#include "engine/engine.h"
#include "engine/net/url.h"
#include "engine/storage/files.h"

namespace lanefall {
namespace {

using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

// Runs a server on loopback for as long as it lives.
class Listening {
 public:
  explicit Listening(httplib::Server& server) : server_(server) {
    // Replaces httplib's default callback, which sets an address or port reuse option on the
    // socket.
    server.set_socket_options([](socket_t) {});
    // Closes a connection after one response, so no server thread lingers on an idle connection
    // when the server is told to stop.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    // The port is bound before the thread starts, so it is known at once. The loop below then
    // waits for the server to run, because a stop() that came before listening had begun would
    // leave the destructor joining a thread that never ends.
    thread_ = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Stopping makes listen_after_bind return; the jthread member then joins as it is destroyed.
  ~Listening() { server_.stop(); }

  int port;

 private:
  httplib::Server& server_;
  std::jthread thread_;
};

class WebRequestTest : public testing::Test {
 protected:
  WebRequestTest() {
    server.Get("/echo", [](const Request& request, Response& response) {
      response.set_header("X-Song", "1001");
      response.set_content(request.get_header_value("X-Word"), "text/plain");
    });
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
    server.Get("/sly",
               [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    server.Get("/gone", [](const Request&, Response& response) {
      response.status = 404;
      response.set_content("an error page", "text/plain");
    });
    // Sends half of what it promised, waits to be released, and hangs up.
    server.Get("/half", [this](const Request&, Response& response) {
      response.set_content_provider(8, "text/plain",
                                    [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write("half", 4);
                                      // Blocks only while the flag is still false, so a request
                                      // that arrives after Release() gets its four bytes and is
                                      // cut off without a wait.
                                      released.wait(false);
                                      return false;
                                    });
    });
    listening.emplace(server);
  }
  // Must come before the members are destroyed: a handler still waiting on the flag would keep the
  // server from stopping.
  ~WebRequestTest() override { Release(); }

  void Release() {
    released = true;
    released.notify_all();
  }
  std::string Url(std::string_view path) {
    return fmt::format("http://127.0.0.1:{}{}", listening->port, path);
  }
  // Steps the engine up to 20000 times with a real millisecond between frames, so a condition that
  // never comes true fails after 20 seconds or more instead of hanging.
  void RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 20000 && !condition(); ++frame) {
      std::this_thread::sleep_for(1ms);
      engine.RunFrame(0.001);
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    ASSERT_TRUE(condition());
  }
  void Complete(WebRequest& request) {
    request.Send();
    RunUntil([&] { return request.IsDone(); });
  }

  // Declared first so that it is destroyed last: the engine goes first, then the listener joins
  // its thread, then the server goes, and handlers can read the flag until then.
  std::atomic<bool> released = false;
  httplib::Server server;
  std::optional<Listening> listening;
  Engine engine;
};

TEST_F(WebRequestTest, CarriesHeadersBothWaysPastARedirectAndAnyProxy) {
  // A request that honoured this variable would go to port 9 instead of the test server.
  setenv("http_proxy", "http://127.0.0.1:9", 1);
  WebRequest request(Url("/moved"));
  request.SetHeader("X-Word", "hello");
  Complete(request);
  // The environment belongs to the whole process, so the variable is removed before the checks,
  // whatever they find.
  unsetenv("http_proxy");
  EXPECT_TRUE(request.Succeeded()) << request.Error();
  EXPECT_EQ(request.Body(), "hello");
  EXPECT_EQ(request.ResponseHeader("x-SONG"), "1001");
  // The redirect's own headers are not kept: Location came with the first response and is absent
  // from the final one.
  EXPECT_EQ(request.ResponseHeader("Location"), "");
}

TEST_F(WebRequestTest, StreamsWithProgressAndTakesAShortBodyForAFailure) {
  WebRequest request(Url("/half"));
  std::string seen;
  request.onHeaders = [&] { seen += fmt::format("{} bytes:", *request.ContentLength()); };
  // Returns true, since the text is never empty by then, and so lets the transfer go on.
  request.onData = [&](std::string_view data) { return !seen.append(data).empty(); };
  request.Send();
  // Four of the eight promised bytes give 4 / 8, which a float holds exactly, so comparing with ==
  // works.
  RunUntil([&] { return request.Progress() == 0.5f; });
  EXPECT_EQ(seen, "8 bytes:half");
  EXPECT_TRUE(BusyScope::Any());

  Release();
  RunUntil([&] { return request.IsDone(); });
  EXPECT_EQ(request.Result(), WebResult::NetworkError);
  EXPECT_FALSE(BusyScope::Any());
}

TEST_F(WebRequestTest, TellsFailuresApartAndHandsOverNoErrorPage) {
  WebRequest gone(Url("/gone"));
  Complete(gone);
  EXPECT_EQ(gone.Result(), WebResult::HttpError);
  EXPECT_EQ(gone.Error(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(gone.Body(), "");

  // In turn: a redirect from http to a file, a body that stalls until the time limit because
  // nothing releases it, a file that does not exist, and text that is no URL.
  for (const std::string& url : {Url("/sly"), Url("/half"), FileUrl("/no/such/file"), std::string("::")}) {
    WebRequest request(url);
    request.timeLimit = 0.2;
    Complete(request);
    EXPECT_EQ(request.Result(), WebResult::NetworkError) << url;
  }
}

TEST_F(WebRequestTest, MayEndInsideItsOwnCallback) {
  auto destroyed = std::make_unique<WebRequest>(Url("/half"));
  // The assignment deletes the request while its own callback runs, and the comparison then yields
  // true. The request therefore ends by being destroyed, not by the callback refusing data.
  destroyed->onData = [&](std::string_view) { return (destroyed = nullptr) == nullptr; };
  WebRequest aborted(Url("/half"));
  aborted.onHeaders = [&] { aborted.Abort(); };
  aborted.onDone = [] { ADD_FAILURE() << "an aborted request says nothing more"; };
  WebRequest refused(Url("/half"));
  refused.onData = [](std::string_view) { return false; };

  for (WebRequest* request : {destroyed.get(), &aborted, &refused}) request->Send();
  // Waits on BusyScope because one of the three requests is gone and cannot be asked whether it is
  // done.
  RunUntil([] { return !BusyScope::Any(); });
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(aborted.Result(), WebResult::Aborted);
  EXPECT_EQ(refused.Result(), WebResult::Aborted);
}

TEST_F(WebRequestTest, AFetchEndsWithItsOwnerAndFilesLoadOffline) {
  const TempFolder temp;
  // The percent sign, spaces, accented letter and # all have to survive the trip through FileUrl
  // and back.
  const auto file = temp.Path() / "50% é #1.txt";
  ReplaceFile(file, "chart");
  std::vector<std::string> answers;
  const auto keep = [&](const WebRequest& done) {
    answers.push_back(done.Succeeded() ? done.Body() : "failed");
  };

  const Object stays;
  {
    // The owner dies at the end of this block with its fetch unfinished, so that fetch must add
    // nothing to the answers: two are expected from three calls.
    const Object leaves;
    Shared<Web>().Fetch(&leaves, Url("/half"), keep);
  }
  Shared<Web>().offline = true;
  Shared<Web>().Fetch(&stays, Url("/echo"), keep);
  Shared<Web>().Fetch(&stays, FileUrl(file), keep);
  // Fetch does not answer from within the call, not even for a refused or local address; answers
  // come with later frames.
  EXPECT_TRUE(answers.empty());
  RunUntil([] { return !BusyScope::Any(); });
  EXPECT_THAT(answers, testing::UnorderedElementsAre("failed", "chart"));
}

TEST_F(WebRequestTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
  // The name belongs to the certificate and is filled in place, so it is not freed here.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same, which makes the certificate self-signed. It is valid from an
  // hour ago to an hour ahead, so its dates are no reason to refuse it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer secure(certificate.get(), key.get());
  // Declared after the server it refers to, so it stops listening before that server is destroyed.
  const Listening impostor(secure);

  WebRequest request(fmt::format("https://127.0.0.1:{}/", impostor.port));
  Complete(request);
  EXPECT_EQ(request.Result(), WebResult::NetworkError);
  EXPECT_THAT(request.Error(), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace lanefall
