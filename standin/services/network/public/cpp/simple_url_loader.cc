#include "services/network/public/cpp/simple_url_loader.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "net/base/net_errors.h"

namespace network {

// static
std::unique_ptr<SimpleURLLoader> SimpleURLLoader::Create(
    std::unique_ptr<ResourceRequest> resource_request) {
  return std::unique_ptr<SimpleURLLoader>(
      new SimpleURLLoader(std::move(resource_request)));
}

SimpleURLLoader::SimpleURLLoader(
    std::unique_ptr<ResourceRequest> resource_request) {
  CHECK(resource_request);
  fetch_.request = std::move(*resource_request);
}

SimpleURLLoader::~SimpleURLLoader() = default;

void SimpleURLLoader::AttachStringForUpload(
    const std::string& upload_data,
    const std::string& upload_content_type) {
  fetch_.request.method = "POST";
  fetch_.upload_body = upload_data;
  fetch_.upload_content_type = upload_content_type;
}

void SimpleURLLoader::DownloadToString(
    SharedURLLoaderFactory* factory,
    BodyAsStringCallback body_as_string_callback,
    size_t max_body_size) {
  CHECK(!started_);
  CHECK(factory);
  started_ = true;
  callback_ = std::move(body_as_string_callback);
  fetch_.max_body_size = max_body_size;
  // A request in flight must not hold the browser's shutdown up.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      {base::MayBlock(), base::TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN},
      base::BindOnce(
          [](scoped_refptr<SharedURLLoaderFactory> factory,
             SharedURLLoaderFactory::Fetch fetch) {
            return factory->FetchBlocking(fetch);
          },
          base::WrapRefCounted(factory), fetch_),
      base::BindOnce(&SimpleURLLoader::OnFetched, weak_factory_.GetWeakPtr()));
}

void SimpleURLLoader::OnFetched(SharedURLLoaderFactory::FetchResult result) {
  net_error_ = result.net_error;
  if (result.headers) {
    response_info_.emplace();
    response_info_->headers = std::move(result.headers);
  }
  std::optional<std::string> body;
  if (net_error_ == net::OK) {
    body = std::move(result.body);
  }
  std::move(callback_).Run(std::move(body));
}

}  // namespace network
