#include "chrome/browser/net/system_request_handler.h"

#include <utility>

#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace {

class SystemURLLoaderFactory : public network::SharedURLLoaderFactory {
 public:
  SystemURLLoaderFactory() = default;

  FetchResult FetchBlocking(const Fetch& fetch) override {
    Fetch rewritten = fetch;
    rewritten.request =
        SystemRequestHandler::GetInstance()->OnBeforeSystemRequest(
            fetch.request);
    return network::SharedURLLoaderFactory::FetchBlocking(rewritten);
  }

 private:
  ~SystemURLLoaderFactory() override = default;
};

}  // namespace

// static
SystemRequestHandler* SystemRequestHandler::GetInstance() {
  static base::NoDestructor<SystemRequestHandler> instance;
  return instance.get();
}

// static
scoped_refptr<network::SharedURLLoaderFactory>
SystemRequestHandler::CreateSystemURLLoaderFactory() {
  return base::MakeRefCounted<SystemURLLoaderFactory>();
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
