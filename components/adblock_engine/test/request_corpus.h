// The shared request corpus (one JSON object a line: "url", "sourceUrl",
// "type" and optional "filters") turned into the arguments the browser gives
// RuleEngineMatches: the request's host, the page's host, the request-type
// word the browser passes for the request's resource type, and the
// third-party flag by registrable domain.
//
//   std::string error;
//   auto requests = adblock::test::ParseRequestCorpus(text, &error);
//   for (const auto& r : *requests) RuleEngineMatches(engine, r.url, ...);
//
// REQUIRES: the browser's domain services are installed (the third-party
// flag compares registrable domains). Plain data; no threading concerns.

#ifndef COMPONENTS_ADBLOCK_ENGINE_TEST_REQUEST_CORPUS_H_
#define COMPONENTS_ADBLOCK_ENGINE_TEST_REQUEST_CORPUS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adblock::test {

struct CorpusRequest {
  // As the corpus line gives them.
  std::string url;
  std::string source_url;
  std::string type;
  std::vector<std::string> filters;
  // As the browser derives them.
  std::string hostname;
  std::string source_hostname;
  std::string request_type;
  bool third_party = false;
};

// The request-type word the browser passes for a corpus type (the corpus uses
// the filter-list vocabulary; the browser maps its own resource types).
std::string_view RequestTypeWord(std::string_view corpus_type);

// The host of a URL with an authority, ASCII lower-cased, without user info
// and port (IPv6 brackets kept); empty when the URL has none.
std::string UrlHost(std::string_view url);

// False when both hosts are equal or share a registrable domain (private
// registries included).
bool IsThirdParty(std::string_view host, std::string_view source_host);

// Every line of `jsonl`; nothing, with `error` naming the line, when a line
// is not such an object.
std::optional<std::vector<CorpusRequest>> ParseRequestCorpus(
    std::string_view jsonl,
    std::string* error);

}  // namespace adblock::test

#endif  // COMPONENTS_ADBLOCK_ENGINE_TEST_REQUEST_CORPUS_H_
