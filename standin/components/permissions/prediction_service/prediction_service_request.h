// One lookup of the permission-prediction service: the prompt's UI selector
// starts it (after logging "[CPSS] Starting prediction service request") and
// goes on when the answer comes.
//
//   std::unique_ptr<PredictionServiceRequest> request =
//       PredictionServiceRequest::Create(factory, message,
//                                        base::BindOnce(&OnAnswer));
//
// The embedder supplies the request through a process-wide factory; the
// stand-in carries no prediction server of its own, so without one no
// request is made and Create() answers null.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PREDICTION_SERVICE_PREDICTION_SERVICE_REQUEST_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PREDICTION_SERVICE_PREDICTION_SERVICE_REQUEST_H_

#include <memory>
#include <optional>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace permissions {

// The wire messages' contents are not read here.
struct GeneratePredictionsRequest {};
struct GeneratePredictionsResponse {};

using LookupResponseCallback = base::OnceCallback<void(
    bool lookup_successful,
    bool response_from_cache,
    const std::optional<GeneratePredictionsResponse>& response)>;

class PredictionServiceRequest {
 public:
  using Factory = std::unique_ptr<PredictionServiceRequest> (*)(
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
      const GeneratePredictionsRequest& request,
      LookupResponseCallback callback);
  // Null: none. Set at start-up.
  static void SetFactory(Factory factory);
  static std::unique_ptr<PredictionServiceRequest> Create(
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
      const GeneratePredictionsRequest& request,
      LookupResponseCallback callback);

  PredictionServiceRequest(const PredictionServiceRequest&) = delete;
  PredictionServiceRequest& operator=(const PredictionServiceRequest&) =
      delete;
  virtual ~PredictionServiceRequest() = default;

 protected:
  PredictionServiceRequest() = default;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PREDICTION_SERVICE_PREDICTION_SERVICE_REQUEST_H_
