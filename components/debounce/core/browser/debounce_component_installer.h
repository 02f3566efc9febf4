// The debounce rules: tracking redirects to skip. Each delivery of the local
// data files component brings "debounce.json", read on the thread pool and
// parsed on the UI thread; a good file replaces the rules and the host cache
// whole, a missing or broken one keeps those of the last good file.
//
//   DebounceComponentInstaller installer(local_data_files_service);
//   installer.rules();       // empty until the first good delivery
//   installer.host_cache();  // registrable domains the rules name
//
// Threading: the UI thread.

#ifndef COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_COMPONENT_INSTALLER_H_
#define COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_COMPONENT_INSTALLER_H_

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/feature_list.h"
#include "base/observer_list.h"
#include "components/debounce/core/browser/debounce_rule.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace debounce {

namespace features {
// Tracking redirects are skipped (the installer and the services exist).
BASE_DECLARE_FEATURE(kPelvaDebounce);
}  // namespace features

inline constexpr char kDebounceRulesFile[] = "debounce.json";

// Neither copyable nor movable: the services hold it by pointer.
class DebounceComponentInstaller
    : public pelva_component_updater::DATFileDataObserver {
 public:
  class Observer : public base::CheckedObserver {
   public:
    virtual void OnRulesReady(DebounceComponentInstaller* installer) = 0;
  };

  // Observes `service` when given; it must outlive this.
  explicit DebounceComponentInstaller(
      pelva_component_updater::LocalDataFilesService* service);
  DebounceComponentInstaller(const DebounceComponentInstaller&) = delete;
  DebounceComponentInstaller& operator=(const DebounceComponentInstaller&) =
      delete;
  ~DebounceComponentInstaller() override;

  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // In file order.
  const std::vector<std::unique_ptr<DebounceRule>>& rules() const {
    return rules_;
  }
  const std::set<std::string, std::less<>>& host_cache() const {
    return host_cache_;
  }

  // DATFileDataObserver: the text of a new version ("" when unreadable).
  void OnDATFileDataReady(const std::string& contents) override;

 private:
  base::ObserverList<Observer> observers_;
  std::vector<std::unique_ptr<DebounceRule>> rules_;
  std::set<std::string, std::less<>> host_cache_;
};

}  // namespace debounce

#endif  // COMPONENTS_DEBOUNCE_CORE_BROWSER_DEBOUNCE_COMPONENT_INSTALLER_H_
