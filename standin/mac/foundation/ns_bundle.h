// Bundles as Foundation sees them: a directory with an Info.plist, whose
// code can be loaded. The application bundle (a directory named "*.app")
// keeps its Info.plist in "Contents/" and its private frameworks in
// "Contents/Frameworks"; a framework bundle (its version directory) keeps
// them in "Resources/" and "Frameworks".
//
//   NSBundle* app = NSBundle::MainBundle();
//   const base::Value* v = app->ObjectForInfoDictionaryKey("CFBundleVersion");
//   std::unique_ptr<NSBundle> framework = NSBundle::BundleWithPath(path);
//   if (framework && framework->Load()) framework->ClassNamed("SUUpdater");
//
// Loading never maps or runs code from the bundle's directory: the code of
// the frameworks the stand-in knows is linked in, and a bundle loads when
// its directory and Info.plist are in place and the stand-in knows its code
// (by the directory's name, "Sparkle.framework"). Every other bundle fails
// to load.
//
// The bundle URL and identifier queries answer from the main bundle's path
// and Info.plist, unless a test has set them.
//
// Threading: main thread; the URL and identifier queries from any thread.

#ifndef STANDIN_MAC_FOUNDATION_NS_BUNDLE_H_
#define STANDIN_MAC_FOUNDATION_NS_BUNDLE_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/values.h"
#include "mac/foundation/ns_object.h"

// A class that a loaded bundle exports: its name and its shared instance.
struct NSBundleClass {
  std::string_view name;
  NSObject* (*shared_instance)();
};

class NSBundle {
 public:
  // The application bundle, at base::apple::MainBundlePath(). The object
  // stays valid until the path is overridden again.
  static NSBundle* MainBundle();
  // The bundle at `path`, or null when no directory is there.
  static std::unique_ptr<NSBundle> BundleWithPath(const base::FilePath& path);

  NSBundle(const NSBundle&) = delete;
  NSBundle& operator=(const NSBundle&) = delete;
  ~NSBundle();

  const base::FilePath& BundlePath() const { return path_; }
  // Read once; null when the Info.plist is missing or is not a dictionary.
  const base::Value::Dict* InfoDictionary();
  // Null when the Info.plist or the key is missing.
  const base::Value* ObjectForInfoDictionaryKey(std::string_view key);
  base::FilePath PrivateFrameworksPath() const;

  // Whether the bundle's code is loaded (see above). A loaded bundle stays
  // loaded; a failed load is tried afresh on the next call.
  bool Load();
  bool IsLoaded() const { return loaded_; }
  // Null unless the bundle is loaded and exports `name`.
  const NSBundleClass* ClassNamed(std::string_view name) const;

  // [[NSBundle mainBundle] bundleURL]; nullopt when the process runs outside
  // an application bundle.
  static std::optional<std::string> mainBundleURL();
  // [[NSBundle bundleWithURL:url] bundleIdentifier].
  static std::optional<std::string> bundleIdentifierOfBundleWithURL(
      const std::string& url);

 private:
  explicit NSBundle(base::FilePath path);
  bool IsApplicationBundle() const;

  const base::FilePath path_;
  bool info_read_ = false;
  std::optional<base::Value::Dict> info_;
  bool loaded_ = false;
  // The classes of the loaded code; empty until Load() succeeds.
  const NSBundleClass* classes_ = nullptr;
  size_t class_count_ = 0;
};

namespace mac {
// Makes the two queries above answer `url` and `bundle_identifier`, or, with
// nullopt for both, read the main bundle again.
void SetMainBundleForTesting(std::optional<std::string> url,
                             std::optional<std::string> bundle_identifier);
}  // namespace mac

#endif  // STANDIN_MAC_FOUNDATION_NS_BUNDLE_H_
