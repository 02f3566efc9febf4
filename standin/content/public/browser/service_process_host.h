// Launches a service in a utility process of its own and binds the given
// receiver to it there.
//
//   content::ServiceProcessHost::Launch(
//       remote.BindNewPipeAndPassReceiver(),
//       content::ServiceProcessHost::Options().WithDisplayName(name));
//
// Where a launch goes is a launcher that the embedder or a test installs;
// without one, or when it refuses the service, the pipe is closed at once,
// as a utility that fails to start, and the caller hears a disconnect.
// Every launch is recorded by interface name for tests.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_PROCESS_HOST_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_PROCESS_HOST_H_

#include <string>
#include <utility>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/pipe_endpoint.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

namespace content {

class ServiceProcessHost {
 public:
  struct Options {
    Options& WithDisplayName(std::u16string name) {
      display_name = std::move(name);
      return *this;
    }
    Options Pass() { return std::move(*this); }
    std::u16string display_name;
  };

  // Takes the receiving end for the service named `name`; false refuses it.
  using Launcher = base::RepeatingCallback<
      bool(const std::string& name, mojo::internal::PipeEndpoint endpoint)>;

  template <typename Interface>
  static void Launch(mojo::PendingReceiver<Interface> receiver,
                     Options options = Options()) {
    LaunchService(Interface::Name_, receiver.PassEndpoint(),
                  std::move(options));
  }
  static void LaunchService(const std::string& name,
                            mojo::internal::PipeEndpoint endpoint,
                            Options options);

  // A null launcher restores the default (every launch fails).
  static void SetLauncher(Launcher launcher);
  // The interface names launched so far, in order.
  static std::vector<std::string>& launched_for_testing();
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_PROCESS_HOST_H_
