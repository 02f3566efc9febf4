// The URL-sanitizer rule files of the local data files component
// ("clean-urls.json" and "clean-urls-permissions.json"). At each delivery
// both are read on the thread pool and their texts handed to every
// observer (each profile's URLSanitizerService). The last texts are kept,
// and an observer added later is handed them at once, so a profile made
// after the first delivery does not wait for the next one.
//
//   URLSanitizerComponentInstaller installer(local_data_files_service);
//   installer.AddObserver(service);  // told OnConfigReady at each delivery
//
// Threading: the UI thread; the reads run on the thread pool.

#ifndef COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_COMPONENT_INSTALLER_H_
#define COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_COMPONENT_INSTALLER_H_

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace url_sanitizer {

inline constexpr char kMatchersFile[] = "clean-urls.json";
inline constexpr char kPermissionsFile[] = "clean-urls-permissions.json";

// The two files' texts as read; an unreadable file gives an empty text.
struct URLSanitizerRawConfig {
  std::string matchers;
  std::string permissions;
};

// Neither copyable nor movable: observers hold it by pointer.
class URLSanitizerComponentInstaller
    : public pelva_component_updater::ComponentDataObserver {
 public:
  // Removes itself from the installer it was added to when it goes first.
  class Observer {
   public:
    virtual void OnConfigReady(const URLSanitizerRawConfig& config) = 0;

   protected:
    virtual ~Observer();

   private:
    friend class URLSanitizerComponentInstaller;
    URLSanitizerComponentInstaller* installer_ = nullptr;
  };

  // Observes `service` when given; it must outlive this.
  explicit URLSanitizerComponentInstaller(
      pelva_component_updater::LocalDataFilesService* service);
  URLSanitizerComponentInstaller(const URLSanitizerComponentInstaller&) =
      delete;
  URLSanitizerComponentInstaller& operator=(
      const URLSanitizerComponentInstaller&) = delete;
  // Observers still added are detached.
  ~URLSanitizerComponentInstaller() override;

  // REQUIRES: `observer` is not added to an installer yet. It is told the
  // last configuration at once when one has arrived.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // The texts of the last delivery; none before the first.
  const std::optional<URLSanitizerRawConfig>& last_config() const {
    return last_config_;
  }

  // ComponentDataObserver:
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override;

 private:
  void OnRawConfigReady(const URLSanitizerRawConfig& config);

  std::vector<Observer*> observers_;
  base::FilePath resource_dir_;
  std::optional<URLSanitizerRawConfig> last_config_;
  base::WeakPtrFactory<URLSanitizerComponentInstaller> weak_factory_{this};
};

}  // namespace url_sanitizer

#endif  // COMPONENTS_URL_SANITIZER_BROWSER_URL_SANITIZER_COMPONENT_INSTALLER_H_
