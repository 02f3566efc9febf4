/*
 * Converts the bridge's owned records into C++ values and builds engines from filled filter sets.
 * Texts that are present get copied into std::string and released, and a list's metadata or a
 * match result is then dropped as a whole. A FilterSetBuilder gathers lists and remembers the
 * first refusal; BuildRuleEngine consumes it and checks that refusal before it asks the engine for
 * anything.
 */
#include "components/pelva_palisar/browser/engine_handles.h"

#include <utility>

namespace pelva_palisar {

std::string TakeOwnedText(OwnedText& text) {
  std::string value = text.len ? std::string(text.data, text.len) : "";
  // The copy above has to come first, since text.data may not be read after this call.
  DropOwnedText(&text);
  return value;
}

RuleEnginePtr NewEmptyRuleEngine() {
  return RuleEnginePtr(BoxRuleEngine(RuleEngineCreateEmpty()));
}

FilterSetBuilder::FilterSetBuilder() : set_(NewFilterSet()) {}
FilterSetBuilder::FilterSetBuilder(FilterSetBuilder&&) = default;
FilterSetBuilder& FilterSetBuilder::operator=(FilterSetBuilder&&) = default;
FilterSetBuilder::~FilterSetBuilder() = default;

FilterListMetadataValue FilterSetBuilder::AddFilterList(
    std::string_view list,
    uint8_t permission_mask) {
  FilterListMetadata meta = FilterSetAddFilterList(
      set_.get(), list.data(), list.size(), permission_mask);
  FilterListMetadataValue value;
  if (meta.title_present) {
    value.title = TakeOwnedText(meta.title);
  }
  if (meta.homepage_present) {
    value.homepage = TakeOwnedText(meta.homepage);
  }
  if (meta.expires_hours_present) {
    value.expires_hours = meta.expires_hours;
  }
  if (meta.error_kind != ENGINE_ERROR_NONE) {
    value.error = TakeOwnedText(meta.error_message);
    // Only the first refusal is kept for the build; a later refused list still reports its own
    // text in value.error.
    if (error_.empty()) {
      error_ = value.error;
    }
  }
  DropFilterListMetadata(&meta);
  return value;
}

RuleEnginePtr BuildRuleEngine(FilterSetBuilder set, std::string* error) {
  if (!set.error().empty()) {
    *error = set.error();
    return nullptr;
  }
  // release() gives up ownership because the call consumes the raw set; a plain get() would let
  // the deleter drop it a second time.
  RuleEngineResult built = RuleEngineFromFilterSet(set.Take().release());
  // Owned before the error check, so the early return below also frees an engine if one came back.
  RuleEnginePtr engine(built.engine);
  std::string message = TakeOwnedText(built.error_message);
  if (built.error_kind != ENGINE_ERROR_NONE) {
    *error = message.empty() ? "engine build failed" : std::move(message);
    return nullptr;
  }
  return engine;
}

RequestMatchResult TakeMatchResult(::RequestMatchResult& result) {
  RequestMatchResult value;
  value.matched = result.matched;
  value.important = result.important;
  value.has_exception = result.has_exception;
  // The flag, not the length, decides: a present but empty redirect becomes "", an absent one
  // stays nullopt.
  if (result.redirect_present) {
    value.redirect = TakeOwnedText(result.redirect);
  }
  if (result.rewritten_url_present) {
    value.rewritten_url = TakeOwnedText(result.rewritten_url);
  }
  DropRequestMatchResult(&result);
  return value;
}

std::vector<ByteRange> AsByteRanges(const std::vector<std::string>& texts) {
  std::vector<ByteRange> ranges;
  ranges.reserve(texts.size());
  for (const std::string& text : texts) {
    ranges.push_back(AsByteRange(text));
  }
  return ranges;
}

}  // namespace pelva_palisar
