// Launches a service in a utility process of its own and binds the given
// receiver to it there.
//
//   content::ServiceProcessHost::Launch(
//       remote.BindNewPipeAndPassReceiver(),
//       content::ServiceProcessHost::Options().WithDisplayName(name));
//
// By default a launch starts a utility process: the browser's own
// executable (when its main says it serves utilities), or the one a test
// names, with "--type=utility", the service's name and one end of a
// socketpair that carries the pipe (SocketChannel).
// The process ends with its last connection and is waited for; one that
// sends a bad message is killed. A launcher that a test installs binds the
// service in this process instead; when it refuses the service, or the
// process cannot start, the pipe is closed at once and the caller hears a
// disconnect. A test binary is no utility: it names an executable or
// installs a launcher, or its launches fail so. Every launch is recorded by
// interface name for tests.
//
// Threading: the UI thread.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_PROCESS_HOST_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_PROCESS_HOST_H_

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "base/files/file_path.h"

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

  // A null launcher restores the default (a utility process).
  static void SetLauncher(Launcher launcher);

  // The executable of utility processes (by default the running one) and
  // switches added to their command lines; an empty path restores the
  // default.
  static void SetUtilityExecutableForTesting(
      const base::FilePath& path,
      std::vector<std::string> extra_switches = {});
  // Runs on the launching sequence for each utility process started, and for
  // each one that ended (its exit code; 128 plus the signal for a killed
  // one) once it was waited for.
  using ProcessCallback = base::RepeatingCallback<void(pid_t pid, int code)>;
  static void SetProcessCallbacksForTesting(ProcessCallback launched,
                                            ProcessCallback exited);
  // The interface names launched so far, in order.
  static std::vector<std::string>& launched_for_testing();
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_SERVICE_PROCESS_HOST_H_
