#include "components/pelva_palisar/browser/domain_resolver.h"

#include <libpsl.h>
#include <unicode/uidna.h>

#include <cstring>
#include <string>
#include <string_view>

namespace pelva_palisar {

namespace {

// The public-suffix list built into the distribution's libpsl; the newest
// list on disk when the library was built without one. Never freed: it lives
// as long as the process.
const psl_ctx_t* PublicSuffixList() {
  static const psl_ctx_t* const psl = [] {
    const psl_ctx_t* builtin = psl_builtin();
    return builtin ? builtin : psl_latest(nullptr);
  }();
  return psl;
}

bool IsAsciiDigits(std::string_view s) {
  if (s.empty())
    return false;
  for (char c : s) {
    if (c < '0' || c > '9')
      return false;
  }
  return true;
}

bool IsHexNumber(std::string_view s) {
  if (s.size() < 2 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X'))
    return false;
  for (char c : s.substr(2)) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                     (c >= 'A' && c <= 'F');
    if (!hex)
      return false;
  }
  return true;
}

// An IPv6 literal, or a host whose last label is a number (which a URL
// parser reads as an IPv4 address).
bool IsAddress(std::string_view host) {
  if (host.find(':') != std::string_view::npos || host.starts_with("["))
    return true;
  if (host.ends_with("."))
    host.remove_suffix(1);
  const size_t dot = host.rfind('.');
  const std::string_view last =
      dot == std::string_view::npos ? host : host.substr(dot + 1);
  return IsAsciiDigits(last) || IsHexNumber(last);
}

uint64_t Pack(uint64_t start, uint64_t end) {
  return start | (end << 32);
}

// UTS #46 as the URL Standard's domain to ASCII asks: non-transitional, with
// the bidi and joiner checks, without the STD3 rules. Opened once, never
// closed: it lives as long as the process and is safe to share.
const UIDNA* Uts46() {
  static const UIDNA* const idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* opened = uidna_openUTS46(
        UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE |
            UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ,
        &status);
    return U_SUCCESS(status) ? opened : nullptr;
  }();
  return idna;
}

// The URL Standard checks neither hyphens nor DNS lengths (CheckHyphens and
// VerifyDnsLength are false), so these findings do not fail a host.
constexpr uint32_t kIgnoredIdnaErrors =
    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
    UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
    UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

}  // namespace

uint64_t ResolveDomainPosition(const std::string& host) {
  const uint64_t len = host.size();
  // A NUL byte cannot be in a host name, and the library reads up to one.
  if (host.empty() || IsAddress(host) || host.find('\0') != std::string::npos) {
    return Pack(len, len);
  }
  // The domain is found in the canonical (lower-case) host and then looked
  // for in the host as given, so a host with upper-case letters answers the
  // whole host.
  std::string canonical = host;
  for (char& c : canonical) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  const psl_ctx_t* psl = PublicSuffixList();
  const char* domain =
      psl ? psl_registrable_domain(psl, canonical.c_str()) : nullptr;
  if (!domain)
    return Pack(len, len);
  const std::string_view registrable(domain);
  if (registrable.size() > host.size())
    return Pack(0, len);
  const size_t at = host.rfind(registrable);
  if (at == std::string::npos)
    return Pack(0, len);
  return Pack(at, at + registrable.size());
}

std::optional<std::string> DomainToAscii(std::string_view host) {
  bool ascii = true;
  for (char c : host) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii)
    return std::string(host);
  if (host.find('\0') != std::string_view::npos)
    return std::nullopt;
  const UIDNA* idna = Uts46();
  if (!idna)
    return std::nullopt;
  // Room for the usual case; the library says how much a longer name needs.
  std::string out(host.size() * 4 + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t length = uidna_nameToASCII_UTF8(
        idna, host.data(), static_cast<int32_t>(host.size()), out.data(),
        static_cast<int32_t>(out.size()), &info, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR && attempt == 0) {
      out.resize(static_cast<size_t>(length));
      continue;
    }
    if (U_FAILURE(status) || (info.errors & ~kIgnoredIdnaErrors) != 0)
      return std::nullopt;
    out.resize(static_cast<size_t>(length));
    return out;
  }
  return std::nullopt;
}

DomainResolver CppDomainResolver() {
  DomainResolver resolver{};
  resolver.context = nullptr;
  resolver.get_host_domain = [](void*, const char* host,
                                size_t host_len) -> HostDomainRange {
    // The answer depends on the host only (the list is loaded once), and a
    // page's host is asked about again and again: by both engines for its
    // cosmetic answer, and as the source of each of its requests. One entry
    // per thread, so no lock.
    thread_local std::string last_host;
    thread_local uint64_t last_packed = 0;
    thread_local bool has_last = false;
    const std::string_view asked =
        host_len == 0 ? std::string_view() : std::string_view(host, host_len);
    if (!has_last || asked != last_host) {
      last_host.assign(asked);
      last_packed = ResolveDomainPosition(last_host);
      has_last = true;
    }
    return HostDomainRange{static_cast<uint32_t>(last_packed),
                           static_cast<uint32_t>(last_packed >> 32)};
  };
  return resolver;
}

size_t DomainToAsciiForEngine(const char* host,
                              size_t host_len,
                              char* out,
                              size_t out_capacity) {
  const std::optional<std::string> ascii = DomainToAscii(
      host_len == 0 ? std::string_view() : std::string_view(host, host_len));
  if (!ascii)
    return DOMAIN_TO_ASCII_FAILED;
  if (ascii->size() <= out_capacity && !ascii->empty())
    std::memcpy(out, ascii->data(), ascii->size());
  return ascii->size();
}

bool InstallAdBlockDomainServices() {
  const bool resolver = SetDomainResolver(CppDomainResolver());
  const bool to_ascii = SetDomainToAscii(&DomainToAsciiForEngine);
  return resolver && to_ascii;
}

}  // namespace pelva_palisar
