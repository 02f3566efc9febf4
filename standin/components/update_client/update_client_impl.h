// The update client's one implementation; see update_client.h. The checker
// factory decides how a run's check is carried out.
//
//   auto client = base::MakeRefCounted<UpdateClientImpl>(
//       config, base::MakeRefCounted<PingManager>(config),
//       &UpdateChecker::Create);
//
// Threading: the sequence it was created on.

#ifndef STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_IMPL_H_
#define STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_IMPL_H_

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"
#include "components/update_client/ping_manager.h"
#include "components/update_client/update_checker.h"
#include "components/update_client/update_client.h"

namespace network {
class SimpleURLLoader;
}

namespace update_client {

struct UpdateContext;

class UpdateClientImpl : public UpdateClient {
 public:
  UpdateClientImpl(scoped_refptr<Configurator> config,
                   scoped_refptr<PingManager> ping_manager,
                   UpdateChecker::Factory update_checker_factory);

  // UpdateClient:
  void AddObserver(Observer* observer) override;
  void RemoveObserver(Observer* observer) override;
  void Update(const std::vector<std::string>& ids,
              CrxDataCallback crx_data_callback,
              CrxStateChangeCallback crx_state_change_callback,
              bool is_foreground,
              Callback callback) override;
  bool IsUpdating(const std::string& id) const override;
  bool GetCrxUpdateState(const std::string& id,
                         CrxUpdateItem* item) const override;

  PingManager* ping_manager() const { return ping_manager_.get(); }

 private:
  struct Task;
  // One offered update of the run, waiting for its download.
  struct Pending {
    std::string id;
    GURL url;
    std::string hash_sha256;
    int64_t size = 0;
    base::Version version;
  };

  ~UpdateClientImpl() override;

  void MaybeStartNext();
  void RunTask();
  void OnCheckDone(std::optional<ProtocolParser::Results> results,
                   ErrorCategory category,
                   int error,
                   int retry_after_sec);
  void ProcessCheckResult(std::optional<ProtocolParser::Results> results,
                          ErrorCategory category,
                          int error,
                          int retry_after_sec);
  void DownloadNext();
  void OnDownloaded(Pending pending, std::optional<std::string> body);
  void OnUnpacked(Pending pending,
                  UnpackerError error,
                  const base::FilePath& unpack_dir);
  void OnInstalled(Pending pending, const CrxInstaller::Result& result);
  // Logs one line, tells the state callback and the observers.
  void FailComponent(const std::string& id, ErrorCategory category, int code);
  void Notify(Events event, const std::string& id);
  // Records the state of `id`, then tells the observers.
  void SetState(const std::string& id,
                Events event,
                ErrorCategory category = ErrorCategory::kNone,
                int code = 0,
                const base::Version& next_version = base::Version());
  void FinishTask(Error error);

  const scoped_refptr<Configurator> config_;
  const scoped_refptr<PingManager> ping_manager_;
  const UpdateChecker::Factory update_checker_factory_;
  const scoped_refptr<base::SequencedTaskRunner> blocking_runner_;
  base::ObserverList<Observer> observers_;
  std::deque<std::unique_ptr<Task>> tasks_;
  // The run in progress; its checker and download.
  std::unique_ptr<Task> current_;
  scoped_refptr<UpdateContext> context_;
  std::unique_ptr<UpdateChecker> checker_;
  std::unique_ptr<network::SimpleURLLoader> loader_;
  std::deque<Pending> pending_;
  bool component_failed_ = false;
  std::map<std::string, CrxUpdateItem> states_;
  // Background runs fail until then, as the server asked.
  base::TimeTicks retry_after_until_;
  base::WeakPtrFactory<UpdateClientImpl> weak_factory_{this};
};

// The platform's client: the plain per-request checker, a ping manager.
scoped_refptr<UpdateClient> MakeDefaultUpdateClient(
    scoped_refptr<Configurator> config);

// What a failure's category and code mean, for log lines.
std::string DescribeUpdateError(ErrorCategory category, int code);

}  // namespace update_client

#endif  // STANDIN_COMPONENTS_UPDATE_CLIENT_UPDATE_CLIENT_IMPL_H_
