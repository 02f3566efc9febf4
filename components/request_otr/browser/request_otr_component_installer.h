// The request-OTR rules file of the local data files component
// ("request-otr.json"). At each delivery the file is read on the thread pool
// and its text handed to every observer (each profile's RequestOTRService)
// in the order they were added. The last readable text is kept, and an
// observer added later is handed it at once, so a profile made after the
// first delivery does not wait for the next version.
//
//   RequestOTRComponentInstaller installer(local_data_files_service);
//   installer.AddObserver(service);  // ApplyConfig at each delivery
//
// Threading: the UI thread; the read runs on the thread pool.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_COMPONENT_INSTALLER_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_COMPONENT_INSTALLER_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/feature_list.h"
#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace request_otr {

namespace features {
// Listed sites may be offered off the record.
BASE_DECLARE_FEATURE(kPelvaRequestOTRTab);
}  // namespace features

inline constexpr char kRequestOTRRulesFile[] = "request-otr.json";

// Neither copyable nor movable: observers hold it by pointer.
class RequestOTRComponentInstaller
    : public pelva_component_updater::ComponentDataObserver {
 public:
  // Removes itself from the installer it was added to when it goes first.
  class Observer {
   public:
    // The file's text; empty when it could not be read.
    virtual void ApplyConfig(std::string_view contents) = 0;

   protected:
    virtual ~Observer();

   private:
    friend class RequestOTRComponentInstaller;
    RequestOTRComponentInstaller* installer_ = nullptr;
  };

  // Observes `service` when given; it must outlive this.
  explicit RequestOTRComponentInstaller(
      pelva_component_updater::LocalDataFilesService* service);
  RequestOTRComponentInstaller(const RequestOTRComponentInstaller&) = delete;
  RequestOTRComponentInstaller& operator=(const RequestOTRComponentInstaller&) =
      delete;
  // Observers still added are detached.
  ~RequestOTRComponentInstaller() override;

  // Each observer is added once (checked). It is handed the last readable
  // text at once when one has arrived.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // Reads "<install_dir>/1/request-otr.json" and hands its text on.
  void LoadDirectlyFromResourcePath(const base::FilePath& install_dir);

  // The last readable text; none before the first.
  const std::optional<std::string>& last_rules() const { return last_rules_; }

  // ComponentDataObserver:
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override;

 private:
  void OnRulesRead(const std::string& contents);

  std::vector<Observer*> observers_;
  std::optional<std::string> last_rules_;
  base::WeakPtrFactory<RequestOTRComponentInstaller> weak_factory_{this};
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_COMPONENT_INSTALLER_H_
