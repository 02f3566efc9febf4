// Sites on which single fingerprinting protections are relaxed, from the
// local data files component's "webcompat-exceptions.json". The file is a
// list of {"include": [pattern, ...], "exceptions": [protection, ...]}: each
// included pattern is an exception site for each named protection.
//
//   auto* service = WebcompatExceptionsService::GetInstance(local_data_files);
//   std::vector<ContentSettingsPattern> sites =
//       service->GetPatterns(ContentSettingsType::PELVA_WEBCOMPAT_CANVAS);
//
// A delivered file that is missing, empty, not JSON or not a list keeps the
// exceptions in force; elements of the wrong shape, names that are not
// protections and values that are not strings are skipped.
//
// Threading: created and loaded on the UI thread (the file is read on the
// thread pool); GetPatterns() is safe from any thread.

#ifndef COMPONENTS_WEBCOMPAT_WEBCOMPAT_EXCEPTIONS_SERVICE_H_
#define COMPONENTS_WEBCOMPAT_WEBCOMPAT_EXCEPTIONS_SERVICE_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/memory/weak_ptr.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"

namespace webcompat {

inline constexpr char kWebcompatExceptionsFile[] = "webcompat-exceptions.json";

// The webcompat type of a protection name of the file ("canvas" ->
// PELVA_WEBCOMPAT_CANVAS), exact and case-sensitive; nullopt for others.
std::optional<ContentSettingsType> WebcompatTypeFromProtectionName(
    std::string_view name);

class WebcompatExceptionsService
    : public pelva_component_updater::ComponentDataObserver {
 public:
  // The process's one instance, created on the first call. `service` is
  // where it observes component deliveries.
  static WebcompatExceptionsService* GetInstance(
      pelva_component_updater::LocalDataFilesService* service);
  // Null until GetInstance() has run.
  static WebcompatExceptionsService* GetInstanceIfExists();

  // Use GetInstance(); tests may own one.
  explicit WebcompatExceptionsService(
      pelva_component_updater::LocalDataFilesService* service);
  ~WebcompatExceptionsService() override;

  // Reads "<install_dir>/1/webcompat-exceptions.json" on the thread pool and
  // replaces the exceptions when it parses.
  void LoadWebcompatExceptions(const base::FilePath& install_dir);
  // Parses `json` and replaces the exceptions when it is a list.
  void OnJsonFileDataReady(const std::string& json);

  // A copy of the type's patterns in file order, so no caller holds the lock
  // while matching.
  std::vector<ContentSettingsPattern> GetPatterns(
      ContentSettingsType type) const;

  // ComponentDataObserver:
  void OnComponentReady(const std::string& component_id,
                        const base::FilePath& install_dir,
                        const std::string& manifest) override;

 private:
  using PatternsByType =
      std::map<ContentSettingsType, std::vector<ContentSettingsPattern>>;

  mutable base::Lock lock_;
  PatternsByType patterns_ GUARDED_BY(lock_);
  base::WeakPtrFactory<WebcompatExceptionsService> weak_factory_{this};
};

}  // namespace webcompat

#endif  // COMPONENTS_WEBCOMPAT_WEBCOMPAT_EXCEPTIONS_SERVICE_H_
