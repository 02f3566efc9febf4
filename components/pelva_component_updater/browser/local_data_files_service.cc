/*
 * Registers one component and passes each of its ready versions on to observers, which load files
 * from it. A ready version travels from OnComponentReady of the service to each observer;
 * DATFileDataObserver reads its file on the thread pool and gets the text back in
 * OnDATFileDataReady, where LatestDATFile keeps it and runs its callback. Service and observers
 * point at each other, and whichever is destroyed first clears the link. Observers should be added
 * before Start, since a version that is already ready isn't replayed to late ones.
 */
#include "components/pelva_component_updater/browser/local_data_files_service.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/thread_pool.h"
#include "base/trace_event/trace_event.h"

namespace pelva_component_updater {

LocalDataFilesService::LocalDataFilesService(
    PelvaComponent::Delegate* delegate)
    : PelvaComponent(delegate) {}

LocalDataFilesService::~LocalDataFilesService() {
  // Observers may outlive the service; with the pointer cleared, their own destructors no longer
  // call RemoveObserver on it.
  for (ComponentDataObserver* observer : observers_) {
    observer->service_ = nullptr;
  }
}

bool LocalDataFilesService::Start() {
  // A repeated call succeeds without registering the component twice.
  if (started_) {
    return true;
  }
  Register(kLocalDataFilesComponentName, kLocalDataFilesComponentId,
           kLocalDataFilesComponentBase64PublicKey);
  started_ = true;
  return true;
}

void LocalDataFilesService::AddObserver(ComponentDataObserver* observer) {
  // A duplicate would be notified twice for each version, so adding one ends the process.
  CHECK(std::find(observers_.begin(), observers_.end(), observer) ==
        observers_.end());
  observers_.push_back(observer);
}

void LocalDataFilesService::RemoveObserver(ComponentDataObserver* observer) {
  std::erase(observers_, observer);
}

void LocalDataFilesService::OnComponentReady(const std::string& component_id,
                                             const base::FilePath& install_dir,
                                             const std::string& manifest) {
  // Iterates over a copy, so an observer can leave the list during its own callback without
  // upsetting the loop. One added meanwhile waits for the next version.
  std::vector<ComponentDataObserver*> observers = observers_;
  for (ComponentDataObserver* observer : observers) {
    observer->OnComponentReady(component_id, install_dir, manifest);
  }
}

ComponentDataObserver::ComponentDataObserver(LocalDataFilesService* service)
    : service_(service) {
  if (service_) {
    service_->AddObserver(this);
  }
}

ComponentDataObserver::~ComponentDataObserver() {
  ResetObservation();
}

void ComponentDataObserver::ResetObservation() {
  // Null when there was no service, when it is gone or after an earlier reset, so repeated calls
  // do nothing.
  if (service_) {
    service_->RemoveObserver(this);
    service_ = nullptr;
  }
}

DATFileDataObserver::DATFileDataObserver(LocalDataFilesService* service,
                                         const char* file_name)
    : ComponentDataObserver(service), file_name_(file_name) {}

DATFileDataObserver::~DATFileDataObserver() = default;

void DATFileDataObserver::OnComponentReady(const std::string& component_id,
                                           const base::FilePath& install_dir,
                                           const std::string& manifest) {
  // Reading blocks, so it happens in the pool. The file is looked up in the version's "1"
  // directory, and the weak pointer drops the reply if the observer has been destroyed by then.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&GetDATFileAsString,
                     install_dir.AppendASCII("1").AppendASCII(file_name_)),
      base::BindOnce(&DATFileDataObserver::OnDATFileDataReady,
                     weak_factory_.GetWeakPtr()));
}

LatestDATFile::LatestDATFile(LocalDataFilesService* service,
                             const char* file_name)
    : DATFileDataObserver(service, file_name) {}

LatestDATFile::~LatestDATFile() = default;

void LatestDATFile::SetOnUpdated(base::RepeatingClosure on_updated) {
  on_updated_ = std::move(on_updated);
}

void LatestDATFile::OnDATFileDataReady(const std::string& contents) {
  // Empty text means the read failed; the previous contents stay and the callback isn't run.
  if (contents.empty()) {
    return;
  }
  // Stored before the callback runs, so that it finds the new text.
  contents_ = contents;
  if (!on_updated_.is_null()) {
    on_updated_.Run();
  }
}

std::string GetDATFileAsString(const base::FilePath& file_path) {
  TRACE_EVENT_BEGIN1("pelva.adblock", "GetDATFileAsString", "path",
                     file_path.value());
  std::string contents;
  // An empty file counts as a failure too, which lets callers take an empty result as "no data".
  if (!base::ReadFileToString(file_path, &contents) || contents.empty()) {
    LOG(ERROR) << "GetDATFileAsString: cannot "
               << "read dat file " << file_path.value();
    // A failed read can leave part of the file in the string.
    contents.clear();
  }
  TRACE_EVENT_END1("pelva.adblock", "GetDATFileAsString", "size",
                   contents.size());
  return contents;
}

// Gives an empty vector when the file is missing or unreadable. Unlike in GetDATFileAsString, a
// file that is merely empty isn't logged as an error.
std::vector<uint8_t> GetDATFileData(const base::FilePath& file_path) {
  TRACE_EVENT_BEGIN1("pelva.adblock", "ReadDATFileData", "path",
                     file_path.value());
  std::vector<uint8_t> data;
  if (!base::PathExists(file_path)) {
    LOG(ERROR) << "GetDATFileData: the dat file is not found. "
               << file_path.value();
  } else if (std::optional<std::string> bytes =
                 base::ReadFileToBytes(file_path)) {
    data.assign(bytes->begin(), bytes->end());
  } else {
    LOG(ERROR) << "GetDATFileData: cannot read dat file " << file_path.value();
  }
  TRACE_EVENT_END1("pelva.adblock", "ReadDATFileData", "size", data.size());
  return data;
}

}  // namespace pelva_component_updater
