/*
 * Answers a renderer's cosmetic-filter questions by unpacking the request, asking the ad-block
 * service and running the reply callback before returning. The class and id query arrives as JSON
 * text and is parsed here, while the page query passes through as it is.
 */
#include "components/cosmetic_filters/browser/cosmetic_filters_resources.h"

#include <optional>
#include <utility>

#include "base/json/json_reader.h"
#include "components/pelva_palisar/browser/ad_block_service.h"

namespace cosmetic_filters {

namespace {

// The text entries of `dict`'s list `key`, in order; others are skipped.
std::vector<std::string> TextEntries(const base::Value::Dict& dict,
                                     std::string_view key) {
  std::vector<std::string> texts;
  // A missing key or a value that is not a list gives an empty result, so a request with only
  // "ids" still works.
  if (const base::Value::List* list = dict.FindList(key)) {
    for (const base::Value& entry : *list) {
      if (entry.is_string()) {
        texts.push_back(entry.GetString());
      }
    }
  }
  return texts;
}

}  // namespace

CosmeticFiltersResourcesImpl::CosmeticFiltersResourcesImpl(
    pelva_palisar::AdBlockService* service)
    : service_(service) {}

CosmeticFiltersResourcesImpl::~CosmeticFiltersResourcesImpl() = default;

void CosmeticFiltersResourcesImpl::HiddenClassIdSelectors(
    const std::string& input,
    const std::vector<std::string>& exceptions,
    HiddenClassIdSelectorsCallback callback) {
  std::optional<base::Value> parsed = base::JSONReader::Read(input);
  if (!parsed || !parsed->is_dict()) {
    // Malformed input still runs the callback, so the renderer gets its answer and the service is
    // not asked.
    std::move(callback).Run(base::Value::Dict());
    return;
  }
  std::move(callback).Run(service_->HiddenClassIdSelectors(
      TextEntries(parsed->GetDict(), "classes"),
      TextEntries(parsed->GetDict(), "ids"), exceptions));
}

void CosmeticFiltersResourcesImpl::UrlCosmeticResources(
    const std::string& url,
    bool aggressive_blocking,
    UrlCosmeticResourcesCallback callback) {
  // The service's dictionary is wrapped because this reply is declared as a general value.
  std::move(callback).Run(base::Value(
      service_->UrlCosmeticResources(url, aggressive_blocking)));
}

}  // namespace cosmetic_filters
