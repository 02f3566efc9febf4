// The factory of each profile's commands (accelerator) service; its service
// name ends in "Factory". Made at start-up only while the feature
// "PelvaCommands" is on.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_FACTORY_H_
#define BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_FACTORY_H_

#include "base/no_destructor.h"
#include "browser/profiles/pelva_pending_service_factory.h"

namespace commands {

class AcceleratorServiceFactory : public PelvaPendingServiceFactory {
 public:
  static AcceleratorServiceFactory* GetInstance();

 private:
  friend class base::NoDestructor<AcceleratorServiceFactory>;
  AcceleratorServiceFactory();
  ~AcceleratorServiceFactory() override;
};

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATOR_SERVICE_FACTORY_H_
