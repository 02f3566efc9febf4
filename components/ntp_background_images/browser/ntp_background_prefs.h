// The new tab page's background choice in the profile's preferences: its
// kind (the system's images, one of the user's images, or a colour), whether
// to pick at random, the chosen item, and the file names of the user's
// stored images.
//
//   NTPBackgroundPrefs background(profile->GetPrefs());
//   if (background.GetType() == NTPBackgroundPrefs::Type::kColor) ...
//
// A value wrapper: copyable; the preference service outlives it. Threading:
// the UI thread.

#ifndef COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_BACKGROUND_PREFS_H_
#define COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_BACKGROUND_PREFS_H_

#include <string>
#include <vector>

#include "base/memory/raw_ptr.h"

class PrefRegistrySimple;
class PrefService;

namespace ntp_background_images {

class NTPBackgroundPrefs {
 public:
  enum class Type {
    kPelvaBackground = 0,
    kCustomImage = 1,
    kColor = 2,
  };

  // The background dictionary (system images, not random, nothing chosen)
  // and the empty list of stored images.
  static void RegisterPref(PrefRegistrySimple* registry);

  explicit NTPBackgroundPrefs(PrefService* service);

  // "solid_color" reads as a colour too; a missing or unknown kind reads as
  // the system's images.
  Type GetType() const;
  // Writes nothing when the stored kind already reads as `type`.
  void SetType(Type type);
  // The stored flag; without one, random exactly for the system's images.
  bool ShouldUseRandomValue() const;
  void SetShouldUseRandomValue(bool random);
  // Empty when nothing is chosen.
  std::string GetSelectedValue() const;
  void SetSelectedValue(const std::string& value);

  // Appends without a duplicate check.
  void AddCustomImageToList(const std::string& file_name);
  // Removes every entry equal to `file_name`.
  void RemoveCustomImageFromList(const std::string& file_name);
  std::vector<std::string> GetCustomImageList() const;

 private:
  raw_ptr<PrefService> service_;
};

}  // namespace ntp_background_images

#endif  // COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_BACKGROUND_PREFS_H_
