#include "components/pelva_component_updater/browser/local_data_files_service.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/thread_pool.h"
#include "components/pelva_component_updater/browser/pelva_component_updater_delegate.h"

namespace pelva_component_updater {

// The component's id with the platform's component updater.
constexpr char kLocalDataFilesComponentId[] = "afalakplffnnnlkncjhbmahjfjhmlkal";

LocalDataFilesService::LocalDataFilesService(ComponentUpdaterDelegate* delegate)
    : delegate_(delegate) {}
LocalDataFilesService::~LocalDataFilesService() = default;

void LocalDataFilesService::Start() {
  if (started_) {
    return;
  }
  started_ = true;
  if (delegate_) {
    delegate_->Register(kLocalDataFilesComponentId);
  }
}

void LocalDataFilesService::AddObserver(ComponentDataObserver* observer) {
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
  if (contents.empty()) {
    return;
  }
  contents_ = contents;
  if (!on_updated_.is_null()) {
    on_updated_.Run();
  }
}

std::string GetDATFileAsString(const base::FilePath& file_path) {
  std::string contents;
  if (!base::ReadFileToString(file_path, &contents) || contents.empty()) {
    LOG(ERROR) << "GetDATFileAsString: cannot "
               << "read dat file " << file_path.value();
    return std::string();
  }
  return contents;
}

}  // namespace pelva_component_updater
