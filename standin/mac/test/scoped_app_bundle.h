// An application bundle in a temporary directory for a test, standing in
// for the running application: base::apple::MainBundlePath() and
// FrameworkBundlePath() point into it while it lives, and the stood-in
// updater is reset on both ends.
//
//   mac::test::ScopedAppBundle app;
//   ASSERT_TRUE(app.Create("Tessal.app", base::Value::Dict().Set(
//       "CFBundleVersion", "1.0")));
//   ASSERT_TRUE(app.AddSparkleFramework());
//
// Threading: the test's main thread.

#ifndef STANDIN_MAC_TEST_SCOPED_APP_BUNDLE_H_
#define STANDIN_MAC_TEST_SCOPED_APP_BUNDLE_H_

#include <string_view>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/values.h"

namespace mac::test {

// Writes `dict` as an XML or binary property list.
[[nodiscard]] bool WritePropertyList(const base::FilePath& path,
                                     const base::Value::Dict& dict,
                                     bool binary = false);

class ScopedAppBundle {
 public:
  ScopedAppBundle();
  ScopedAppBundle(const ScopedAppBundle&) = delete;
  ScopedAppBundle& operator=(const ScopedAppBundle&) = delete;
  ~ScopedAppBundle();

  // Makes `<temp>/<name>/Contents` with the framework bundle's version
  // directory under it, and writes `info` as Contents/Info.plist unless it
  // is null.
  [[nodiscard]] bool Create(std::string_view name,
                            const base::Value::Dict* info);
  [[nodiscard]] bool Create(std::string_view name,
                            const base::Value::Dict& info) {
    return Create(name, &info);
  }
  // Puts "Sparkle.framework" with its Info.plist into the framework
  // bundle's private-frameworks folder.
  [[nodiscard]] bool AddSparkleFramework();

  const base::FilePath& path() const { return path_; }
  base::FilePath info_plist_path() const;
  const base::FilePath& framework_bundle_path() const {
    return framework_bundle_path_;
  }

 private:
  base::ScopedTempDir dir_;
  base::FilePath path_;
  base::FilePath framework_bundle_path_;
};

}  // namespace mac::test

#endif  // STANDIN_MAC_TEST_SCOPED_APP_BUNDLE_H_
