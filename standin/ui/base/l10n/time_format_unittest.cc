/*
 * Checks the elapsed texts for choice of unit, rounding and language. The first test sets up no
 * bundle and so expects the English fallback; the second sets one up for German and takes it down
 * afterwards.
 */
#include "ui/base/l10n/time_format.h"

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "ui/base/resource/resource_bundle.h"

namespace ui {
namespace {

TEST(TimeFormatTest, ElapsedTextsUseTheLargestUnitRounded) {
  // 89 seconds leave 29 over a minute and round down; 90 leave exactly half and round up to 2. The
  // unit is chosen before rounding, so 23 hours stay hours. The largest delta shows that rounding
  // does not overflow and that digits are not grouped.
  static const struct {
    base::TimeDelta delta;
    const char* text;
  } kCases[] = {
      {base::Seconds(0), "0 seconds ago"},
      {base::Seconds(1), "1 second ago"},
      {base::Seconds(59), "59 seconds ago"},
      {base::Seconds(89), "1 minute ago"},
      {base::Seconds(90), "2 minutes ago"},
      {base::Hours(23), "23 hours ago"},
      {base::Hours(36), "2 days ago"},
      {base::Seconds(-5), "0 seconds ago"},
      {base::TimeDelta::Max(), "106751991167301 days ago"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(base::UTF16ToUTF8(TimeFormat::Simple(TimeFormat::FORMAT_ELAPSED,
                                                   TimeFormat::LENGTH_LONG,
                                                   c.delta)),
              c.text)
        << c.delta.InSeconds();
  }
}

TEST(TimeFormatTest, ElapsedTextsSpeakTheBundlesLanguage) {
  ResourceBundle::InitSharedInstanceWithLocale("de");
  EXPECT_EQ(base::UTF16ToUTF8(TimeFormat::Simple(TimeFormat::FORMAT_ELAPSED,
                                                 TimeFormat::LENGTH_LONG,
                                                 base::Minutes(5))),
            "vor 5 Minuten");
  ResourceBundle::CleanupSharedInstance();
}

}  // namespace
}  // namespace ui
