/*
 * Checks property list reading and NSBundle against files and directories made for each test. The
 * bundle tests first create a ScopedAppBundle, whose path MainBundle() then reports, and build
 * frameworks inside its framework bundle. Because an NSBundle keeps the outcome of its first
 * Info.plist read, the tests put files in place before asking and take a new object after a
 * change.
 */
#include "mac/foundation/ns_bundle.h"

#include <gtest/gtest.h>

#include <string>

#include "base/apple/bundle_locations.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "mac/foundation/property_list.h"
#include "mac/sparkle/su_updater.h"
#include "mac/test/scoped_app_bundle.h"

namespace {

// Mixes strings, a fraction, positive and negative integers, a boolean, a list and a nested
// dictionary, so a value that came back as another type would break the equality check.
base::Value::Dict SampleInfo() {
  return base::Value::Dict()
      .Set("CFBundleVersion", "156.1.98.63")
      .Set("LSMinimumSystemVersion", 10.14)
      .Set("Count", 7)
      .Set("Negative", -3)
      .Set("Enabled", true)
      .Set("List", base::Value::List().Append("a").Append(2))
      .Set("Nested", base::Value::Dict().Set("key", "value"));
}

TEST(PropertyListTest, ReadsXmlAndBinaryAlike) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  // Both formats go to the same path in turn, and the reader is not told which one it gets.
  for (bool binary : {false, true}) {
    const base::FilePath path = dir.GetPath().Append("Info.plist");
    ASSERT_TRUE(mac::test::WritePropertyList(path, SampleInfo(), binary));
    std::optional<base::Value::Dict> read =
        mac::DictionaryWithContentsOfFile(path);
    ASSERT_TRUE(read) << "binary " << binary;
    EXPECT_EQ(*read, SampleInfo()) << "binary " << binary;
  }
}

TEST(PropertyListTest, RejectsWhatIsNoDictionary) {
  // Covers empty input, plain text, a dictionary cut off in the middle, complete lists whose root
  // is an array or a string, and a binary header followed by junk.
  static const char* const kRejected[] = {
      "",
      "not a property list",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>a"
      "</string></array></plist>",
      "<?xml version=\"1.0\"?><plist version=\"1.0\"><string>a</string>"
      "</plist>",
      "bplist00garbage",
  };
  for (const char* bytes : kRejected) {
    EXPECT_FALSE(mac::DictionaryWithPropertyListBytes(bytes)) << bytes;
  }
  // A file that does not exist gives the same empty result as malformed bytes.
  EXPECT_FALSE(
      mac::DictionaryWithContentsOfFile(base::FilePath("/nonexistent/plist")));
}

TEST(NSBundleTest, MainBundleReadsContentsInfoPlist) {
  mac::test::ScopedAppBundle app;
  ASSERT_TRUE(app.Create("Tessal.app", SampleInfo()));
  NSBundle* bundle = NSBundle::MainBundle();
  EXPECT_EQ(bundle->BundlePath(), app.path());
  const base::Value* version =
      bundle->ObjectForInfoDictionaryKey("CFBundleVersion");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->GetString(), "156.1.98.63");
  // The Info.plist was read, but a key it lacks still gives null.
  EXPECT_FALSE(bundle->ObjectForInfoDictionaryKey("KSChannelID"));
  EXPECT_EQ(bundle->PrivateFrameworksPath(),
            app.path().Append("Contents").Append("Frameworks"));
}

TEST(NSBundleTest, MissingOrMalformedInfoPlistGivesNoDictionary) {
  mac::test::ScopedAppBundle app;
  ASSERT_TRUE(app.Create("Tessal.app", nullptr));
  EXPECT_FALSE(NSBundle::MainBundle()->InfoDictionary());

  mac::test::ScopedAppBundle malformed;
  ASSERT_TRUE(malformed.Create("Other.app", nullptr));
  // Written before the first InfoDictionary() call on this bundle, because a later write would not
  // be seen by an object that has already read.
  ASSERT_TRUE(base::WriteFile(malformed.info_plist_path(), "<plist><dict>"));
  EXPECT_FALSE(NSBundle::MainBundle()->InfoDictionary());
  // The key lookup has to cope with the absent dictionary and give null as well.
  EXPECT_FALSE(NSBundle::MainBundle()->ObjectForInfoDictionaryKey("a"));
}

TEST(NSBundleTest, FrameworkBundleKeepsItsOwnLayout) {
  mac::test::ScopedAppBundle app;
  ASSERT_TRUE(app.Create("Tessal.app", SampleInfo()));
  std::unique_ptr<NSBundle> framework =
      NSBundle::BundleWithPath(base::apple::FrameworkBundlePath());
  ASSERT_TRUE(framework);
  // The framework directory does not end in ".app", so "Frameworks" sits directly below it,
  // without "Contents". The path is only put together, not checked: the next expectation shows
  // that no directory is there yet.
  EXPECT_EQ(framework->PrivateFrameworksPath(),
            app.framework_bundle_path().Append("Frameworks"));
  EXPECT_FALSE(NSBundle::BundleWithPath(
      app.framework_bundle_path().Append("Frameworks")));
}

// Goes through three stages: no directory, a directory without an Info.plist, and the complete
// framework. Only the last one loads.
TEST(NSBundleTest, SparkleLoadsOnlyWithItsFolderAndInfoPlist) {
  mac::test::ScopedAppBundle app;
  ASSERT_TRUE(app.Create("Tessal.app", SampleInfo()));
  const base::FilePath sparkle = app.framework_bundle_path()
                                     .Append("Frameworks")
                                     .Append("Sparkle.framework");
  EXPECT_FALSE(NSBundle::BundleWithPath(sparkle)) << "no folder";

  ASSERT_TRUE(base::CreateDirectory(sparkle));
  std::unique_ptr<NSBundle> without_plist = NSBundle::BundleWithPath(sparkle);
  ASSERT_TRUE(without_plist);
  EXPECT_FALSE(without_plist->Load()) << "no Info.plist";
  // A failed load leaves the class table empty.
  EXPECT_FALSE(without_plist->ClassNamed("SUUpdater"));

  ASSERT_TRUE(app.AddSparkleFramework());
  // A fresh object is needed, since without_plist has already remembered that its Info.plist is
  // missing.
  std::unique_ptr<NSBundle> bundle = NSBundle::BundleWithPath(sparkle);
  ASSERT_TRUE(bundle->Load());
  EXPECT_TRUE(bundle->IsLoaded());
  const NSBundleClass* updater_class = bundle->ClassNamed("SUUpdater");
  ASSERT_TRUE(updater_class);
  // The class entry must hand out the very same shared object, not merely an equal one.
  EXPECT_EQ(updater_class->shared_instance(), SUUpdater::SharedUpdater());
  // Loading does not make every name available; only the classes listed for the framework are
  // found.
  EXPECT_FALSE(bundle->ClassNamed("SUAppcast"));
}

TEST(NSBundleTest, UnknownFrameworkNeverLoads) {
  mac::test::ScopedAppBundle app;
  ASSERT_TRUE(app.Create("Tessal.app", SampleInfo()));
  const base::FilePath other = app.framework_bundle_path()
                                   .Append("Frameworks")
                                   .Append("Other.framework");
  ASSERT_TRUE(base::CreateDirectory(other.Append("Resources")));
  // With the directory and a readable Info.plist in place, the unknown directory name is the only
  // reason left for Load() to fail.
  ASSERT_TRUE(mac::test::WritePropertyList(
      other.Append("Resources").Append("Info.plist"), SampleInfo()));
  std::unique_ptr<NSBundle> bundle = NSBundle::BundleWithPath(other);
  ASSERT_TRUE(bundle);
  // Confirms that the Info.plist is readable, so the failure below cannot come from it.
  EXPECT_TRUE(bundle->InfoDictionary());
  EXPECT_FALSE(bundle->Load());
}

}  // namespace
