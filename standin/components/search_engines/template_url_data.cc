/*
 * Holds the out-of-line members of the engine record, whose setters copy the text they are given.
 */
#include "components/search_engines/template_url_data.h"

#include "base/uuid.h"

TemplateURLData::TemplateURLData() {
  // Each default-constructed record gets its own identity, while copies keep the GUID of their
  // source; code that rebuilds a known engine must overwrite this value.
  GenerateSyncGUID();
}

TemplateURLData::TemplateURLData(const TemplateURLData&) = default;
TemplateURLData& TemplateURLData::operator=(const TemplateURLData&) = default;
TemplateURLData::TemplateURLData(TemplateURLData&&) = default;
TemplateURLData& TemplateURLData::operator=(TemplateURLData&&) = default;
TemplateURLData::~TemplateURLData() = default;

void TemplateURLData::SetShortName(std::u16string_view short_name) {
  short_name_ = std::u16string(short_name);
}

void TemplateURLData::SetKeyword(std::u16string_view keyword) {
  keyword_ = std::u16string(keyword);
}

void TemplateURLData::SetURL(std::string_view url) {
  url_ = std::string(url);
}

void TemplateURLData::GenerateSyncGUID() {
  sync_guid = base::Uuid::GenerateRandomV4().AsLowercaseString();
}
