/*
 * Answers two questions about a host name: which part of it is the registrable domain, and how it
 * reads in ASCII. The first goes to libpsl once empty hosts and addresses are ruled out, the
 * second to ICU unless the name is ASCII already. Both keep their library object in a function
 * static made on first use, and report failure by value, as an empty range or a failure code.
 */
#include "components/adblock_engine/test/test_domain_services.h"

#include <libpsl.h>
#include <unicode/uidna.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace adblock::test {
namespace {

// No registrable domain for an IPv6 literal or a name whose last label is a
// number (an IPv4 address to a URL parser).
bool LooksLikeAddress(std::string_view host) {
  // `host` must not be empty, as its first and last characters are read; HostDomain tests for that
  // first.
  if (host.find(':') != std::string_view::npos || host.front() == '[')
    return true;
  // One trailing dot is dropped so that "10.0.0.1." is judged by its last label "1". A host
  // without dots is its own last label, since npos + 1 is 0.
  if (host.back() == '.')
    host.remove_suffix(1);
  std::string_view last = host.substr(host.rfind('.') + 1);
  const auto all = [](std::string_view s, const char* digits) {
    return !s.empty() && s.find_first_not_of(digits) == std::string_view::npos;
  };
  // Setting bit 0x20 folds 'X' to 'x', so "0x1F" and "0X1f" both count as hexadecimal numbers.
  if (last.size() > 2 && last[0] == '0' && (last[1] | 0x20) == 'x')
    return all(last.substr(2), "0123456789abcdefABCDEF");
  return all(last, "0123456789");
}

HostDomainRange HostDomain(void*, const char* data, size_t len) {
  const std::string host(data, len);
  const HostDomainRange none{static_cast<uint32_t>(len),
                             static_cast<uint32_t>(len)};
  // Must come before the lookup, which would otherwise decide the range for this host.
  if (host == kNonSuffixHost)
    return {4, 15};  // "example.com", one byte short of the end
  // libpsl gets a C string, so a host with a NUL inside would be looked up by its first part only.
  if (host.empty() || host.find('\0') != std::string::npos ||
      LooksLikeAddress(host))
    return none;
  static const psl_ctx_t* const list =
      psl_builtin() ? psl_builtin() : psl_latest(nullptr);
  const char* domain =
      list ? psl_registrable_domain(list, host.c_str()) : nullptr;
  if (!domain)
    return none;
  // The domain ends the host, so the last match is the right one: in "example.com.example.com" the
  // range is {12, 23}, not {0, 11}.
  const size_t at = host.rfind(domain);
  if (at == std::string::npos)
    return {0, static_cast<uint32_t>(len)};
  return {static_cast<uint32_t>(at),
          static_cast<uint32_t>(at + std::strlen(domain))};
}

}  // namespace

DomainResolver TestDomainResolver() {
  return DomainResolver{nullptr, &HostDomain};
}

// Returns the length of the result even when it exceeds `out_capacity`, and then writes nothing;
// the caller must compare the two before it reads `out`. ASCII names are passed on unchanged,
// without lower-casing.
size_t TestDomainToAscii(const char* host,
                         size_t host_len,
                         char* out,
                         size_t out_capacity) {
  const std::string_view text(host_len ? host : "", host_len);
  if (std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
      })) {
    if (text.size() <= out_capacity && !text.empty())
      std::memcpy(out, text.data(), text.size());
    return text.size();
  }
  if (text.find('\0') != std::string_view::npos)
    return DOMAIN_TO_ASCII_FAILED;
  UErrorCode status = U_ZERO_ERROR;
  static UIDNA* const idna = uidna_openUTS46(
      UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ,
      &status);
  // The pointer is tested, not `status`, because the static is opened only once and later calls
  // never set `status` here.
  if (!idna)
    return DOMAIN_TO_ASCII_FAILED;
  std::string converted(text.size() * 4 + 64, '\0');
  UIDNAInfo info = UIDNA_INFO_INITIALIZER;
  int32_t n = 0;
  for (bool again = true; again;) {
    // ICU does nothing when handed a failed status, so the overflow of the first round must be
    // cleared before the second.
    status = U_ZERO_ERROR;
    info = UIDNA_INFO_INITIALIZER;
    n = uidna_nameToASCII_UTF8(
        idna, text.data(), static_cast<int32_t>(text.size()), converted.data(),
        static_cast<int32_t>(converted.size()), &info, &status);
    // ICU says how long the name is when it does not fit; once more with that.
    again = status == U_BUFFER_OVERFLOW_ERROR &&
            converted.size() < static_cast<size_t>(n);
    if (again)
      converted.resize(static_cast<size_t>(n));
  }
  // ICU reports problems with the name in `info.errors`, apart from `status`. Errors about label
  // length, empty labels and hyphens are let through; any other bit fails the conversion.
  const uint32_t fatal =
      info.errors &
      ~(UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
        UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
        UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4);
  if (U_FAILURE(status) || fatal != 0)
    return DOMAIN_TO_ASCII_FAILED;
  const size_t size = static_cast<size_t>(n);
  if (size <= out_capacity)
    std::memcpy(out, converted.data(), size);
  return size;
}

void InstallTestDomainServices() {
  SetDomainResolver(TestDomainResolver());
  SetDomainToAscii(&TestDomainToAscii);
}

}  // namespace adblock::test
