#include "components/pelva_component_updater/browser/local_data_files_service.h"

#include <algorithm>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/logging.h"

namespace pelva_component_updater {

LocalDataFilesService::LocalDataFilesService() = default;
LocalDataFilesService::~LocalDataFilesService() = default;

void LocalDataFilesService::Start() {
  started_ = true;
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
