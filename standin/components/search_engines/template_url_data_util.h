// The dictionary form of an engine record, in which the platform stores the
// default engine ("default_search_provider_data.template_url_data") and in
// which records travel between devices; and the record made from a
// prepopulated engine.
//
//   base::Value::Dict dict = TemplateURLDataToDictionary(data);
//   std::unique_ptr<TemplateURLData> back =
//       TemplateURLDataFromDictionary(dict);  // equal to `data`
//
// The dictionary may come from another device or an edited file: reading it
// checks each member's type and ignores members of the wrong type.
//
// Threading: any; pure functions.

#ifndef STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_UTIL_H_
#define STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_UTIL_H_

#include <memory>

#include "base/values.h"
#include "components/search_engines/prepopulated_engines.h"
#include "components/search_engines/template_url_data.h"

// Every member of `data`; local id and times as decimal text.
base::Value::Dict TemplateURLDataToDictionary(const TemplateURLData& data);

// Null unless "short_name", "keyword" and "url" are strings and the last two
// are not empty.
std::unique_ptr<TemplateURLData> TemplateURLDataFromDictionary(
    const base::Value::Dict& dict);

// The record of `engine`. Its sync GUID is the one the engine's record kept
// in storage since its first start: a fixed GUID per prepopulated id, as
// this stand-in has no engine storage to keep a random one in.
std::unique_ptr<TemplateURLData> TemplateURLDataFromPrepopulatedEngine(
    const TemplateURLPrepopulateData::PrepopulatedEngine& engine);

#endif  // STANDIN_COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_DATA_UTIL_H_
