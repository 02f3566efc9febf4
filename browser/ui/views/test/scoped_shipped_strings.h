// The texts as the browser ships them, for a test that checks what a view
// shows: the shared resource bundle in "en-US" with the build's own pack,
// cleaned up again when the object goes. The test target defines
// TESSAL_FRAMEWORK_DIR and depends on pelva_resource_packs.
//
//   ScopedShippedStrings strings;
//   EXPECT_EQ(l10n_util::GetStringUTF16(IDS_X), u"...");
//
// Threading: the test's thread.

#ifndef BROWSER_UI_VIEWS_TEST_SCOPED_SHIPPED_STRINGS_H_
#define BROWSER_UI_VIEWS_TEST_SCOPED_SHIPPED_STRINGS_H_

#include "base/files/file_path.h"
#include "ui/base/resource/resource_bundle.h"

class ScopedShippedStrings {
 public:
  ScopedShippedStrings() {
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        base::FilePath(TESSAL_FRAMEWORK_DIR)
            .Append("Resources")
            .Append("pelva_resources.pak"),
        ui::kScaleFactorNone);
  }
  ScopedShippedStrings(const ScopedShippedStrings&) = delete;
  ScopedShippedStrings& operator=(const ScopedShippedStrings&) = delete;
  ~ScopedShippedStrings() { ui::ResourceBundle::CleanupSharedInstance(); }
};

#endif  // BROWSER_UI_VIEWS_TEST_SCOPED_SHIPPED_STRINGS_H_
