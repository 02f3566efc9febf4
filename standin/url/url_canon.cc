/*
 * Wraps the internal host canonicaliser for callers without a URL, and works out the kind of host
 * from the canonical text it returns.
 */
#include "url/url_canon.h"

#include "base/strings/utf_string_conversions.h"
#include "url/internal/canon.h"

namespace url {

std::string CanonicalizeStandardHost(std::string_view host,
                                     CanonHostInfo* info) {
  std::string out;
  if (!internal::CanonicalizeStandardHost(host, &out)) {
    info->family = CanonHostInfo::BROKEN;
    return std::string();
  }
  // Canonical IPv6 hosts carry brackets, so once those are ruled out a remaining address is IPv4.
  if (!out.empty() && out.front() == '[') {
    info->family = CanonHostInfo::IPV6;
  } else if (internal::IsCanonicalIPAddress(out)) {
    info->family = CanonHostInfo::IPV4;
  } else {
    info->family = CanonHostInfo::NEUTRAL;
  }
  return out;
}

bool IDNToASCII(std::u16string_view src, std::u16string* out) {
  std::string utf8;
  std::string ascii;
  // Unpaired surrogates fail in the first step; on either failure `out` is left untouched.
  if (!base::UTF16ToUTF8(src.data(), src.size(), &utf8) ||
      !internal::DomainToASCII(utf8, &ascii)) {
    return false;
  }
  *out = base::UTF8ToUTF16(ascii);
  return true;
}

bool HostIsIPAddress(std::string_view canonical_host) {
  return internal::IsCanonicalIPAddress(canonical_host);
}

}  // namespace url
