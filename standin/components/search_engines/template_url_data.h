// One search engine's record as a profile keeps it: its names, its URL
// templates and where it came from. TemplateURL wraps it with the engine's
// kind; TemplateURLDataToDictionary() gives the form in which it is stored
// and synced.
//
//   TemplateURLData data;
//   data.SetShortName(u"Example");
//   data.SetKeyword(u"ex");
//   data.SetURL("https://example.com/?q={searchTerms}");
//
// A plain value: copyable and movable.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_H_

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/time/time.h"

// The local id of a record that storage has not numbered.
inline constexpr int64_t kInvalidTemplateURLID = 0;

struct TemplateURLData {
  // Who put an engine there by policy.
  enum class PolicyOrigin {
    kNoPolicy = 0,
    kDefaultSearchProvider = 1,
    kSiteSearch = 2,
    kSearchAggregator = 3,
  };

  // A record with a fresh random sync GUID.
  TemplateURLData();
  TemplateURLData(const TemplateURLData&);
  TemplateURLData& operator=(const TemplateURLData&);
  TemplateURLData(TemplateURLData&&);
  TemplateURLData& operator=(TemplateURLData&&);
  ~TemplateURLData();

  void SetShortName(std::u16string_view short_name);
  const std::u16string& short_name() const { return short_name_; }
  void SetKeyword(std::u16string_view keyword);
  const std::u16string& keyword() const { return keyword_; }
  // The search URL template ("{searchTerms}" and the like).
  void SetURL(std::string_view url);
  const std::string& url() const { return url_; }

  void GenerateSyncGUID();

  std::string suggestions_url;
  std::string image_url;
  std::string image_translate_url;
  std::string new_tab_url;
  std::string contextual_search_url;
  std::string logo_url;
  std::string image_url_post_params;
  std::string image_translate_source_language_param_key;
  std::string image_translate_target_language_param_key;
  std::vector<std::string> search_intent_params;
  std::string favicon_url;
  std::vector<std::string> alternate_urls;
  std::vector<std::string> input_encodings;
  bool safe_for_autoreplace = false;
  bool preconnect_to_search_url = false;
  bool prefetch_likely_navigations = false;
  // Storage's number for the record; kInvalidTemplateURLID before storage
  // numbers it.
  int64_t id = kInvalidTemplateURLID;
  // The prepopulated engine it was made from, or 0.
  int prepopulate_id = 0;
  // Names the record across a user's devices.
  std::string sync_guid;
  base::Time date_created;
  base::Time last_modified;
  PolicyOrigin policy_origin = PolicyOrigin::kNoPolicy;
  bool created_from_play_api = false;

 private:
  std::u16string short_name_;
  std::u16string keyword_;
  std::string url_;
};

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_H_
