/*
 * Reads JSON lines into request records and derives from each URL pair the values a query needs.
 * ParseRequestCorpus walks the text a line at a time, checks the JSON and its strings, and only
 * then lets UrlHost, RequestTypeWord and IsThirdParty fill the derived fields. The first bad line
 * ends the parse, and the requests already read are dropped with it. Both hosts must be known
 * before the third-party flag, which compares them.
 */
#include "components/adblock_engine/test/request_corpus.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <utility>

#include "components/adblock_engine/internal/unicode.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock::test {

namespace {

struct TypeWord {
  std::string_view corpus_type;
  std::string_view word;
};

// Corpus type -> the browser's resource type -> the word it passes. Fetches
// are the platform's XHR type; a WebSocket handshake carries the default
// resource type (main frame) and the engine types it by its scheme.
constexpr TypeWord kTypeWords[] = {
    {"document", "main_frame"},
    {"main_frame", "main_frame"},
    {"sub_frame", "sub_frame"},
    {"subdocument", "sub_frame"},
    {"stylesheet", "stylesheet"},
    {"script", "script"},
    {"image", "image"},
    {"imageset", "image"},
    {"font", "font"},
    {"other", "other"},
    {"object", "object"},
    {"object_subrequest", "object"},
    {"media", "media"},
    {"xhr", "xhr"},
    {"xmlhttprequest", "xhr"},
    {"fetch", "xhr"},
    {"ping", "ping"},
    {"beacon", "ping"},
    {"websocket", "main_frame"},
};

// The registrable domain of `host`, empty when it has none.
std::string_view RegistrableDomain(std::string_view host) {
  const HostDomainRange range =
      TestDomainResolver().get_host_domain(nullptr, host.data(), host.size());
  return host.substr(range.start, range.end - range.start);
}

// Whether `text` is UTF-8 as the engine requires it. The parser checks the
// bytes of the line; this checks what its escapes decoded to, since a lone
// "\udc00" passes the parser as the bytes of a surrogate.
bool IsUtf8(std::string_view text) {
  return !internal::ValidateUtf8(text).has_value();
}

std::optional<std::string> StringMember(const rapidjson::Value& object,
                                        const char* key) {
  auto it = object.FindMember(key);
  if (it == object.MemberEnd() || !it->value.IsString())
    return std::nullopt;
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace

std::string_view RequestTypeWord(std::string_view corpus_type) {
  // The match is exact and case-sensitive. The word returned views a literal of the table, so it
  // outlives `corpus_type`.
  for (const TypeWord& entry : kTypeWords) {
    if (entry.corpus_type == corpus_type)
      return entry.word;
  }
  // Workers, prefetches, CSP reports and the like: no word.
  return std::string_view();
}

std::string UrlHost(std::string_view url) {
  const size_t colon = url.find(':');
  // Only a scheme followed by "//" has an authority: "data:text/plain,x" ends here with an empty
  // host.
  if (colon == std::string_view::npos || url.substr(colon + 1, 2) != "//")
    return std::string();
  std::string_view authority = url.substr(colon + 3);
  authority = authority.substr(0, authority.find_first_of("/?#\\"));
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  size_t host_end = authority.size();
  // The colons inside an IPv6 literal are not port separators, so the host ends at the bracket:
  // "[::1]:443" gives "[::1]". Without a closing bracket the whole authority is kept.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    host_end = close == std::string_view::npos ? authority.size() : close + 1;
  } else {
    const size_t port = authority.rfind(':');
    if (port != std::string_view::npos)
      host_end = port;
  }
  return internal::AsciiLowered(authority.substr(0, host_end));
}

bool IsThirdParty(std::string_view host, std::string_view source_host) {
  // Equal hosts are settled before any lookup, because an address or a single-label name has no
  // registrable domain and would otherwise count as third-party to itself.
  if (!host.empty() && host == source_host)
    return false;
  const std::string_view domain = RegistrableDomain(host);
  // Without a domain there is nothing to share, so the request is third-party. This also covers an
  // empty request host, even when the page's host is empty too.
  return domain.empty() || domain != RegistrableDomain(source_host);
}

std::optional<std::vector<CorpusRequest>> ParseRequestCorpus(
    std::string_view jsonl,
    std::string* error) {
  std::vector<CorpusRequest> requests;
  size_t line_number = 0;
  while (!jsonl.empty()) {
    const size_t newline = jsonl.find('\n');
    std::string line(jsonl.substr(0, newline));
    // The rest of the text moves on before the line is looked at, so the `continue` below can't
    // loop on the same line. A last line without a newline uses up all that is left.
    jsonl.remove_prefix(newline == std::string_view::npos ? jsonl.size()
                                                          : newline + 1);
    // Blank lines count too, so the number in an error matches the one an editor shows.
    ++line_number;
    if (line.find_first_not_of(" \t\r") == std::string::npos)
      continue;
    auto fail = [&](std::string_view why) {
      *error = "line " + std::to_string(line_number) + ": " + std::string(why);
      return std::nullopt;
    };
    // The engine takes only UTF-8: a byte that is not must stop here, not
    // reach a query.
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseValidateEncodingFlag>(line.c_str(),
                                                     line.size());
    if (doc.GetParseError() == rapidjson::kParseErrorStringInvalidEncoding ||
        doc.GetParseError() ==
            rapidjson::kParseErrorStringUnicodeSurrogateInvalid) {
      return fail("not valid UTF-8");
    }
    // The object test must come before the member lookups, since FindMember requires an object.
    if (doc.HasParseError() || !doc.IsObject())
      return fail("not a JSON object");
    CorpusRequest request;
    std::optional<std::string> url = StringMember(doc, "url");
    std::optional<std::string> source_url = StringMember(doc, "sourceUrl");
    std::optional<std::string> type = StringMember(doc, "type");
    if (!url || !source_url || !type)
      return fail("\"url\", \"sourceUrl\" and \"type\" must be strings");
    request.url = std::move(*url);
    request.source_url = std::move(*source_url);
    request.type = std::move(*type);
    auto filters = doc.FindMember("filters");
    // "filters" may be left out, which leaves the vector empty, but when present it must be an
    // array of strings throughout.
    if (filters != doc.MemberEnd()) {
      if (!filters->value.IsArray())
        return fail("\"filters\" must be an array of strings");
      for (const rapidjson::Value& filter : filters->value.GetArray()) {
        if (!filter.IsString())
          return fail("\"filters\" must be an array of strings");
        request.filters.emplace_back(filter.GetString(),
                                     filter.GetStringLength());
      }
    }
    // Checked on the decoded strings and before the hosts are derived, so no derived field is ever
    // built from text the engine would refuse.
    bool utf8 = IsUtf8(request.url) && IsUtf8(request.source_url) &&
                IsUtf8(request.type);
    for (const std::string& filter : request.filters)
      utf8 = utf8 && IsUtf8(filter);
    if (!utf8)
      return fail("not valid UTF-8");
    request.hostname = UrlHost(request.url);
    request.source_hostname = UrlHost(request.source_url);
    request.request_type = std::string(RequestTypeWord(request.type));
    request.third_party =
        IsThirdParty(request.hostname, request.source_hostname);
    requests.push_back(std::move(request));
  }
  // Empty or blank text gives an empty vector, not a failure. `error` is written only on failure.
  return requests;
}

}  // namespace adblock::test
