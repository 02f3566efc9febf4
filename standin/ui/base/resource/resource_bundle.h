// The process's shared resource bundle: the locale and the loaded resource
// packs. Created once per process during start-up and used on the main thread.
#ifndef STANDIN_UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_
#define STANDIN_UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <map>

#include "base/files/file_path.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_scale_factor.h"
#include "ui/gfx/image/image_skia.h"

namespace ui {

class ResourceBundle {
 public:
  // Creates the shared instance; returns the locale it settled on. `locale`
  // empty means the process locale ("en-US" when that is unusable).
  static std::string InitSharedInstanceWithLocale(const std::string& locale);
  static bool HasSharedInstance();
  // REQUIRES: HasSharedInstance().
  static ResourceBundle& GetSharedInstance();
  static void CleanupSharedInstance();

  ResourceBundle(const ResourceBundle&) = delete;
  ResourceBundle& operator=(const ResourceBundle&) = delete;
  ~ResourceBundle();

  // Adds the pack at `path`. A pack that cannot be loaded is logged and
  // skipped; start-up goes on without it.
  void AddDataPackFromPath(const base::FilePath& path,
                           ResourceScaleFactor scale_factor);

  std::optional<std::string_view> GetRawDataResource(uint16_t resource_id) const;
  const std::string& locale() const { return locale_; }

  struct LoadedPack {
    base::FilePath path;
    ResourceScaleFactor scale_factor;
  };
  // Packs in the order they were added (loaded ones only).
  const std::vector<LoadedPack>& loaded_packs() const { return loaded_packs_; }

 private:
  explicit ResourceBundle(std::string locale);

  std::string locale_;
  std::vector<std::unique_ptr<DataPack>> packs_;
  std::vector<LoadedPack> loaded_packs_;

  // Pictures by resource id.
 public:
  // The picture `resource_id` names, at scale 1; kept for the bundle's
  // life. Headless: it names the resource, whether or not a pack holds it.
  gfx::ImageSkia* GetImageSkiaNamed(int resource_id);

 private:
  std::map<int, gfx::ImageSkia> images_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_RESOURCE_RESOURCE_BUNDLE_H_
