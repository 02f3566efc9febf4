// Input: a URL, optionally followed by "\n" and a relative reference to
// resolve against it. Checks that whatever parses is canonical: parsing a
// spec again gives the same spec, and every part lies inside it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "net/base/data_url.h"
#include "net/base/escape.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "net/base/url_util.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

// Splits the input at its first newline, parses the part before it as the base URL and checks that
// URL with its origin, registrable domain, escaping, data-URL parts and query. If there is a
// newline, the text after it is resolved against the base and also put in as its path, query,
// host, scheme, username and fragment, and each result goes through CheckCanonical. Require aborts
// when a rule is broken, so the fuzzer sees a crash.
void Require(bool condition) {
  if (!condition) {
    abort();
  }
}

// An invalid URL passes if its spec is empty, and nothing more is asked of it. The spec of a valid
// one is parsed a second time, and the text, host and path must all come out the same.
void CheckCanonical(const GURL& url) {
  if (!url.is_valid()) {
    Require(url.spec().empty());
    return;
  }
  GURL again(url.spec());
  Require(again.is_valid());
  Require(again.spec() == url.spec());
  const url::Parsed& parsed = url.parsed_for_possibly_invalid_spec();
  const int size = static_cast<int>(url.spec().size());
  for (const url::Component& c :
       {parsed.scheme, parsed.username, parsed.password, parsed.host,
        parsed.port, parsed.path, parsed.query, parsed.ref}) {
    // An absent part has no position to check. A present but empty one at the very end passes:
    // begin 5 and length 0 give end 5 in a spec of 5 characters.
    Require(!c.is_valid() || (c.begin >= 0 && c.end() <= size));
  }
  Require(again.host_piece() == url.host_piece());
  Require(again.path_piece() == url.path_piece());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  size_t newline = input.find('\n');
  std::string_view base_text = input.substr(0, newline);
  GURL base(base_text);
  CheckCanonical(base);

  url::Origin origin = url::Origin::Create(base);
  // Opaque origins are left out because two that are created separately do not compare equal.
  if (!origin.opaque()) {
    Require(url::Origin::Create(origin.GetURL()) == origin);
  }
  std::string domain = net::registry_controlled_domains::GetDomainAndRegistry(
      base, net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES);
  Require(domain.empty() || base.host_piece().ends_with(domain));

  // Unescaping never grows a text.
  const net::UnescapeRule::Type all =
      net::UnescapeRule::SPACES | net::UnescapeRule::PATH_SEPARATORS |
      net::UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS |
      net::UnescapeRule::REPLACE_PLUS_WITH_SPACE;
  Require(net::UnescapeURLComponent(base_text, all).size() <= base_text.size());
  std::string escaped = net::EscapeQueryParamValue(base_text, true);
  // Escaping can turn one byte into three, so the bound is the size of the escaped text and not
  // that of base_text.
  Require(net::UnescapeURLComponent(escaped, all).size() <= escaped.size());

  std::string mime, charset, body;
  if (net::DataURL::Parse(base, &mime, &charset, &body)) {
    Require(!mime.empty());
  }
  for (net::QueryIterator it(base); !it.IsAtEnd(); it.Advance()) {
    std::string value;
    // Only the success of the lookup is required: with a repeated key, as in a=1&a=2, the value
    // found may belong to another occurrence.
    Require(net::GetValueForKeyInQuery(base, it.GetKey(), &value));
  }
  CheckCanonical(net::AppendOrReplaceQueryParameter(base, base_text, "v"));

  if (newline != std::string_view::npos) {
    // When the newline is the last byte, newline + 1 equals the size, which substr accepts, and
    // the reference is empty.
    std::string_view relative = input.substr(newline + 1);
    CheckCanonical(base.Resolve(relative));
    GURL::Replacements replacements;
    replacements.SetPathStr(relative);
    replacements.SetQueryStr(relative);
    CheckCanonical(base.ReplaceComponents(replacements));
    GURL::Replacements host;
    host.SetHostStr(relative);
    CheckCanonical(base.ReplaceComponents(host));
    GURL::Replacements scheme;
    scheme.SetSchemeStr(relative);
    scheme.SetUsernameStr(relative);
    scheme.SetRefStr(relative);
    CheckCanonical(base.ReplaceComponents(scheme));
  }
  return 0;
}
