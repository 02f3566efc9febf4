// A utility process that serves "pelva.mojom.ProfileImport" the way a broken
// or compromised one would, for the tests of the browser's side. Started as
// the real utility is, plus "--misbehave=" one of:
//   bad-frame    writes bytes that are no frame as soon as it starts;
//   bad-message  answers StartImport with a malformed observer message;
//   crash        aborts on StartImport;
//   hang         reports the import started, then never goes on.
// Only "bad-frame" outlives a hang-up: the browser has to kill it.

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "base/at_exit.h"
#include "base/command_line.h"
#include "base/functional/callback_helpers.h"
#include "base/run_loop.h"
#include "base/strings/string_number_conversions.h"
#include "base/task/single_thread_task_executor.h"
#include "common/importer/pelva_profile_import.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/platform/socket_channel.h"

namespace {

class MisbehavingProfileImport : public pelva::mojom::ProfileImport {
 public:
  explicit MisbehavingProfileImport(std::string mode)
      : mode_(std::move(mode)) {}

  void StartImport(
      const importer::SourceProfile& source_profile,
      uint16_t items,
      const base::flat_map<uint32_t, std::string>& localized_strings,
      mojo::PendingRemote<chrome::mojom::ProfileImportObserver> observer,
      mojo::PendingRemote<pelva::mojom::ProfileImportObserver> pelva_observer)
      override {
    if (mode_ == "crash") {
      abort();
    }
    if (mode_ == "bad-message") {
      observer_end_ = observer.PassEndpoint();
      observer_end_.Send(mojo::Message(
          chrome::mojom::ProfileImportObserver::kOnImportFinishedOrdinal,
          {0xFF, 0xFF, 0xFF, 0xFF}));
      return;
    }
    observer_.Bind(std::move(observer));
    observer_->OnImportStart();
  }
  void StopImport() override {}
  void AcknowledgeItemEnded(importer::ImportItem item) override {}

 private:
  const std::string mode_;
  mojo::internal::PipeEndpoint observer_end_;
  mojo::Remote<chrome::mojom::ProfileImportObserver> observer_;
};

}  // namespace

int main(int argc, char** argv) {
  base::AtExitManager exit_manager;
  base::CommandLine::Init(argc, argv);
  const base::CommandLine& command_line =
      *base::CommandLine::ForCurrentProcess();
  int fd = -1;
  if (!base::StringToInt(
          command_line.GetSwitchValueASCII(mojo::kChannelHandleSwitch), &fd)) {
    return 2;
  }
  const std::string mode = command_line.GetSwitchValueASCII("misbehave");
  if (mode == "bad-frame") {
    const std::vector<uint8_t> junk(64, 0xFF);
    if (write(fd, junk.data(), junk.size()) < 0) {
      return 2;
    }
    // Whatever the browser makes of it, this process does not end by
    // itself.
    for (;;) {
      pause();
    }
  }

  base::SingleThreadTaskExecutor main_task_executor;
  base::RunLoop run_loop;
  auto [primary, service_end] = mojo::internal::PipeEndpoint::CreatePair();
  std::unique_ptr<mojo::SocketChannel> channel = mojo::SocketChannel::Create(
      fd, /*initiator=*/false, std::move(primary), run_loop.QuitClosure(),
      base::DoNothing());
  MisbehavingProfileImport service(mode);
  mojo::Receiver<pelva::mojom::ProfileImport> receiver(
      &service,
      mojo::PendingReceiver<pelva::mojom::ProfileImport>(
          std::move(service_end)));
  run_loop.Run();
  return 0;
}
