/*
 * Checks that a content store gives the same answers from a local folder and from a web server,
 * and that it tells a failed request from an unreachable store. The fixture publishes one file in
 * a scratch folder; each test points a store at a folder or server with `Use` and fetches through
 * `Await`. Real servers cover the normal path, scripted ones the broken replies.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "services/curl_store.h"
#include "services/url.h"
#include "support/test_servers.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using support::ScriptedServer;
using Status = Transfer::Status;

// The space in the path means that it must be escaped to form a valid URL.
constexpr auto kPath = "Toy Shop/game";

class ContentStoreTest : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the folder, content and date can
  // already be used here.
  ContentStoreTest() {
    const std::filesystem::path file = folder.path + "/" + kPath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
    std::filesystem::last_write_time(file, std::chrono::file_clock::from_sys(published));
  }

  void Use(std::string url, std::chrono::milliseconds patience = 30s) {
    store = MakeCurlStore({.url = std::move(url), .patience = patience});
  }

  // Finishing the transfer must not yet show in the request: the result may appear only in
  // `Update`, so that callers never see it change within a frame. The returned copy outlives the
  // request.
  Transfer Await(const Request& request) {
    store->WaitUntilIdle();
    EXPECT_FALSE(request->Done()) << "an answer arrived in the middle of a frame";
    store->Update();
    return *request;
  }

  Transfer Download(std::string_view path, std::size_t maxBytes = 1'000'000) {
    return Await(store->Download(store->UrlOf(path), maxBytes));
  }

  const std::string content = std::string(300'000, 'k');
  // A whole number of seconds, because HTTP dates carry nothing finer and the comparison is exact.
  const std::chrono::sys_seconds published{1'700'000'000s};
  support::ScratchFolder folder;
  std::unique_ptr<ContentStore> store;
};

TEST_F(ContentStoreTest, AFolderAndAWebServerAnswerAlike) {
  const support::Nginx nginx(folder.path);
  for (const std::string& url : {FileUrl(folder.path), nginx.Url()}) {
    SCOPED_TRACE(url);
    Use(url);
    EXPECT_EQ(store->CheckDependencies(), std::nullopt);

    const Transfer description = Await(store->Describe(kPath));
    EXPECT_EQ(description.status, Status::Succeeded) << description.error;
    EXPECT_EQ(description.size, content.size());
    EXPECT_EQ(description.updated, published);

    const Transfer download = Download(kPath);
    EXPECT_EQ(download.progress, 1);
    EXPECT_TRUE(download.body == content);

    EXPECT_EQ(Await(store->Describe("Nowhere/game")).status, Status::Failed);
    // A limit one byte below the file's size is enough to fail the download. Neither this failure
    // nor the missing file makes the store count as unreachable.
    EXPECT_EQ(Download(kPath, content.size() - 1).status, Status::Failed);
    EXPECT_TRUE(store->IsReachable());
  }
}

TEST_F(ContentStoreTest, AStoreThatNeverAnswersMeansOffline) {
  const ScriptedServer silent([](auto) { return ScriptedServer::Reply{.thenStall = true}; });
  // A missing folder, an address where nothing listens, and a server that accepts the request but
  // never replies.
  for (const std::string& url :
       {FileUrl(folder.path + "/gone"), support::UrlOfNoServer(), silent.Url()}) {
    Use(url, 200ms);
    EXPECT_EQ(Await(store->Describe(kPath)).status, Status::Unreachable) << url;
    EXPECT_FALSE(store->IsReachable()) << url;
  }
}

TEST_F(ContentStoreTest, ABadAnswerFailsAndNeverCountsAsComplete) {
  // The first two replies send 9 bytes under a header made for 100. The fourth announces no
  // length, so its 2000 bytes can be found too many for the limit of 1000 only while they arrive.
  const struct {
    const char* what;
    ScriptedServer::Reply reply;
  } cases[] = {
      {"cut short", {ScriptedServer::Head(100) + "only this"}},
      {"stalls halfway", {ScriptedServer::Head(100) + "only this", true}},
      {"not HTTP", {"\x01\x02 rubbish"}},
      {"larger than it may be", {"HTTP/1.1 200 OK\r\n\r\n" + std::string(2000, 'x')}},
      {"server error", {"HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\nOops"}},
  };
  for (const auto& c : cases) {
    const ScriptedServer server([&](auto) { return c.reply; });
    Use(server.Url(), 200ms);
    const Transfer download = Download(kPath, 1000);
    EXPECT_THAT(download.status, testing::AnyOf(Status::Failed, Status::Unreachable)) << c.what;
    EXPECT_LT(download.progress, 1) << c.what;
    // The partial data must not be left in the body, where a caller could take it for the file.
    EXPECT_EQ(download.body, "") << c.what;
    EXPECT_NE(download.error, "") << c.what;
  }
}

TEST_F(ContentStoreTest, ARedirectMayNotLeaveTheWeb) {
  // The first redirect stays on the server. The second points at a file that does exist, so only
  // the refusal to follow it there can make the download fail.
  const support::Nginx nginx(folder.path,
                             "location /moved { return 302 /Toy%20Shop/game; }"
                             "location /local { return 302 " +
                                 FileUrl(folder.path + "/" + kPath) + "; }");
  Use(nginx.Url());
  EXPECT_TRUE(Download("moved").body == content);
  EXPECT_EQ(Download("local").status, Status::Failed);
}

TEST_F(ContentStoreTest, ACertificateThatNobodyVouchesForIsRefused) {
  const std::string pem = folder.path + "/self-signed.pem";
  const std::string sign =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 2>/dev/null";
  ASSERT_EQ(std::system((sign + " -keyout " + pem + ".key -out " + pem).c_str()), 0);
  // Borrows the host and port of an address where nothing listens, without the scheme, for the TLS
  // server to listen on.
  const std::string address = support::UrlOfNoServer().substr(std::strlen("http://"));
  const support::Nginx nginx(folder.path, "listen " + address +
                                              " ssl; ssl_protocols TLSv1.3; ssl_certificate " +
                                              pem + "; ssl_certificate_key " + pem + ".key;");
  Use("https://" + address);
  const Transfer download = Download(kPath);
  EXPECT_FALSE(download.Succeeded());
  EXPECT_THAT(download.error, testing::HasSubstr("certificate"));
}

TEST_F(ContentStoreTest, NobodyWaitsForARequestThatWasAbortedOrLetGo) {
  const ScriptedServer silent([](auto) { return ScriptedServer::Reply{.thenStall = true}; });
  // With a day of patience, this test would hang if `WaitUntilIdle` still counted either request.
  Use(silent.Url(), 24h);
  const Request aborted = store->Describe(kPath);
  aborted->Abort();
  // The returned request is dropped at once, which is the letting go that the test is about.
  store->Describe(kPath);

  store->WaitUntilIdle();
  store->Update();
  EXPECT_EQ(aborted->status, Status::Aborted);
  EXPECT_TRUE(store->IsReachable());
}

}  // namespace
}  // namespace services
