/*
 * Checks the type mapping and the loader against the shared data files themselves. The fixture
 * reads the corpus text anew for each test, and the tests parse it on their own to work out what
 * to expect. Absent data leads to a skip, not a failure.
 */
#include "bench/support/ad_block_bench_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "base/strings/string_split.h"
#include "base/values.h"

namespace pelva::bench {
namespace {

using blink::mojom::ResourceType;

class AdBlockBenchDataTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!base::ReadFileToString(
            data_dir_.AppendASCII("requests/annotated-dev.jsonl"), &corpus_)) {
      // A skip raised in SetUp also keeps the test body from running, so the tests can rely on
      // corpus_ having been read.
      GTEST_SKIP() << "no shared request corpus in " << data_dir_;
    }
  }

  const base::FilePath data_dir_{TESSAL_TEST_DATA_DIR};
  std::string corpus_;
};

// A corpus type without a mapping would be measured as a generic
// sub-resource, which the engines treat differently.
TEST_F(AdBlockBenchDataTest, EveryCorpusTypeHasTheBrowsersResourceType) {
  std::set<std::string> types;
  for (std::string_view line : base::SplitStringPiece(
           corpus_, "\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(line);
    if (const std::string* type =
            record ? record->FindString("type") : nullptr) {
      types.insert(*type);
    }
  }
  ASSERT_FALSE(types.empty());
  for (const std::string& type : types) {
    // Comparing the two truth values checks both directions: a named type that falls back to
    // kSubResource fails, and so does "other" if it gets a mapping of its own.
    EXPECT_EQ(type == "other",
              ResourceTypeOf(type) == ResourceType::kSubResource)
        << type;
  }
  EXPECT_EQ(ResourceTypeOf("document"), ResourceType::kMainFrame);
  EXPECT_EQ(ResourceTypeOf("fetch"), ResourceType::kXhr);
}

TEST_F(AdBlockBenchDataTest, ReadsTheListsAndEachRequestInOrder) {
  std::optional<AdBlockBenchData> data = ReadAdBlockBenchData(data_dir_);
  if (!data) {
    GTEST_SKIP() << "no shared filter lists in " << data_dir_;
  }
  std::string easylist;
  ASSERT_TRUE(base::ReadFileToString(
      data_dir_.AppendASCII("lists/easylist.txt"), &easylist));
  EXPECT_TRUE(data->lists.starts_with(easylist + "\n"));
  ASSERT_FALSE(data->requests.empty());
  // Without a newline, find gives npos and substr takes the whole text. The first line has to be a
  // complete record, as the loader leaves out any other and requests[0] would then come from a
  // later line.
  const std::string first_line = corpus_.substr(0, corpus_.find('\n'));
  std::optional<base::Value::Dict> first =
      base::JSONReader::ReadDict(first_line);
  ASSERT_TRUE(first);
  EXPECT_EQ(data->requests[0].url, GURL(*first->FindString("url")));
  EXPECT_EQ(data->requests[0].source_url, *first->FindString("sourceUrl"));
  EXPECT_EQ(data->requests[0].type, ResourceTypeOf(*first->FindString("type")));

  EXPECT_FALSE(ReadAdBlockBenchData(data_dir_.AppendASCII("absent")));
}

}  // namespace
}  // namespace pelva::bench
