/*
 * Checks that an engine record survives the trip through its dictionary form, that the reader
 * refuses or repairs bad input, and which URL templates count as taking search terms. FullRecord()
 * and ExpectSameRecord() serve the round trip, while the rejection and wrong-type tests start from
 * JSON text, which can express dictionaries the writer would not produce. The tests share no state
 * and may run in any order.
 */
#include "components/search_engines/template_url_data_util.h"

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "base/strings/utf_string_conversions.h"
#include "components/search_engines/template_url.h"

namespace {

// `sync_guid` stays as the constructor made it. A member added to the record needs a value here
// and a comparison in ExpectSameRecord(), or the round trip would not notice its loss.
TemplateURLData FullRecord() {
  TemplateURLData data;
  data.SetShortName(u"Ex\u00e4mple");
  data.SetKeyword(u"ex");
  data.SetURL("https://example.com/?q={searchTerms}");
  data.suggestions_url = "https://example.com/ac?q={searchTerms}";
  data.image_url = "https://example.com/img";
  data.image_translate_url = "https://example.com/tr";
  data.new_tab_url = "https://example.com/ntp";
  data.contextual_search_url = "https://example.com/cs";
  data.logo_url = "https://example.com/logo.png";
  data.image_url_post_params = "a=1,b=2";
  data.image_translate_source_language_param_key = "sl";
  data.image_translate_target_language_param_key = "tl";
  data.search_intent_params = {"si", "udm"};
  data.favicon_url = "https://example.com/favicon.ico";
  data.alternate_urls = {"https://example.com/#q={searchTerms}",
                         "https://example.com/s?q={searchTerms}"};
  data.input_encodings = {"UTF-8"};
  data.safe_for_autoreplace = true;
  data.preconnect_to_search_url = true;
  data.prefetch_likely_navigations = true;
  // This is 2^53 + 1: a double would round it to 9007199254740992, so the comparison fails if the
  // id is ever carried as a JSON double.
  data.id = 9007199254740993;  // beyond a double's integers
  data.prepopulate_id = 501;
  // The two times differ by one microsecond, so swapping them shows. This one is odd and above
  // 2^53, where doubles lie two apart, so a double would turn it into 13300000000000000.
  data.date_created = base::Time::FromDeltaSinceWindowsEpoch(
      base::Microseconds(13300000000000001));
  data.last_modified = base::Time::FromDeltaSinceWindowsEpoch(
      base::Microseconds(13300000000000002));
  data.policy_origin = TemplateURLData::PolicyOrigin::kSiteSearch;
  data.created_from_play_api = true;
  return data;
}

// Uses EXPECT rather than ASSERT so that one run reports each member that differs, not just the
// first.
void ExpectSameRecord(const TemplateURLData& a, const TemplateURLData& b) {
  EXPECT_EQ(a.short_name(), b.short_name());
  EXPECT_EQ(a.keyword(), b.keyword());
  EXPECT_EQ(a.url(), b.url());
  EXPECT_EQ(a.suggestions_url, b.suggestions_url);
  EXPECT_EQ(a.image_url, b.image_url);
  EXPECT_EQ(a.image_translate_url, b.image_translate_url);
  EXPECT_EQ(a.new_tab_url, b.new_tab_url);
  EXPECT_EQ(a.contextual_search_url, b.contextual_search_url);
  EXPECT_EQ(a.logo_url, b.logo_url);
  EXPECT_EQ(a.image_url_post_params, b.image_url_post_params);
  EXPECT_EQ(a.image_translate_source_language_param_key,
            b.image_translate_source_language_param_key);
  EXPECT_EQ(a.image_translate_target_language_param_key,
            b.image_translate_target_language_param_key);
  EXPECT_EQ(a.search_intent_params, b.search_intent_params);
  EXPECT_EQ(a.favicon_url, b.favicon_url);
  EXPECT_EQ(a.alternate_urls, b.alternate_urls);
  EXPECT_EQ(a.input_encodings, b.input_encodings);
  EXPECT_EQ(a.safe_for_autoreplace, b.safe_for_autoreplace);
  EXPECT_EQ(a.preconnect_to_search_url, b.preconnect_to_search_url);
  EXPECT_EQ(a.prefetch_likely_navigations, b.prefetch_likely_navigations);
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.prepopulate_id, b.prepopulate_id);
  EXPECT_EQ(a.sync_guid, b.sync_guid);
  EXPECT_EQ(a.date_created, b.date_created);
  EXPECT_EQ(a.last_modified, b.last_modified);
  EXPECT_EQ(a.policy_origin, b.policy_origin);
  EXPECT_EQ(a.created_from_play_api, b.created_from_play_api);
}

TEST(TemplateURLDataUtilTest, RoundTripKeepsEveryMember) {
  const TemplateURLData full = FullRecord();
  TemplateURLData minimal;
  // The short name may be empty, but the keyword and URL need at least one character each, so this
  // record sits at the limit of what the reader accepts.
  minimal.SetShortName(u"");
  minimal.SetKeyword(u"k");
  minimal.SetURL("u");
  for (const TemplateURLData* data :
       std::initializer_list<const TemplateURLData*>{&full, &minimal}) {
    SCOPED_TRACE(data->url());
    base::Value::Dict dict = TemplateURLDataToDictionary(*data);
    std::unique_ptr<TemplateURLData> back = TemplateURLDataFromDictionary(dict);
    ASSERT_TRUE(back);
    ExpectSameRecord(*data, *back);
    // Stored and read again, as the preference file does.
    EXPECT_EQ(TemplateURLDataToDictionary(*back), dict);
  }
}

TEST(TemplateURLDataUtilTest, RejectsWhatCannotBeAnEngine) {
  // After the empty dictionary each row has a single defect: three lack one required member, two
  // hold an empty keyword or URL, and two hold a number or a list where text is needed. A failure
  // therefore points at one check.
  static const char* const kInputs[] = {
      R"({})",
      R"({"keyword": "k", "url": "u"})",
      R"({"short_name": "n", "url": "u"})",
      R"({"short_name": "n", "keyword": "k"})",
      R"({"short_name": "n", "keyword": "", "url": "u"})",
      R"({"short_name": "n", "keyword": "k", "url": ""})",
      R"({"short_name": 1, "keyword": "k", "url": "u"})",
      R"({"short_name": "n", "keyword": ["k"], "url": "u"})",
  };
  for (const char* input : kInputs) {
    std::optional<base::Value> value = base::JSONReader::Read(input);
    // Makes sure the text parsed, so that a null result below comes from the reader under test and
    // not from bad JSON.
    ASSERT_TRUE(value && value->is_dict()) << input;
    EXPECT_FALSE(TemplateURLDataFromDictionary(value->GetDict())) << input;
  }
}

TEST(TemplateURLDataUtilTest, MembersOfTheWrongTypeAreIgnored) {
  // `id` travels as decimal text, so the number 5 is ignored; `prepopulate_id` is a number, so the
  // text "3" is. In `alternate_urls` only the 2 is dropped and its neighbours keep their order. 99
  // has the right type but is not an accepted origin.
  std::optional<base::Value> value = base::JSONReader::Read(
      R"({"short_name": "n", "keyword": "k", "url": "u", "id": 5,
          "prepopulate_id": "3", "alternate_urls": ["a", 2, "b"],
          "policy_origin": 99, "created_from_play_api": "yes",
          "synced_guid": "g"})");
  ASSERT_TRUE(value);
  std::unique_ptr<TemplateURLData> data =
      TemplateURLDataFromDictionary(value->GetDict());
  ASSERT_TRUE(data);
  EXPECT_EQ(data->id, kInvalidTemplateURLID);
  EXPECT_EQ(data->prepopulate_id, 0);
  EXPECT_EQ(data->alternate_urls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(data->policy_origin, TemplateURLData::PolicyOrigin::kNoPolicy);
  EXPECT_FALSE(data->created_from_play_api);
  EXPECT_EQ(data->sync_guid, "g");
}

TEST(TemplateURLDataUtilTest, SupportsReplacement) {
  // A template needs a complete placeholder, plain or with `?`, and must lead to an http or https
  // address: an unclosed brace, another scheme or a placeholder standing alone fails.
  static const struct {
    const char* url;
    bool expected;
  } kCases[] = {
      {"https://example.com/?q={searchTerms}", true},
      {"http://example.com/s?q={searchTerms}&ie={inputEncoding}", true},
      {"{google:baseURL}search?q={searchTerms}&{google:RLZ}", true},
      {"https://example.com/?q={searchTerms?}", true},
      {"https://example.com/", false},
      {"https://example.com/?q={searchTerms", false},
      {"ftp://example.com/?q={searchTerms}", false},
      {"javascript:{searchTerms}", false},
      {"{searchTerms}", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(TemplateURL::URLTemplateSupportsReplacement(c.url), c.expected)
        << c.url;
  }
}

}  // namespace
