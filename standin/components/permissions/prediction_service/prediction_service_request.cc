/*
 * Keeps one process-wide factory pointer, which SetFactory() replaces and Create() calls to build
 * a request, so it has to be set before the first Create().
 */
#include "components/permissions/prediction_service/prediction_service_request.h"

#include <utility>

#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace permissions {
namespace {

PredictionServiceRequest::Factory g_factory = nullptr;

}  // namespace

// static
void PredictionServiceRequest::SetFactory(Factory factory) {
  g_factory = factory;
}

// static
std::unique_ptr<PredictionServiceRequest> PredictionServiceRequest::Create(
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
    const GeneratePredictionsRequest& request,
    LookupResponseCallback callback) {
  if (!g_factory) {
    // The callback is destroyed without being run, so on null the caller has to go on by itself.
    return nullptr;
  }
  return g_factory(std::move(url_loader_factory), request,
                   std::move(callback));
}

}  // namespace permissions
