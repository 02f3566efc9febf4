// The URL canonicaliser behind GURL: one pass over the input, writing the
// canonical spec and the position of each part. Used only by url/.

#ifndef URL_INTERNAL_CANON_H_
#define URL_INTERNAL_CANON_H_

#include <string>
#include <string_view>

#include "url/parsed.h"

namespace url::internal {

// Canonicalises `input` as an absolute URL into `*out` (cleared first) and
// `*parsed`. Returns false when the input is not a valid URL; `*out` then holds
// what could be made of it and `*parsed` may be partial.
// Allocates only `*out` (reserved once) unless the input carries tabs or
// newlines, percent-escaped or non-ASCII host bytes, or a host label
// starting "xn--". O(input).
bool Canonicalize(std::string_view input, std::string* out, Parsed* parsed);

// Resolves `relative` against the canonical, valid URL (`base_spec`,
// `base_parsed`). Same contract as Canonicalize.
bool ResolveRelative(std::string_view base_spec,
                     const Parsed& base_parsed,
                     std::string_view relative,
                     std::string* out,
                     Parsed* parsed);

// Canonicalises a host as a standard URL's host is: IPv6 in brackets, IPv4 in
// any of its numeric forms, or a domain (IDNA to ASCII, lower case). Appends
// to `*out`; returns false for a host that no URL could carry.
bool CanonicalizeStandardHost(std::string_view host, std::string* out);

// UTS #46 non-transitional to-ASCII of a UTF-8 host (mapping, lower case,
// NFC, Punycode labels), with the URL Standard's checks: bidi and joiner
// rules on, hyphen and DNS length rules off. "xn--" labels must hold valid
// Punycode of a valid label. False when the host cannot be converted.
bool DomainToASCII(std::string_view utf8_host, std::string* out);

// True for a host CanonicalizeStandardHost wrote as an IP address.
bool IsCanonicalIPAddress(std::string_view canonical_host);

// Percent-decodes `text` (invalid escapes stay as they are).
std::string PercentDecode(std::string_view text);

}  // namespace url::internal

#endif  // URL_INTERNAL_CANON_H_
