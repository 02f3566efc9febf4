#include "components/pelva_palisar/browser/domain_resolver.h"

#include <idn2.h>
#include <libpsl.h>

#include <cstring>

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

}  // namespace

uint64_t ResolveDomainPosition(const std::string& host) {
  const uint64_t len = host.size();
  // A NUL byte cannot be in a host name, and the library reads up to one.
  if (host.empty() || IsAddress(host) || host.find('\0') != std::string::npos) {
    return Pack(len, len);
  }
  const psl_ctx_t* psl = PublicSuffixList();
  const char* domain =
      psl ? psl_registrable_domain(psl, host.c_str()) : nullptr;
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
  const std::string input(host);
  if (input.find('\0') != std::string::npos)
    return std::nullopt;
  char* output = nullptr;
  const int rc = idn2_to_ascii_8z(input.c_str(), &output,
                                  IDN2_NONTRANSITIONAL | IDN2_NFC_INPUT);
  if (rc != IDN2_OK) {
    idn2_free(output);
    return std::nullopt;
  }
  std::string result(output);
  idn2_free(output);
  return result;
}

DomainResolver CppDomainResolver() {
  DomainResolver resolver{};
  resolver.context = nullptr;
  resolver.get_host_domain = [](void*, const char* host,
                                size_t host_len) -> HostDomainRange {
    const uint64_t packed = ResolveDomainPosition(
        host_len == 0 ? std::string() : std::string(host, host_len));
    return HostDomainRange{static_cast<uint32_t>(packed),
                           static_cast<uint32_t>(packed >> 32)};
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
