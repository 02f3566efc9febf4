/*
 * Reads the two rule texts of a delivered component version away from the calling thread and fans
 * them out. OnComponentReady posts the read, OnRawConfigReady stores the result and tells the
 * observers, and AddObserver replays the stored result to a latecomer. Installer and observer
 * point at each other, so whichever is destroyed first clears the other's link.
 */
#include "components/url_sanitizer/browser/url_sanitizer_component_installer.h"

#include <algorithm>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"

namespace url_sanitizer {

namespace {

URLSanitizerRawConfig ReadRawConfig(const base::FilePath& resource_dir) {
  return {pelva_component_updater::GetDATFileAsString(
              resource_dir.AppendASCII(kMatchersFile)),
          pelva_component_updater::GetDATFileAsString(
              resource_dir.AppendASCII(kPermissionsFile))};
}

}  // namespace

URLSanitizerComponentInstaller::Observer::~Observer() {
  if (installer_) {
    installer_->RemoveObserver(this);
  }
}

URLSanitizerComponentInstaller::URLSanitizerComponentInstaller(
    pelva_component_updater::LocalDataFilesService* service)
    : ComponentDataObserver(service) {}

URLSanitizerComponentInstaller::~URLSanitizerComponentInstaller() {
  for (Observer* observer : observers_) {
    observer->installer_ = nullptr;
  }
}

void URLSanitizerComponentInstaller::AddObserver(Observer* observer) {
  // An observer has room for one installer, so adding it a second time, even to the same
  // installer, fails this check.
  CHECK(!observer->installer_);
  observer->installer_ = this;
  observers_.push_back(observer);
  if (last_config_) {
    observer->OnConfigReady(*last_config_);
  }
}

void URLSanitizerComponentInstaller::RemoveObserver(Observer* observer) {
  // Makes removal harmless for an observer that was already removed or belongs to another
  // installer.
  if (observer->installer_ != this) {
    return;
  }
  observer->installer_ = nullptr;
  std::erase(observers_, observer);
}

void URLSanitizerComponentInstaller::OnComponentReady(
    const std::string& component_id,
    const base::FilePath& install_dir,
    const std::string& manifest) {
  resource_dir_ = install_dir.AppendASCII("1");
  // The file reads may block, which the task has to declare. The weak pointer drops the reply if
  // the installer is destroyed while the read runs.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&ReadRawConfig, resource_dir_),
      base::BindOnce(&URLSanitizerComponentInstaller::OnRawConfigReady,
                     weak_factory_.GetWeakPtr()));
}

void URLSanitizerComponentInstaller::OnRawConfigReady(
    const URLSanitizerRawConfig& config) {
  // Stored before anyone is told, so an observer added from within OnConfigReady gets this
  // delivery from AddObserver; it is not in the copy below and is not told twice.
  last_config_ = config;
  // A copy: an observer may remove itself while it is told.
  std::vector<Observer*> observers = observers_;
  for (Observer* observer : observers) {
    // An earlier observer's callback may have removed or destroyed this one, so its address is
    // looked up before it is used.
    if (std::ranges::find(observers_, observer) != observers_.end()) {
      observer->OnConfigReady(config);
    }
  }
}

}  // namespace url_sanitizer
