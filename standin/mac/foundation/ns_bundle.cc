/*
 * Models a bundle as a path with two parts filled in on demand: the Info.plist, kept after the
 * first read, and the class table that Load() picks by directory name. ClassNamed() finds nothing
 * until Load() has succeeded. The static URL and identifier queries ask a mutex-guarded override
 * first, and without one they work from the main bundle path or from a temporary bundle object.
 */
#include "mac/foundation/ns_bundle.h"

#include <iterator>
#include <mutex>
#include <utility>

#include "base/apple/bundle_locations.h"
#include "base/files/file_util.h"
#include "base/no_destructor.h"
#include "mac/foundation/property_list.h"
#include "mac/os_version.h"
#include "mac/sparkle/su_updater.h"

namespace {

// `set` is separate from the values so that an override can itself answer nullopt, for example a
// URL without an identifier.
struct MainBundleOverride {
  std::mutex lock;
  bool set = false;
  std::optional<std::string> url;
  std::optional<std::string> bundle_identifier;
};

MainBundleOverride& GetOverride() {
  static base::NoDestructor<MainBundleOverride> bundle;
  return *bundle;
}

// Has the exact function type that NSBundleClass::shared_instance stores.
NSObject* SharedSUUpdater() {
  return SUUpdater::SharedUpdater();
}

constexpr NSBundleClass kSparkleClasses[] = {
    {"SUUpdater", &SharedSUUpdater},
};

// The frameworks whose code is linked into the stand-in, by the name of
// their bundle directory.
struct KnownFramework {
  std::string_view directory_name;
  const NSBundleClass* classes;
  size_t class_count;
};
constexpr KnownFramework kKnownFrameworks[] = {
    {"Sparkle.framework", kSparkleClasses, std::size(kSparkleClasses)},
};

}  // namespace

NSBundle::NSBundle(base::FilePath path) : path_(std::move(path)) {}
NSBundle::~NSBundle() = default;

// static
NSBundle* NSBundle::MainBundle() {
  static base::NoDestructor<std::unique_ptr<NSBundle>> main_bundle;
  const base::FilePath path = base::apple::MainBundlePath();
  // While the path is unchanged the same object comes back, with its Info.plist and loaded state.
  // A changed path destroys the old object, and with it any dictionary obtained from it.
  if (!*main_bundle || (*main_bundle)->BundlePath() != path) {
    main_bundle->reset(new NSBundle(path));
  }
  return main_bundle->get();
}

// static
std::unique_ptr<NSBundle> NSBundle::BundleWithPath(const base::FilePath& path) {
  if (path.empty() || !base::DirectoryExists(path)) {
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot be used here.
  return std::unique_ptr<NSBundle>(new NSBundle(path));
}

bool NSBundle::IsApplicationBundle() const {
  return path_.MatchesFinalExtension(".app");
}

const base::Value::Dict* NSBundle::InfoDictionary() {
  if (!info_read_) {
    // Set before the read, so a missing or malformed file is remembered too and this object does
    // not read it again.
    info_read_ = true;
    const base::FilePath plist =
        IsApplicationBundle() ? path_.Append("Contents").Append("Info.plist")
                              : path_.Append("Resources").Append("Info.plist");
    info_ = mac::DictionaryWithContentsOfFile(plist);
  }
  return info_ ? &*info_ : nullptr;
}

const base::Value* NSBundle::ObjectForInfoDictionaryKey(std::string_view key) {
  const base::Value::Dict* info = InfoDictionary();
  return info ? info->Find(key) : nullptr;
}

base::FilePath NSBundle::PrivateFrameworksPath() const {
  return IsApplicationBundle() ? path_.Append("Contents").Append("Frameworks")
                               : path_.Append("Frameworks");
}

bool NSBundle::Load() {
  mac::RecordCall("NSBundle.Load(" + path_.BaseName().value() + ")");
  if (loaded_) {
    return true;
  }
  // The directory may have gone since BundleWithPath() looked, so it is checked again.
  if (!base::DirectoryExists(path_) || !InfoDictionary()) {
    return false;
  }
  const std::string name = path_.BaseName().value();
  for (const KnownFramework& framework : kKnownFrameworks) {
    // The whole directory name must match, and the class table is set together with loaded_, so
    // the two always agree.
    if (framework.directory_name == name) {
      classes_ = framework.classes;
      class_count_ = framework.class_count;
      loaded_ = true;
      return true;
    }
  }
  return false;
}

const NSBundleClass* NSBundle::ClassNamed(std::string_view name) const {
  // class_count_ is 0 until a load succeeds, which makes this return null without a separate
  // check.
  for (size_t i = 0; i < class_count_; ++i) {
    if (classes_[i].name == name) {
      return &classes_[i];
    }
  }
  return nullptr;
}

// static
std::optional<std::string> NSBundle::mainBundleURL() {
  {
    // The inner block releases the lock before the path is looked up.
    MainBundleOverride& bundle = GetOverride();
    std::lock_guard guard(bundle.lock);
    if (bundle.set) {
      return bundle.url;
    }
  }
  const base::FilePath path = base::apple::MainBundlePath();
  if (!path.MatchesFinalExtension(".app")) {
    return std::nullopt;
  }
  return path.value();
}

// static
std::optional<std::string> NSBundle::bundleIdentifierOfBundleWithURL(
    const std::string& url) {
  {
    MainBundleOverride& bundle = GetOverride();
    std::lock_guard guard(bundle.lock);
    if (bundle.set) {
      // With an override in place the disk is not consulted, so any other URL has no identifier.
      return bundle.url == url ? bundle.bundle_identifier : std::nullopt;
    }
  }
  std::unique_ptr<NSBundle> bundle = BundleWithPath(base::FilePath(url));
  const base::Value* identifier =
      bundle ? bundle->ObjectForInfoDictionaryKey("CFBundleIdentifier")
             : nullptr;
  if (!identifier || !identifier->is_string()) {
    return std::nullopt;
  }
  // The string is copied into the result, since the value belongs to the bundle destroyed on
  // return.
  return identifier->GetString();
}

namespace mac {

void SetMainBundleForTesting(std::optional<std::string> url,
                             std::optional<std::string> bundle_identifier) {
  MainBundleOverride& bundle = GetOverride();
  std::lock_guard guard(bundle.lock);
  // Either value alone turns the override on; nullopt for both turns it off.
  bundle.set = url.has_value() || bundle_identifier.has_value();
  bundle.url = std::move(url);
  bundle.bundle_identifier = std::move(bundle_identifier);
}

}  // namespace mac
