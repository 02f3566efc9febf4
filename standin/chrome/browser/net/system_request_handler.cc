/*
 * Routes the browser's own requests through one replaceable callback held by a process-wide
 * singleton. The factory made here has two paths: a blocking fetch is rewritten and given its host
 * mapping in place, while a loader factory is bound through the supplied callback. The rewriting
 * callback is looked up at each request, so registering a new one also affects factories already
 * made.
 */
#include "chrome/browser/net/system_request_handler.h"

#include <optional>
#include <string>
#include <utility>

#include "services/network/host_resolver_rules.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {

class SystemURLLoaderFactory : public network::SharedURLLoaderFactory {
 public:
  // The rules are read from the command line once, here, so a later change to the switch does not
  // reach this factory.
  explicit SystemURLLoaderFactory(
      SystemRequestHandler::BindLoaderFactoryCallback bind_loader_factory)
      : rules_(network::HostResolverRules::FromCommandLine()),
        bind_loader_factory_(std::move(bind_loader_factory)) {}

  FetchResult FetchBlocking(const Fetch& fetch) override {
    Fetch rewritten = fetch;
    // The rewrite comes before the rule lookup, so the new host is the one mapped: a request for
    // cdn.example rewritten to proxy.example is matched as proxy.example.
    rewritten.request =
        SystemRequestHandler::GetInstance()->OnBeforeSystemRequest(
            fetch.request);
    // The browser's own connections follow "--host-resolver-rules" as the
    // profiles' do.
    if (std::optional<std::string> entry =
            rules_.ConnectToFor(rewritten.request.url)) {
      // Appended, so entries the caller already gave are kept. The URL is left alone, and the
      // request still goes out under its own host name.
      rewritten.connect_to.push_back(*entry);
    }
    // The qualified call runs the base class's fetch; an unqualified one would come back into this
    // override.
    return network::SharedURLLoaderFactory::FetchBlocking(rewritten);
  }

  bool BindURLLoaderFactory(
      mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver)
      override {
    // False means there is no loader factory to bind here; the receiver, taken by value, is then
    // destroyed unbound.
    if (!bind_loader_factory_) {
      return false;
    }
    bind_loader_factory_.Run(std::move(receiver));
    return true;
  }

 private:
  ~SystemURLLoaderFactory() override = default;

  const network::HostResolverRules rules_;
  const SystemRequestHandler::BindLoaderFactoryCallback bind_loader_factory_;
};

}  // namespace

// static
SystemRequestHandler* SystemRequestHandler::GetInstance() {
  // Built on the first call and never destroyed, so it can still be reached while the process
  // exits.
  static base::NoDestructor<SystemRequestHandler> instance;
  return instance.get();
}

// static
scoped_refptr<network::SharedURLLoaderFactory>
SystemRequestHandler::CreateSystemURLLoaderFactory() {
  return CreateSystemURLLoaderFactory({});
}

// static
scoped_refptr<network::SharedURLLoaderFactory>
SystemRequestHandler::CreateSystemURLLoaderFactory(
    BindLoaderFactoryCallback bind_loader_factory) {
  return base::MakeRefCounted<SystemURLLoaderFactory>(
      std::move(bind_loader_factory));
}

SystemRequestHandler::SystemRequestHandler() = default;

SystemRequestHandler::~SystemRequestHandler() = default;

void SystemRequestHandler::RegisterOnBeforeSystemRequestCallback(
    OnBeforeSystemRequestCallback callback) {
  callback_ = std::move(callback);
}

network::ResourceRequest SystemRequestHandler::OnBeforeSystemRequest(
    const network::ResourceRequest& request) const {
  return callback_ ? callback_.Run(request) : request;
}
