#include "components/permissions/pelva_prediction_service_request.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"

namespace permissions {

// static
std::unique_ptr<PredictionServiceRequest> PelvaPredictionServiceRequest::Create(
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
    const GeneratePredictionsRequest& request,
    LookupResponseCallback callback) {
  return std::make_unique<PelvaPredictionServiceRequest>(std::move(callback));
}

PelvaPredictionServiceRequest::PelvaPredictionServiceRequest(
    LookupResponseCallback callback)
    : callback_(std::move(callback)) {
  // Answered later, as a real lookup would be: the selector does not expect
  // its callback to run inside its own call.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&PelvaPredictionServiceRequest::Answer,
                                weak_factory_.GetWeakPtr()));
}

PelvaPredictionServiceRequest::~PelvaPredictionServiceRequest() = default;

void PelvaPredictionServiceRequest::Answer() {
  std::move(callback_).Run(/*lookup_successful=*/false,
                           /*response_from_cache=*/false, std::nullopt);
}

}  // namespace permissions
