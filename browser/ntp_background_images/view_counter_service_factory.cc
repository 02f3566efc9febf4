#include "browser/ntp_background_images/view_counter_service_factory.h"

namespace ntp_background_images {

// static
ViewCounterServiceFactory* ViewCounterServiceFactory::GetInstance() {
  static base::NoDestructor<ViewCounterServiceFactory> instance;
  return instance.get();
}

ViewCounterServiceFactory::ViewCounterServiceFactory()
    : PelvaPendingServiceFactory("ViewCounterService") {}

ViewCounterServiceFactory::~ViewCounterServiceFactory() = default;

}  // namespace ntp_background_images
