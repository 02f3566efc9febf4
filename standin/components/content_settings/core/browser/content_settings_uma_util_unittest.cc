/*
 * Checks case by case that an embedder's number for a type comes first, that its -1 falls back to
 * the platform's value, and that a type outside the platform's range gives -1.
 */
#include "components/content_settings/core/browser/content_settings_uma_util.h"

#include <gtest/gtest.h>

namespace content_settings_uma_util {
namespace {

using T = ContentSettingsType;

// Numbers one embedder type, and leaves the rest to the platform.
int EmbedderValues(ContentSettingsType type) {
  return type == static_cast<T>(121) ? 900 : -1;
}

TEST(ContentSettingsUmaUtilTest, EmbedderNumbersItsTypesFirst) {
  const struct {
    bool with_embedder;
    ContentSettingsType type;
    int expected;
  } kCases[] = {
      {false, T::COOKIES, 0},
      {false, T::TOP_LEVEL_STORAGE_ACCESS, 84},
      {false, static_cast<T>(121), -1},
      {false, T::DEFAULT, -1},
      {true, static_cast<T>(121), 900},
      {true, static_cast<T>(122), -1},
      {true, T::POPUPS, 4},
  };
  for (const auto& c : kCases) {
    SetEmbedderHistogramValues(c.with_embedder ? &EmbedderValues : nullptr);
    EXPECT_EQ(c.expected, ContentSettingTypeToHistogramValue(c.type))
        << "type " << static_cast<int>(c.type) << " embedder "
        << c.with_embedder;
  }
  // The installed function is process-wide, so it is cleared for whatever test runs next in this
  // binary.
  SetEmbedderHistogramValues(nullptr);
}

}  // namespace
}  // namespace content_settings_uma_util
