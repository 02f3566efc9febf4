/*
 * Delivers the rules text to a list of observers whenever the component arrives. OnComponentReady
 * starts a file read on the thread pool, and OnRulesRead comes back with the text, caches it if it
 * is not empty and passes it on. Installer and observers point at each other with raw pointers, so
 * whichever is destroyed first clears the link on the other side.
 */
#include "components/request_otr/browser/request_otr_component_installer.h"

#include <algorithm>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/thread_pool.h"

namespace request_otr {

namespace features {
BASE_FEATURE(kPelvaRequestOTRTab, "PelvaRequestOTRTab", base::FEATURE_DISABLED_BY_DEFAULT);
}  // namespace features

// The installer keeps a raw pointer to this observer; without the removal its next delivery would
// call a destroyed object.
RequestOTRComponentInstaller::Observer::~Observer() {
  if (installer_) {
    installer_->RemoveObserver(this);
  }
}

RequestOTRComponentInstaller::RequestOTRComponentInstaller(
    pelva_component_updater::LocalDataFilesService* service)
    : ComponentDataObserver(service) {}

RequestOTRComponentInstaller::~RequestOTRComponentInstaller() {
  for (Observer* observer : observers_) {
    // Keeps the observer's own destructor from calling RemoveObserver on an installer that no
    // longer exists.
    observer->installer_ = nullptr;
  }
}

void RequestOTRComponentInstaller::AddObserver(Observer* observer) {
  // An observer has room for one installer_ pointer, so a second add, here or to another
  // installer, stops the program.
  CHECK(!observer->installer_);
  observer->installer_ = this;
  observers_.push_back(observer);
  // Runs after the observer is registered, so it may already remove itself from within
  // ApplyConfig.
  if (last_rules_) {
    observer->ApplyConfig(*last_rules_);
  }
}

void RequestOTRComponentInstaller::RemoveObserver(Observer* observer) {
  // Covers an observer that was never added, was already removed or belongs to another installer;
  // its link must stay as it is.
  if (observer->installer_ != this) {
    return;
  }
  observer->installer_ = nullptr;
  std::erase(observers_, observer);
}

void RequestOTRComponentInstaller::OnComponentReady(
    const std::string& component_id,
    const base::FilePath& install_dir,
    const std::string& manifest) {
  LoadDirectlyFromResourcePath(install_dir);
}

void RequestOTRComponentInstaller::LoadDirectlyFromResourcePath(
    const base::FilePath& install_dir) {
  // For an install_dir of "v1" this is "v1/1/request-otr.json".
  const base::FilePath file =
      install_dir.AppendASCII("1").AppendASCII(kRequestOTRRulesFile);
  // The read may block, so it cannot run on the UI thread. The reply is bound to a weak pointer
  // and is dropped if the installer is destroyed before the read ends.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {base::MayBlock()},
      base::BindOnce(&pelva_component_updater::GetDATFileAsString, file),
      base::BindOnce(&RequestOTRComponentInstaller::OnRulesRead,
                     weak_factory_.GetWeakPtr()));
}

void RequestOTRComponentInstaller::OnRulesRead(const std::string& contents) {
  // An unreadable delivery keeps the rules a later observer starts with.
  if (!contents.empty()) {
    last_rules_ = contents;
  }
  // A copy: an observer may remove itself while it is told.
  std::vector<Observer*> observers = observers_;
  for (Observer* observer : observers) {
    // Looks the pointer up in the live list, since an earlier observer's ApplyConfig may have
    // removed or destroyed this one. The copied pointer is merely compared until it is known to be
    // still registered.
    if (std::ranges::find(observers_, observer) != observers_.end()) {
      observer->ApplyConfig(contents);
    }
  }
}

}  // namespace request_otr
