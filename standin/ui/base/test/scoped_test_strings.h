// Localized texts for a test: a fresh shared resource bundle holding
// `texts` by message id, cleaned up when the object goes.
//
//   ui::ScopedTestStrings strings({{IDS_X, "X"}});
//   l10n_util::GetStringUTF16(IDS_X);  // u"X"
//
// One at a time. Threading: the test's thread.

#ifndef STANDIN_UI_BASE_TEST_SCOPED_TEST_STRINGS_H_
#define STANDIN_UI_BASE_TEST_SCOPED_TEST_STRINGS_H_

#include <stdint.h>

#include <map>
#include <string>

#include "base/check.h"
#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace ui {

class ScopedTestStrings {
 public:
  explicit ScopedTestStrings(const std::map<uint16_t, std::string>& texts) {
    CHECK(dir_.CreateUniqueTempDir());
    const base::FilePath pack = dir_.GetPath().Append("strings.pak");
    CHECK(DataPack::WritePack(pack, texts));
    ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ResourceBundle::GetSharedInstance().AddDataPackFromPath(pack,
                                                            kScaleFactorNone);
  }
  ScopedTestStrings(const ScopedTestStrings&) = delete;
  ScopedTestStrings& operator=(const ScopedTestStrings&) = delete;
  // Before the pack's folder goes.
  ~ScopedTestStrings() { ResourceBundle::CleanupSharedInstance(); }

 private:
  base::ScopedTempDir dir_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_TEST_SCOPED_TEST_STRINGS_H_
