/*
 * Carries queued update runs from check to install, one at a time. Update() queues a task;
 * MaybeStartNext() makes it current_, and RunTask() collects the registration data and starts the
 * check. ProcessCheckResult() turns the answers into pending_, which DownloadNext() works off one
 * component at a time through download, unpack and install, each step calling back into the next.
 * A failed component sets component_failed_ and the run goes on; FinishTask() ends the run and
 * starts the next one. Unpacking happens on blocking_runner_, and weak pointers drop late replies
 * once the client is gone.
 */
#include "components/update_client/update_client_impl.h"

#include <algorithm>
#include <utility>

#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/task/bind_post_task.h"
#include "base/task/thread_pool.h"
#include "components/component_updater/component_updater_paths.h"
#include "components/update_client/configurator.h"
#include "components/update_client/package_reader.h"
#include "components/update_client/update_context.h"
#include "services/network/public/cpp/simple_url_loader.h"

namespace update_client {

namespace {

UpdateClientFactoryFunction g_factory = nullptr;

// Unpacks into a fresh directory below "<root>/<id>/", so that the installer
// can rename it into place; the directory is gone again on failure.
std::pair<UnpackerError, base::FilePath> UnpackBlocking(
    std::string id,
    std::string bytes,
    std::vector<uint8_t> pk_hash) {
  base::FilePath root;
  if (!base::PathService::Get(component_updater::DIR_COMPONENT_USER, &root)) {
    return {UnpackerError::kUnzipPathError, base::FilePath()};
  }
  const base::FilePath component_dir = root.AppendASCII(id);
  base::FilePath unpack_dir;
  if (!base::CreateDirectory(component_dir) ||
      !base::CreateTemporaryDirInDir(component_dir, ".unpack_", &unpack_dir)) {
    return {UnpackerError::kWriteFailed, base::FilePath()};
  }
  const UnpackerError error = UnpackPackage(bytes, pk_hash, unpack_dir);
  if (error != UnpackerError::kNone) {
    base::DeletePathRecursively(unpack_dir);
    return {error, base::FilePath()};
  }
  return {UnpackerError::kNone, unpack_dir};
}

// The switch has no default, so the compiler can warn about an enumerator without a text. The
// return after it serves numbers that match none, since the value is cast from a plain int.
const char* DescribeUnpackError(UnpackerError error) {
  switch (error) {
    case UnpackerError::kNone:
      return "no error";
    case UnpackerError::kInvalidParams:
      return "invalid parameters";
    case UnpackerError::kInvalidFile:
      return "the package holds no files";
    case UnpackerError::kUnzipPathError:
      return "an archive entry has an unsafe path";
    case UnpackerError::kUnzipFailed:
      return "the archive cannot be read";
    case UnpackerError::kBadHeader:
      return "the package header is malformed";
    case UnpackerError::kBadSignature:
      return "the package signature is invalid";
    case UnpackerError::kKeyMismatch:
      return "the package is signed by another key";
    case UnpackerError::kBadEntry:
      return "an archive entry is neither a file nor a directory";
    case UnpackerError::kTooLarge:
      return "the archive is too large";
    case UnpackerError::kWriteFailed:
      return "writing the files failed";
  }
  return "unknown unpack error";
}

const char* DescribeInstallError(InstallError error) {
  switch (error) {
    case InstallError::NONE:
      return "no error";
    case InstallError::GENERIC_ERROR:
      return "installation failed";
    case InstallError::MISSING_INSTALL_PARAMS:
      return "missing install parameters";
    case InstallError::BAD_MANIFEST:
      return "manifest.json is missing or not an object";
    case InstallError::INVALID_VERSION:
      return "the manifest's version is not a version text";
    case InstallError::VERSION_NOT_UPGRADED:
      return "the version is not newer than the installed one";
    case InstallError::VERIFICATION_FAILED:
      return "the installation did not verify";
    case InstallError::MOVE_FILES_ERROR:
      return "moving the files into place failed";
    case InstallError::CUSTOM_INSTALL_FAILED:
      return "the component's own install step failed";
    case InstallError::NO_INSTALL_DIR:
      return "there is no install directory";
  }
  return "unknown install error";
}

}  // namespace

// `code` means something only together with `category`: 6 is a bad signature under kUnpack but a
// failed verification under kInstall. Service and update-check codes are given as numbers, so
// UPDATE_RESPONSE_NOT_FOUND reads "update check error -10003".
std::string DescribeUpdateError(ErrorCategory category, int code) {
  switch (category) {
    case ErrorCategory::kNone:
      return "no error";
    case ErrorCategory::kDownload:
      switch (static_cast<DownloadError>(code)) {
        case DownloadError::NO_URL:
          return "no download URL";
        case DownloadError::SIZE_MISMATCH:
          return "the download's size differs from the response's";
        case DownloadError::HASH_MISMATCH:
          return "the download's SHA-256 differs from the response's";
        default:
          return "the download failed";
      }
    case ErrorCategory::kUnpack:
      return DescribeUnpackError(static_cast<UnpackerError>(code));
    case ErrorCategory::kInstall:
      return DescribeInstallError(static_cast<InstallError>(code));
    case ErrorCategory::kService:
      return "service error " + std::to_string(code);
    case ErrorCategory::kUpdateCheck:
      return "update check error " + std::to_string(code);
  }
  return "unknown error";
}

// One Update() call, from the queue to the end of its run. The data callback and the final
// callback can each run once; the state callback repeats and may be null.
struct UpdateClientImpl::Task {
  std::vector<std::string> ids;
  CrxDataCallback crx_data_callback;
  CrxStateChangeCallback crx_state_change_callback;
  bool is_foreground = false;
  Callback callback;
};

UpdateClientImpl::UpdateClientImpl(
    scoped_refptr<Configurator> config,
    scoped_refptr<PingManager> ping_manager,
    UpdateChecker::Factory update_checker_factory)
    : config_(std::move(config)),
      ping_manager_(std::move(ping_manager)),
      update_checker_factory_(update_checker_factory),
      blocking_runner_(
          base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()})) {}

// Defined here, where Task and SimpleURLLoader are complete types; the header only
// forward-declares them, and unique_ptr needs the full type to delete.
UpdateClientImpl::~UpdateClientImpl() = default;

void UpdateClientImpl::AddObserver(Observer* observer) {
  observers_.AddObserver(observer);
}

void UpdateClientImpl::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
}

void UpdateClientImpl::Update(const std::vector<std::string>& ids,
                              CrxDataCallback crx_data_callback,
                              CrxStateChangeCallback crx_state_change_callback,
                              bool is_foreground,
                              Callback callback) {
  auto task = std::make_unique<Task>();
  task->ids = ids;
  task->crx_data_callback = std::move(crx_data_callback);
  task->crx_state_change_callback = std::move(crx_state_change_callback);
  task->is_foreground = is_foreground;
  task->callback = std::move(callback);
  tasks_.push_back(std::move(task));
  // Posting keeps callbacks out of the caller's stack. If a run is in progress when the task
  // arrives, MaybeStartNext() does nothing and FinishTask() starts this one later.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&UpdateClientImpl::MaybeStartNext,
                                weak_factory_.GetWeakPtr()));
}

// States outlive their run, since nothing erases states_. `item` must not be null, and it is left
// untouched when false is returned.
bool UpdateClientImpl::GetCrxUpdateState(const std::string& id,
                                         CrxUpdateItem* item) const {
  auto it = states_.find(id);
  if (it == states_.end()) {
    return false;
  }
  *item = it->second;
  return true;
}

bool UpdateClientImpl::IsUpdating(const std::string& id) const {
  auto covers = [&id](const std::unique_ptr<Task>& task) {
    return task && std::find(task->ids.begin(), task->ids.end(), id) !=
                       task->ids.end();
  };
  return covers(current_) || std::any_of(tasks_.begin(), tasks_.end(), covers);
}

void UpdateClientImpl::MaybeStartNext() {
  if (current_ || tasks_.empty()) {
    return;
  }
  current_ = std::move(tasks_.front());
  tasks_.pop_front();
  RunTask();
}

// Has to return right after each FinishTask(): that call may already have started the next run, so
// current_ and context_ may belong to it.
void UpdateClientImpl::RunTask() {
  // A null time means no wait was asked for. If a check at second 100 brought a wait of 60, a
  // background run at 130 gets RETRY_LATER, while one at 160 or a foreground run at 130 goes
  // ahead.
  if (!current_->is_foreground && !retry_after_until_.is_null() &&
      base::TimeTicks::Now() < retry_after_until_) {
    FinishTask(Error::RETRY_LATER);
    return;
  }
  std::vector<std::optional<CrxComponent>> crx_data =
      std::move(current_->crx_data_callback).Run(current_->ids);
  // Answers are matched to ids by position, so three ids with two answers would put the last index
  // out of bounds. The run ends before any state changes.
  if (crx_data.size() != current_->ids.size()) {
    FinishTask(Error::BAD_CRX_DATA_CALLBACK);
    return;
  }
  component_failed_ = false;
  context_ = base::MakeRefCounted<UpdateContext>(
      config_, current_->is_foreground, /*is_install=*/false);
  for (size_t i = 0; i < current_->ids.size(); ++i) {
    const std::string& id = current_->ids[i];
    Component& component = context_->components[id];
    component.id = id;
    component.crx_component = std::move(crx_data[i]);
    // A component without data or an installer fails alone; the others are still checked, and the
    // run ends as COMPONENT_UPDATE_FAILED unless the check itself fails.
    if (!component.crx_component || !component.crx_component->installer) {
      FailComponent(id, ErrorCategory::kService,
                    static_cast<int>(Error::CRX_NOT_FOUND));
      continue;
    }
    component.previous_version = component.crx_component->version;
    component.previous_fp = component.crx_component->fingerprint;
    context_->components_to_check_for_updates.push_back(id);
  }
  if (context_->components_to_check_for_updates.empty()) {
    FinishTask(component_failed_ ? Error::COMPONENT_UPDATE_FAILED
                                 : Error::NONE);
    return;
  }
  // The state callback and observers run inside this loop. An Update() they make only queues a
  // task, so the list and current_ stay as they are.
  for (const std::string& id : context_->components_to_check_for_updates) {
    SetState(id, Events::COMPONENT_CHECKING_FOR_UPDATES);
  }
  checker_ = update_checker_factory_(config_);
  checker_->CheckForUpdates(
      context_, {},
      base::BindOnce(&UpdateClientImpl::OnCheckDone,
                     weak_factory_.GetWeakPtr()));
}

void UpdateClientImpl::OnCheckDone(
    std::optional<ProtocolParser::Results> results,
    ErrorCategory category,
    int error,
    int retry_after_sec) {
  // The checker may still be on the stack: it goes in the next task.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&UpdateClientImpl::ProcessCheckResult,
                     weak_factory_.GetWeakPtr(), std::move(results), category,
                     error, retry_after_sec));
}

void UpdateClientImpl::ProcessCheckResult(
    std::optional<ProtocolParser::Results> results,
    ErrorCategory category,
    int error,
    int retry_after_sec) {
  checker_.reset();
  // Taken before the error test, so a failed check can also impose a wait. Zero or a negative
  // value leaves an earlier deadline in place.
  if (retry_after_sec > 0) {
    retry_after_until_ = base::TimeTicks::Now() + base::Seconds(retry_after_sec);
  }
  if (error != 0 || !results) {
    LOG(ERROR) << "Component update check failed: "
               << DescribeUpdateError(category, error);
    for (const std::string& id : context_->components_to_check_for_updates) {
      SetState(id, Events::COMPONENT_UPDATE_ERROR);
      ping_manager_->SendPing({id, "error", std::string()});
    }
    FinishTask(Error::UPDATE_CHECK_ERROR);
    return;
  }
  for (const std::string& id : context_->components_to_check_for_updates) {
    auto it = std::find_if(
        results->list.begin(), results->list.end(),
        [&id](const ProtocolParser::Result& r) { return r.extension_id == id; });
    const Component& component = context_->components[id];
    if (it == results->list.end()) {
      FailComponent(
          id, ErrorCategory::kUpdateCheck,
          static_cast<int>(ProtocolError::UPDATE_RESPONSE_NOT_FOUND));
      continue;
    }
    // An "ok" offer counts only when it is newer. Version parts compare as numbers: with 1.9
    // installed, 1.10 goes on to download, while 1.9 and 1.8 end as up to date.
    if (it->status == "noupdate" ||
        (it->status == "ok" &&
         base::Version(it->manifest_version) <= component.previous_version)) {
      SetState(id, Events::COMPONENT_ALREADY_UP_TO_DATE);
      ping_manager_->SendPing(
          {id, "noupdate", component.previous_version.GetString()});
      continue;
    }
    if (it->status != "ok") {
      LOG(ERROR) << "Component " << id << " not updated: the server answered "
                 << it->status;
      // Set by hand because this branch bypasses FailComponent(); without it the run could end
      // with NONE.
      component_failed_ = true;
      SetState(id, Events::COMPONENT_UPDATE_ERROR);
      ping_manager_->SendPing({id, "error", std::string()});
      continue;
    }
    SetState(id, Events::COMPONENT_UPDATE_FOUND);
    pending_.push_back({id, it->crx_url, it->hash_sha256, it->size,
                        base::Version(it->manifest_version)});
  }
  DownloadNext();
}

// Drives the second half of a run. Every outcome of a component has to come back here exactly
// once: a missing call would leave current_ set and block the queue, a second one would replace
// loader_ while it is in use.
void UpdateClientImpl::DownloadNext() {
  if (pending_.empty()) {
    FinishTask(component_failed_ ? Error::COMPONENT_UPDATE_FAILED
                                 : Error::NONE);
    return;
  }
  Pending pending = std::move(pending_.front());
  pending_.pop_front();
  scoped_refptr<network::SharedURLLoaderFactory> factory =
      config_->GetURLLoaderFactory();
  if (!factory) {
    FailComponent(pending.id, ErrorCategory::kDownload,
                  static_cast<int>(DownloadError::NO_URL));
    DownloadNext();
    return;
  }
  SetState(pending.id, Events::COMPONENT_UPDATE_DOWNLOADING);
  auto request = std::make_unique<network::ResourceRequest>();
  request->url = pending.url;
  loader_ = network::SimpleURLLoader::Create(std::move(request));
  // One byte more than announced shows a longer body as a mismatch.
  const size_t max_bytes = static_cast<size_t>(pending.size) + 1;
  loader_->DownloadToString(
      factory.get(),
      base::BindOnce(&UpdateClientImpl::OnDownloaded,
                     weak_factory_.GetWeakPtr(), std::move(pending)),
      max_bytes);
}

void UpdateClientImpl::OnDownloaded(Pending pending,
                                    std::optional<std::string> body) {
  // SimpleURLLoader may be destroyed from its own completion callback. `body` belongs to this call
  // and outlives it.
  loader_.reset();
  if (!body) {
    FailComponent(pending.id, ErrorCategory::kDownload,
                  static_cast<int>(DownloadError::FETCH_FAILED));
    DownloadNext();
    return;
  }
  // The size is compared before hashing, which costs a pass over the whole body. With 1000 bytes
  // announced, 999 or 1001 stop here.
  if (static_cast<int64_t>(body->size()) != pending.size) {
    FailComponent(pending.id, ErrorCategory::kDownload,
                  static_cast<int>(DownloadError::SIZE_MISMATCH));
    DownloadNext();
    return;
  }
  if (Sha256Hex(*body) != pending.hash_sha256) {
    FailComponent(pending.id, ErrorCategory::kDownload,
                  static_cast<int>(DownloadError::HASH_MISMATCH));
    DownloadNext();
    return;
  }
  const Component& component = context_->components[pending.id];
  // A separate copy, because `pending` is moved into the reply within the same call and the order
  // in which arguments are evaluated is not fixed.
  std::string id = pending.id;
  // UnpackBlocking() gets values and touches no member, so it can run on the other sequence. The
  // reply comes back to this one.
  blocking_runner_->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&UnpackBlocking, std::move(id), std::move(*body),
                     component.crx_component->pk_hash),
      base::BindOnce(
          [](base::WeakPtr<UpdateClientImpl> self, Pending pending,
             std::pair<UnpackerError, base::FilePath> result) {
            // The weak pointer is an ordinary argument of the lambda, so a dead client does not
            // cancel the reply by itself; it has to be tested here.
            if (self) {
              self->OnUnpacked(std::move(pending), result.first,
                               result.second);
            }
          },
          weak_factory_.GetWeakPtr(), std::move(pending)));
}

void UpdateClientImpl::OnUnpacked(Pending pending,
                                  UnpackerError error,
                                  const base::FilePath& unpack_dir) {
  if (error != UnpackerError::kNone) {
    FailComponent(pending.id, ErrorCategory::kUnpack, static_cast<int>(error));
    DownloadNext();
    return;
  }
  const scoped_refptr<CrxInstaller> installer =
      context_->components[pending.id].crx_component->installer;
  // The installer may answer from another sequence or at once; BindPostTask() turns either into a
  // new task here. It has to answer, since the run stays current until OnInstalled().
  installer->Install(
      unpack_dir, std::string(),
      base::BindPostTask(
          base::SequencedTaskRunner::GetCurrentDefault(),
          base::BindOnce(&UpdateClientImpl::OnInstalled,
                         weak_factory_.GetWeakPtr(), std::move(pending))));
}

void UpdateClientImpl::OnInstalled(Pending pending,
                                   const CrxInstaller::Result& result) {
  if (result.category != ErrorCategory::kNone) {
    FailComponent(pending.id, result.category, result.code);
  } else {
    // The one state that carries a next version; the other calls reset it to an empty Version.
    SetState(pending.id, Events::COMPONENT_UPDATED, ErrorCategory::kNone, 0,
             pending.version);
    ping_manager_->SendPing(
        {pending.id, "updated", pending.version.GetString()});
  }
  DownloadNext();
}

// Records the failure but does not move the run on: the caller still has to go to its next
// component or call DownloadNext().
void UpdateClientImpl::FailComponent(const std::string& id,
                                     ErrorCategory category,
                                     int code) {
  LOG(ERROR) << "Component " << id
             << " not updated: " << DescribeUpdateError(category, code);
  component_failed_ = true;
  SetState(id, Events::COMPONENT_UPDATE_ERROR, category, code);
  ping_manager_->SendPing({id, "error", std::string()});
}

void UpdateClientImpl::SetState(const std::string& id,
                                Events event,
                                ErrorCategory category,
                                int code,
                                const base::Version& next_version) {
  // Every field is overwritten, so a past error does not survive into the next state: after
  // kDownload with 12, a new check shows kNone with 0. The item is stored before anyone is told,
  // so GetCrxUpdateState() called from a callback already sees it.
  CrxUpdateItem& item = states_[id];
  item.id = id;
  item.event = static_cast<int>(event);
  item.error_category = category;
  item.error_code = code;
  item.next_version = next_version;
  if (current_ && current_->crx_state_change_callback) {
    current_->crx_state_change_callback.Run(item);
  }
  Notify(event, id);
}

void UpdateClientImpl::Notify(Events event, const std::string& id) {
  for (Observer& observer : observers_) {
    observer.OnEvent(event, id);
  }
}

void UpdateClientImpl::FinishTask(Error error) {
  // Moved out first, so that MaybeStartNext() below finds current_ empty.
  std::unique_ptr<Task> task = std::move(current_);
  context_ = nullptr;
  pending_.clear();
  if (task->callback) {
    // Posted without a weak pointer, so the caller hears the result even if the client is released
    // meanwhile. The next run starts below before this task runs, so its first events can come
    // ahead of the callback.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(task->callback), error));
  }
  MaybeStartNext();
}

scoped_refptr<UpdateClient> MakeDefaultUpdateClient(
    scoped_refptr<Configurator> config) {
  // Made before `config` is moved away in the next statement; in the other order it would get a
  // null pointer.
  auto ping_manager = base::MakeRefCounted<PingManager>(config);
  return base::MakeRefCounted<UpdateClientImpl>(
      std::move(config), std::move(ping_manager), &UpdateChecker::Create);
}

scoped_refptr<UpdateClient> UpdateClientFactory(
    scoped_refptr<Configurator> config) {
  return g_factory ? g_factory(std::move(config))
                   : MakeDefaultUpdateClient(std::move(config));
}

void SetUpdateClientFactory(UpdateClientFactoryFunction factory) {
  g_factory = factory;
}

}  // namespace update_client
