#include "browser/ui/commands/accelerator_service_factory.h"

namespace commands {

// static
AcceleratorServiceFactory* AcceleratorServiceFactory::GetInstance() {
  static base::NoDestructor<AcceleratorServiceFactory> instance;
  return instance.get();
}

AcceleratorServiceFactory::AcceleratorServiceFactory()
    : PelvaPendingServiceFactory("AcceleratorServiceFactory") {}

AcceleratorServiceFactory::~AcceleratorServiceFactory() = default;

}  // namespace commands
