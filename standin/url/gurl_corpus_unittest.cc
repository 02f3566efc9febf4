// GURL over the shared corpus of real request URLs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "base/json/json_reader.h"
#include "base/values.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

std::string DataDir() {
  const char* env = std::getenv("TESSAL_TEST_DATA_DIR");
  return env && *env ? env : TESSAL_TEST_DATA_DIR;
}

TEST(GURLCorpusTest, RealRequestURLsAreValidAndCanonical) {
  const std::string path = DataDir() + "/requests/annotated-dev.jsonl";
  std::ifstream file(path);
  if (!file) {
    GTEST_SKIP() << "no request corpus at " << path;
  }
  size_t urls = 0;
  size_t invalid = 0;
  std::string line;
  while (std::getline(file, line)) {
    std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(line);
    ASSERT_TRUE(record) << line;
    for (const char* key : {"url", "sourceUrl"}) {
      const std::string* text = record->FindString(key);
      if (!text) {
        continue;
      }
      ++urls;
      GURL url(*text);
      if (!url.is_valid()) {
        // The corpus records a few requests to a bare "https://", which has
        // no host and is no URL.
        EXPECT_TRUE(text->ends_with("://")) << *text;
        ++invalid;
        continue;
      }
      EXPECT_TRUE(url.SchemeIsHTTPOrHTTPS() || url.SchemeIsWSOrWSS() ||
                  url.SchemeIs("data") || url.IsAboutBlank())
          << *text;
      EXPECT_EQ(url.spec(), GURL(url.spec()).spec()) << *text;
      if (url.IsStandard()) {
        EXPECT_TRUE(url.has_host()) << *text;
        EXPECT_FALSE(url::Origin::Create(url).opaque()) << *text;
      }
    }
  }
  EXPECT_GT(urls, 4000u);
  EXPECT_LT(invalid, 20u);
}

}  // namespace
