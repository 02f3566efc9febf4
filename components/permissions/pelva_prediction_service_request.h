// The system's permission-prediction request: it never contacts the
// prediction server and answers, in a posted task, that the lookup failed,
// so that the prompt's selector goes on as after a failed lookup.
//
//   permissions::PredictionServiceRequest::SetFactory(
//       &PelvaPredictionServiceRequest::Create);
//
// Threading: the UI thread.

#ifndef COMPONENTS_PERMISSIONS_PELVA_PREDICTION_SERVICE_REQUEST_H_
#define COMPONENTS_PERMISSIONS_PELVA_PREDICTION_SERVICE_REQUEST_H_

#include <memory>

#include "base/memory/weak_ptr.h"
#include "components/permissions/prediction_service/prediction_service_request.h"

namespace permissions {

class PelvaPredictionServiceRequest : public PredictionServiceRequest {
 public:
  // The factory and the message are ignored.
  static std::unique_ptr<PredictionServiceRequest> Create(
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
      const GeneratePredictionsRequest& request,
      LookupResponseCallback callback);

  explicit PelvaPredictionServiceRequest(LookupResponseCallback callback);
  ~PelvaPredictionServiceRequest() override;

 private:
  void Answer();

  LookupResponseCallback callback_;
  base::WeakPtrFactory<PelvaPredictionServiceRequest> weak_factory_{this};
};

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_PELVA_PREDICTION_SERVICE_REQUEST_H_
