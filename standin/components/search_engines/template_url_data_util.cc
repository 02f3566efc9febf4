/*
 * Converts an engine record between three forms: the built-in prepopulated constant, the in-memory
 * TemplateURLData and the dictionary that is stored. Writing puts each field under a fixed key and
 * reading uses the same keys, so the two functions have to change together. Reading is lenient:
 * beyond the short name, keyword and URL, a missing or wrongly typed entry leaves the default in
 * place. Records made from prepopulated engines get a GUID derived from the engine's id in place
 * of a random one.
 */
#include "components/search_engines/template_url_data_util.h"

#include <stdint.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/strings/string_number_conversions.h"
#include "base/strings/stringprintf.h"
#include "base/strings/utf_string_conversions.h"

namespace {

// These strings are the stored format: renaming one makes existing records lose that field on the
// next read, and for the short name, keyword or URL lose the whole record.
constexpr char kShortName[] = "short_name";
constexpr char kKeyword[] = "keyword";
constexpr char kURL[] = "url";
constexpr char kSuggestionsURL[] = "suggestions_url";
constexpr char kImageURL[] = "image_url";
constexpr char kImageTranslateURL[] = "image_translate_url";
constexpr char kNewTabURL[] = "new_tab_url";
constexpr char kContextualSearchURL[] = "contextual_search_url";
constexpr char kLogoURL[] = "logo_url";
constexpr char kImageURLPostParams[] = "image_url_post_params";
constexpr char kImageTranslateSourceLanguageParamKey[] =
    "image_translate_source_language_param_key";
constexpr char kImageTranslateTargetLanguageParamKey[] =
    "image_translate_target_language_param_key";
constexpr char kSearchIntentParams[] = "search_intent_params";
constexpr char kFaviconURL[] = "favicon_url";
constexpr char kAlternateURLs[] = "alternate_urls";
constexpr char kInputEncodings[] = "input_encodings";
constexpr char kSafeForAutoReplace[] = "safe_for_autoreplace";
constexpr char kPreconnectToSearchURL[] = "preconnect_to_search_url";
constexpr char kPrefetchLikelyNavigations[] = "prefetch_likely_navigations";
constexpr char kID[] = "id";
constexpr char kPrepopulateID[] = "prepopulate_id";
constexpr char kSyncGUID[] = "synced_guid";
constexpr char kDateCreated[] = "date_created";
constexpr char kLastModified[] = "last_modified";
constexpr char kPolicyOrigin[] = "policy_origin";
constexpr char kCreatedFromPlayAPI[] = "created_from_play_api";

base::Value::List ToList(const std::vector<std::string>& strings) {
  base::Value::List list;
  for (const std::string& s : strings) {
    list.Append(s);
  }
  return list;
}

// The list's strings; members of another type are skipped.
void ReadList(const base::Value::Dict& dict,
              std::string_view key,
              std::vector<std::string>* out) {
  // A missing key or a value that is not a list leaves `out` untouched, whereas an empty list
  // clears it.
  const base::Value::List* list = dict.FindList(key);
  if (!list) {
    return;
  }
  out->clear();
  for (const base::Value& item : *list) {
    if (item.is_string()) {
      out->push_back(item.GetString());
    }
  }
}

void ReadString(const base::Value::Dict& dict,
                std::string_view key,
                std::string* out) {
  // A stored empty string still overwrites; only a missing key or another type keeps the old
  // value.
  if (const std::string* value = dict.FindString(key)) {
    *out = *value;
  }
}

void ReadBool(const base::Value::Dict& dict, std::string_view key, bool* out) {
  if (std::optional<bool> value = dict.FindBool(key)) {
    *out = *value;
  }
}

bool ReadInt64Text(const base::Value::Dict& dict,
                   std::string_view key,
                   int64_t* out) {
  // 64-bit numbers travel as decimal text because base::Value's integer is a 32-bit int. On
  // failure `out` may hold a partly parsed value, so callers pass a local and use it only when
  // this returns true.
  const std::string* text = dict.FindString(key);
  return text && base::StringToInt64(*text, out);
}

void ReadTime(const base::Value::Dict& dict,
              std::string_view key,
              base::Time* out) {
  int64_t us = 0;
  // The inverse of TimeText(), in microseconds: "1000000" is one second after the Windows epoch.
  if (ReadInt64Text(dict, key, &us)) {
    *out = base::Time::FromDeltaSinceWindowsEpoch(base::Microseconds(us));
  }
}

std::string TimeText(base::Time time) {
  // A null time is 0 microseconds here, so it is written as "0" and reads back as null.
  return base::NumberToString(
      static_cast<long long>(time.ToDeltaSinceWindowsEpoch().InMicroseconds()));
}

std::vector<std::string> ToStrings(base::span<const char* const> strings) {
  return std::vector<std::string>(strings.begin(), strings.end());
}

bool IsAllowed(const char* text) {
  // Any text but exactly "ALLOWED", the empty default included, means no; the null test is needed
  // because a string_view cannot be built from a null pointer.
  return text && std::string_view(text) == "ALLOWED";
}

}  // namespace

base::Value::Dict TemplateURLDataToDictionary(const TemplateURLData& data) {
  base::Value::Dict dict;
  dict.Set(kShortName, data.short_name());
  dict.Set(kKeyword, data.keyword());
  dict.Set(kURL, data.url());
  dict.Set(kSuggestionsURL, data.suggestions_url);
  dict.Set(kImageURL, data.image_url);
  dict.Set(kImageTranslateURL, data.image_translate_url);
  dict.Set(kNewTabURL, data.new_tab_url);
  dict.Set(kContextualSearchURL, data.contextual_search_url);
  dict.Set(kLogoURL, data.logo_url);
  dict.Set(kImageURLPostParams, data.image_url_post_params);
  dict.Set(kImageTranslateSourceLanguageParamKey,
           data.image_translate_source_language_param_key);
  dict.Set(kImageTranslateTargetLanguageParamKey,
           data.image_translate_target_language_param_key);
  dict.Set(kSearchIntentParams, ToList(data.search_intent_params));
  dict.Set(kFaviconURL, data.favicon_url);
  dict.Set(kAlternateURLs, ToList(data.alternate_urls));
  dict.Set(kInputEncodings, ToList(data.input_encodings));
  dict.Set(kSafeForAutoReplace, data.safe_for_autoreplace);
  dict.Set(kPreconnectToSearchURL, data.preconnect_to_search_url);
  dict.Set(kPrefetchLikelyNavigations, data.prefetch_likely_navigations);
  dict.Set(kID, base::NumberToString(static_cast<long long>(data.id)));
  dict.Set(kPrepopulateID, data.prepopulate_id);
  dict.Set(kSyncGUID, data.sync_guid);
  dict.Set(kDateCreated, TimeText(data.date_created));
  dict.Set(kLastModified, TimeText(data.last_modified));
  // Stored by number, so the enumerators' values must stay fixed.
  dict.Set(kPolicyOrigin, static_cast<int>(data.policy_origin));
  dict.Set(kCreatedFromPlayAPI, data.created_from_play_api);
  return dict;
}

std::unique_ptr<TemplateURLData> TemplateURLDataFromDictionary(
    const base::Value::Dict& dict) {
  const std::string* short_name = dict.FindString(kShortName);
  const std::string* keyword = dict.FindString(kKeyword);
  const std::string* url = dict.FindString(kURL);
  // The short name has to be present but may be empty; an empty keyword or URL rejects the record.
  // DefaultSearchManager then falls back as if nothing were stored.
  if (!short_name || !keyword || !url || keyword->empty() || url->empty()) {
    return nullptr;
  }
  auto data = std::make_unique<TemplateURLData>();
  data->SetShortName(base::UTF8ToUTF16(*short_name));
  data->SetKeyword(base::UTF8ToUTF16(*keyword));
  data->SetURL(*url);
  ReadString(dict, kSuggestionsURL, &data->suggestions_url);
  ReadString(dict, kImageURL, &data->image_url);
  ReadString(dict, kImageTranslateURL, &data->image_translate_url);
  ReadString(dict, kNewTabURL, &data->new_tab_url);
  ReadString(dict, kContextualSearchURL, &data->contextual_search_url);
  ReadString(dict, kLogoURL, &data->logo_url);
  ReadString(dict, kImageURLPostParams, &data->image_url_post_params);
  ReadString(dict, kImageTranslateSourceLanguageParamKey,
             &data->image_translate_source_language_param_key);
  ReadString(dict, kImageTranslateTargetLanguageParamKey,
             &data->image_translate_target_language_param_key);
  ReadList(dict, kSearchIntentParams, &data->search_intent_params);
  ReadString(dict, kFaviconURL, &data->favicon_url);
  ReadList(dict, kAlternateURLs, &data->alternate_urls);
  ReadList(dict, kInputEncodings, &data->input_encodings);
  ReadBool(dict, kSafeForAutoReplace, &data->safe_for_autoreplace);
  ReadBool(dict, kPreconnectToSearchURL, &data->preconnect_to_search_url);
  ReadBool(dict, kPrefetchLikelyNavigations,
           &data->prefetch_likely_navigations);
  int64_t id = kInvalidTemplateURLID;
  if (ReadInt64Text(dict, kID, &id)) {
    data->id = id;
  }
  if (std::optional<int> prepopulate_id = dict.FindInt(kPrepopulateID)) {
    data->prepopulate_id = *prepopulate_id;
  }
  // Replaces the random GUID from the constructor. A dictionary without one keeps the random
  // value, which then differs from one read to the next.
  ReadString(dict, kSyncGUID, &data->sync_guid);
  ReadTime(dict, kDateCreated, &data->date_created);
  ReadTime(dict, kLastModified, &data->last_modified);
  // Range check before the cast: 0 to 3 name enumerators, while a stored 4 or -1 leaves kNoPolicy.
  // An enumerator added after kSearchAggregator needs this bound moved, or it reads back as
  // kNoPolicy.
  if (std::optional<int> origin = dict.FindInt(kPolicyOrigin);
      origin && *origin >= 0 &&
      *origin <=
          static_cast<int>(TemplateURLData::PolicyOrigin::kSearchAggregator)) {
    data->policy_origin = static_cast<TemplateURLData::PolicyOrigin>(*origin);
  }
  ReadBool(dict, kCreatedFromPlayAPI, &data->created_from_play_api);
  return data;
}

std::unique_ptr<TemplateURLData> TemplateURLDataFromPrepopulatedEngine(
    const TemplateURLPrepopulateData::PrepopulatedEngine& engine) {
  auto data = std::make_unique<TemplateURLData>();
  data->SetShortName(engine.name);
  data->SetKeyword(engine.keyword);
  data->SetURL(engine.search_url);
  // These texts can be assigned straight from char pointers because a record's unfilled fields are
  // "" and not null, which std::string could not take.
  data->suggestions_url = engine.suggest_url;
  data->image_url = engine.image_url;
  data->image_translate_url = engine.image_translate_url;
  data->new_tab_url = engine.new_tab_url;
  data->contextual_search_url = engine.contextual_search_url;
  data->logo_url = engine.logo_url;
  data->image_url_post_params = engine.image_url_post_params;
  data->image_translate_source_language_param_key =
      engine.image_translate_source_language_param_key;
  data->image_translate_target_language_param_key =
      engine.image_translate_target_language_param_key;
  data->search_intent_params = ToStrings(engine.search_intent_params);
  data->favicon_url = engine.favicon_url;
  data->alternate_urls = ToStrings(engine.alternate_urls);
  // A list of one, "UTF-8" for naver, since the record names a single encoding.
  data->input_encodings = {engine.encoding};
  data->safe_for_autoreplace = true;
  data->preconnect_to_search_url = IsAllowed(engine.preconnect_to_search_url);
  data->prefetch_likely_navigations =
      IsAllowed(engine.prefetch_likely_navigations);
  // Links the record back to its engine; MergeIntoPrepopulatedData() matches engines by this
  // number.
  data->prepopulate_id = engine.id;
  // The id fills the last group, zero-padded to twelve digits: naver's 67 ends the GUID in
  // 000000000067. An engine so has the same GUID on every call and in every profile, and different
  // ids give different GUIDs.
  data->sync_guid =
      base::StringPrintf("5e1f0c2a-7b3d-4e8a-9c61-%012d", engine.id);
  return data;
}
