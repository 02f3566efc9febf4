#include "content/public/browser/service_process_host.h"

#include "base/logging.h"
#include "base/no_destructor.h"

namespace content {

namespace {

ServiceProcessHost::Launcher& CurrentLauncher() {
  static base::NoDestructor<ServiceProcessHost::Launcher> launcher;
  return *launcher;
}

}  // namespace

// static
void ServiceProcessHost::LaunchService(const std::string& name,
                                       mojo::internal::PipeEndpoint endpoint,
                                       Options options) {
  launched_for_testing().push_back(name);
  if (CurrentLauncher() && CurrentLauncher().Run(name, std::move(endpoint))) {
    return;
  }
  LOG(ERROR) << "No utility process serves " << name;
  // `endpoint`, if still held, closes here.
}

// static
void ServiceProcessHost::SetLauncher(Launcher launcher) {
  CurrentLauncher() = std::move(launcher);
}

// static
std::vector<std::string>& ServiceProcessHost::launched_for_testing() {
  static base::NoDestructor<std::vector<std::string>> launched;
  return *launched;
}

}  // namespace content
