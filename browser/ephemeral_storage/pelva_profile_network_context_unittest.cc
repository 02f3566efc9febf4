// A profile's network context as its storage partition makes it, with the
// system's HSTS state partitioned by top-level site.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/ephemeral_storage/network/pelva_transport_security_state.h"
#include "content/public/browser/storage_partition.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/isolation_info.h"
#include "net/cookies/site_for_cookies.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/test/loopback_server.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

// Stands in both the HSTS entry and the requested URL; the two must match for the upgrade to
// happen.
constexpr char kHost[] = "x.example";

url::Origin O(const std::string& url) {
  return url::Origin::Create(GURL(url));
}

net::IsolationInfo FrameUnder(const std::string& top) {
  return net::IsolationInfo::Create(
      net::IsolationInfo::RequestType::kSubFrame, O(top),
      O(std::string("https://") + kHost + "/"),
      net::SiteForCookies::FromOrigin(O(top)));
}

// How the loader's first answer began: a redirect's status and reason, or
// a response's status.
class FirstAnswerClient : public network::mojom::URLLoaderClient {
 public:
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle,
                         std::optional<std::vector<uint8_t>>) override {
    Answer("response " + std::to_string(head->headers->response_code()));
  }
  void OnReceiveRedirect(const net::RedirectInfo& info,
                         network::mojom::URLResponseHeadPtr head) override {
    // The reason header tells an internal HSTS redirect from one sent by a server, which would
    // lack it and leave the text ending in a space.
    Answer("redirect " + info.new_url.spec() + " " +
           head->headers->GetNormalizedHeader("Non-Authoritative-Reason")
               .value_or(""));
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure ack) override {
    std::move(ack).Run();
  }
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override {
    Answer("complete " + std::to_string(status.error_code));
  }

  std::string answer;
  base::RunLoop run_loop;

 private:
  // Keeps the first event only. A later OnComplete can't overwrite a response already recorded,
  // and "complete" with an error code appears only when the load ended before any response or
  // redirect.
  void Answer(std::string text) {
    if (answer.empty()) {
      answer = std::move(text);
      run_loop.Quit();
    }
  }
};

TEST(PelvaProfileNetworkContextTest, HstsPinsStayUnderTheirTopLevelSite) {
  // Declared first so that it is destroyed last, after the profile and server that depend on its
  // task runners.
  base::test::TaskEnvironment task_environment;
  network::test::LoopbackServer server;
  server.http().Get("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("plain", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  TestingProfile profile;
  content::StoragePartition* partition = profile.GetDefaultStoragePartition();
  base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
  // The switch is process-wide, so the whole command line is copied here and put back once the
  // context exists, which keeps the rule from reaching other tests.
  const base::CommandLine saved = *command_line;
  // Sends every host name to the loopback server's port, so x.example needs no real DNS entry.
  // This has to precede the GetNetworkContext call below, which makes the context.
  command_line->AppendSwitchASCII(
      network::kHostResolverRulesSwitch,
      "MAP * 127.0.0.1:" + std::to_string(server.port()));
  network::NetworkContext* context = partition->GetNetworkContext();
  *command_line = saved;
  // A second call returns the same context, so the HSTS entry added next is seen by the loads that
  // follow.
  EXPECT_EQ(context, partition->GetNetworkContext());
  ASSERT_TRUE(dynamic_cast<net::PelvaTransportSecurityState*>(
      context->transport_security_state()));
  ASSERT_TRUE(context->transport_security_state()->AddHSTSHeader(
      FrameUnder("https://a.com/"), kHost, "max-age=600"));

  mojo::Remote<network::mojom::URLLoaderFactory> factory;
  context->CreateURLLoaderFactory(factory.BindNewPipeAndPassReceiver());
  // The entry was added under a.com alone. There the plain http URL is redirected to https, while
  // under b.com the same URL reaches the server and gets its 200.
  struct Case {
    const char* top;
    std::string answer;
  } const kCases[] = {
      {"https://a.com/", "redirect https://x.example/ HSTS"},
      {"https://b.com/", "response 200"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.top);
    network::ResourceRequest request;
    request.url = GURL(std::string("http://") + kHost + "/");
    // The isolation info travels in trusted_params, which is empty until emplaced; it carries the
    // top-level site that selects the HSTS partition.
    request.trusted_params.emplace();
    request.trusted_params->isolation_info = FrameUnder(c.top);
    // Made anew for each case because a RunLoop can run only once. It is declared before the
    // receiver, so the receiver is unbound before the client it points to goes away.
    FirstAnswerClient client;
    mojo::Receiver<network::mojom::URLLoaderClient> receiver(&client);
    mojo::Remote<network::mojom::URLLoader> loader;
    factory->CreateLoaderAndStart(loader.BindNewPipeAndPassReceiver(), 1, 0,
                                  request, receiver.BindNewPipeAndPassRemote(),
                                  net::MutableNetworkTrafficAnnotationTag());
    // Returns at the first answer. The redirect is never followed, so the https URL needs no TLS
    // server.
    client.run_loop.Run();
    EXPECT_EQ(client.answer, c.answer);
  }
  // Closes the factory pipe and lets the resulting tasks run while the profile and its context are
  // still alive.
  factory.reset();
  task_environment.RunUntilIdle();
}

}  // namespace
