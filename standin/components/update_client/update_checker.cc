/*
 * Runs one update check as a JSON POST and reports its outcome through a posted callback.
 * CheckForUpdates() keeps the callback, builds the request and starts the loader; OnResponse()
 * reads the retry delay, parses the body and picks an error code. Success and failure both leave
 * through Finish(), which uses the callback up, so a checker object serves a single check.
 * Create() hands out this implementation unless a test has installed a factory.
 */
#include "components/update_client/update_checker.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "components/update_client/configurator.h"
#include "components/update_client/update_context.h"
#include "components/update_client/update_query_params.h"
#include "net/base/net_errors.h"
#include "services/network/public/cpp/simple_url_loader.h"

namespace update_client {

namespace {

// Shared by the whole process and kept until it is set again, so a test that installs a factory
// should restore null for the tests after it.
UpdateChecker::Factory g_create_override = nullptr;

class UpdateCheckerImpl : public UpdateChecker {
 public:
  explicit UpdateCheckerImpl(scoped_refptr<Configurator> config)
      : config_(std::move(config)) {}

  void CheckForUpdates(
      scoped_refptr<UpdateContext> context,
      const std::map<std::string, std::string>& additional_attributes,
      UpdateCheckCallback update_check_callback) override {
    callback_ = std::move(update_check_callback);
    const std::vector<GURL>& urls = config_->UpdateUrl();
    scoped_refptr<network::SharedURLLoaderFactory> factory =
        config_->GetURLLoaderFactory();
    // With no usable URL or no loader factory nothing is sent. The caller still hears of it
    // through the posted callback, not during this call.
    if (urls.empty() || !urls.front().is_valid() || !factory) {
      Finish(std::nullopt, static_cast<int>(ProtocolError::URL_FETCHER_FAILED),
             0);
      return;
    }
    const std::vector<std::string>& ids =
        context->components_to_check_for_updates;
    auto request = std::make_unique<network::ResourceRequest>();
    request->method = "POST";
    request->url = urls.front();
    for (const auto& [name, value] : GetRequestHeadersBuilder()(
             config_->GetProdId(), config_->GetBrowserVersion(), ids,
             context->is_foreground)) {
      request->headers.SetHeader(name, value);
    }
    loader_ = network::SimpleURLLoader::Create(std::move(request));
    // The body is complete before this method returns, so the pending request needs neither the
    // context nor the attributes.
    loader_->AttachStringForUpload(
        BuildUpdateCheckRequest(*context, ids, additional_attributes),
        "application/json");
    // The weak pointer turns a late response into a no-op if the checker is gone by then. The size
    // limit is the one the parser applies.
    loader_->DownloadToString(
        factory.get(),
        base::BindOnce(&UpdateCheckerImpl::OnResponse,
                       weak_factory_.GetWeakPtr()),
        kMaxUpdateCheckResponseBytes);
  }

 private:
  void OnResponse(std::optional<std::string> body) {
    int retry_after = 0;
    // Read before the body is looked at, so a failed request can still pass on the server's delay.
    // There may be no response head at all, for instance when no connection was made; the delay
    // then stays 0.
    if (const network::mojom::URLResponseHead* head = loader_->ResponseInfo();
        head && head->headers) {
      if (std::optional<std::string> value =
              head->headers->GetNormalizedHeader("retry-after")) {
        retry_after = ParseRetryAfterSeconds(*value);
      }
    }
    if (!body) {
      // ERR_INVALID_ARGUMENT is reported as a bad request header, other network errors as a failed
      // fetch.
      const int error = loader_->NetError() == net::ERR_INVALID_ARGUMENT
                            ? static_cast<int>(ProtocolError::INVALID_REQUEST_HEADER)
                            : static_cast<int>(ProtocolError::URL_FETCHER_FAILED);
      Finish(std::nullopt, error, retry_after);
      return;
    }
    base::expected<ProtocolParser::Results, std::string> results =
        ParseUpdateCheckResponse(*body);
    if (!results.has_value()) {
      LOG(ERROR) << "Update check response refused: " << results.error();
      Finish(std::nullopt, static_cast<int>(ProtocolError::PARSE_FAILED),
             retry_after);
      return;
    }
    Finish(std::move(*results), 0, retry_after);
  }

  // Posted, never run from here: the caller may destroy this checker in
  // its callback.
  void Finish(std::optional<ProtocolParser::Results> results,
              int error,
              int retry_after) {
    // The task owns the callback and the results and holds no pointer to this checker, so it still
    // runs if the checker is destroyed first. The category follows from `error`: 0 gives kNone,
    // other values kUpdateCheck.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE,
        base::BindOnce(
            std::move(callback_), std::move(results),
            error ? ErrorCategory::kUpdateCheck : ErrorCategory::kNone, error,
            retry_after));
  }

  const scoped_refptr<Configurator> config_;
  UpdateCheckCallback callback_;
  std::unique_ptr<network::SimpleURLLoader> loader_;
  // Declared last so that it is destroyed first: weak pointers are invalid before the loader and
  // the callback go away.
  base::WeakPtrFactory<UpdateCheckerImpl> weak_factory_{this};
};

}  // namespace

// static
std::unique_ptr<UpdateChecker> UpdateChecker::Create(
    scoped_refptr<Configurator> config) {
  if (g_create_override) {
    return g_create_override(std::move(config));
  }
  return std::make_unique<UpdateCheckerImpl>(std::move(config));
}

// static
void UpdateChecker::SetCreateOverrideForTesting(Factory factory) {
  g_create_override = factory;
}

}  // namespace update_client
