/*
 * Puts the engine's C bridge and the reference matcher behind one interface, so that a test can
 * ask both the same request and compare the results. The lists are loaded at construction;
 * resources and tags are set afterwards on the same object and affect later answers. On the engine
 * side, arguments go in as pointer and length, and answer texts are copied out before the bridge's
 * own are dropped.
 */
#include "components/adblock_engine/test/match_answers.h"

#include <optional>
#include <vector>

#include "components/adblock_engine/adblock_engine.h"
#include "components/adblock_engine/test/reference_matcher.h"

namespace adblock::test {

namespace {

// Borrows the bytes of `s`, with no copy and no terminator, so `s` must outlive the use of the
// range.
ByteRange Range(std::string_view s) {
  return ByteRange{s.data(), s.size()};
}

// Keeps an absent text apart from an empty one: present with length 0 gives "", not nullopt. The
// result is a copy, so the caller still has to drop `text`.
std::optional<std::string> Optional(bool present, const OwnedText& text) {
  if (!present)
    return std::nullopt;
  return text.len ? std::string(text.data, text.len) : std::string();
}

class EngineAnswers : public Answers {
 public:
  explicit EngineAnswers(std::span<const std::string_view> lists) {
    ::FilterSet* set = NewFilterSet();
    for (std::string_view list : lists) {
      ::FilterListMetadata meta =
          FilterSetAddFilterList(set, list.data(), list.size(), 0);
      DropFilterListMetadata(&meta);
    }
    RuleEngineResult built = RuleEngineFromFilterSet(set);
    // The message is released unread; only the engine pointer is kept, until the destructor drops
    // it.
    DropOwnedText(&built.error_message);
    engine_ = built.engine;
  }
  ~EngineAnswers() override { DropRuleEngine(engine_); }

  bool UseResources(std::string_view json) override {
    return RuleEngineUseResources(engine_, json.data(), json.size());
  }
  void EnableTag(std::string_view tag) override {
    const ByteRange tags[] = {Range(tag)};
    RuleEngineEnableTags(engine_, tags, 1);
  }
  RequestMatchResult Match(const Request& r) override {
    ::RequestMatchResult out = RuleEngineMatches(
        engine_, Range(r.url), Range(r.hostname), Range(r.source_hostname),
        Range(r.type), r.third_party, r.previously_matched_rule,
        r.force_check_exceptions);
    RequestMatchResult result{
        out.matched, out.important, out.has_exception,
        Optional(out.redirect_present, out.redirect),
        Optional(out.rewritten_url_present, out.rewritten_url)};
    // Must follow the copies made by Optional, which read the texts released here.
    DropRequestMatchResult(&out);
    return result;
  }
  // No directives come back as "", as from the reference, so the two compare equal.
  std::string Csp(const Request& r) override {
    OwnedText text = RuleEngineGetCspDirectives(
        engine_, Range(r.url), Range(r.hostname), Range(r.source_hostname),
        Range(r.type), r.third_party);
    std::string result = text.len ? std::string(text.data, text.len) : "";
    DropOwnedText(&text);
    return result;
  }

 private:
  ::RuleEngine* engine_;
};

// Plain forwarding: the reference returns owned strings, so nothing has to be dropped.
class ReferenceAnswers : public Answers {
 public:
  explicit ReferenceAnswers(std::span<const std::string_view> lists)
      : reference_(lists) {}
  bool UseResources(std::string_view json) override {
    return reference_.UseResources(json);
  }
  void EnableTag(std::string_view tag) override { reference_.EnableTag(tag); }
  RequestMatchResult Match(const Request& r) override {
    return reference_.Matches(r.url, r.hostname, r.source_hostname, r.type,
                              r.third_party, r.previously_matched_rule,
                              r.force_check_exceptions);
  }
  std::string Csp(const Request& r) override {
    return reference_.GetCspDirectives(r.url, r.hostname, r.source_hostname,
                                       r.type, r.third_party);
  }

 private:
  ReferenceMatcher reference_;
};

}  // namespace

std::unique_ptr<Answers> BuildAnswers(Asked asked,
                                      std::span<const std::string_view> lists) {
  if (asked == Asked::kEngine)
    return std::make_unique<EngineAnswers>(lists);
  return std::make_unique<ReferenceAnswers>(lists);
}

// An absent text prints as "-" and an empty one as nothing: a plain block gives "matched=1
// important=0 exception=0 redirect=- rewritten=-".
std::string Describe(const RequestMatchResult& r) {
  return std::string("matched=") + (r.matched ? "1" : "0") +
         " important=" + (r.important ? "1" : "0") +
         " exception=" + (r.has_exception ? "1" : "0") +
         " redirect=" + r.redirect.value_or("-") +
         " rewritten=" + r.rewritten_url.value_or("-");
}

}  // namespace adblock::test
