#include "components/adblock_engine/internal/domain_services.h"

#include <atomic>

#include "components/adblock_engine/internal/check.h"
#include "components/adblock_engine/internal/unicode.h"

namespace adblock {

namespace {

// A value written once by the installer that wins the race for `state`.
template <typename T>
struct InstallOnce {
  enum : int { kEmpty = 0, kWriting = 1, kReady = 2 };

  bool Install(T v) {
    int expected = kEmpty;
    if (!state.compare_exchange_strong(expected, kWriting,
                                       std::memory_order_acq_rel)) {
      return false;
    }
    value = v;
    state.store(kReady, std::memory_order_release);
    return true;
  }
  // Null until the winner has finished writing.
  const T* Get() const {
    return state.load(std::memory_order_acquire) == kReady ? &value : nullptr;
  }

  std::atomic<int> state{kEmpty};
  T value{};
};

constinit InstallOnce<DomainResolver> g_resolver;
constinit InstallOnce<DomainToAsciiFunction> g_to_ascii;

bool IsCharBoundary(std::string_view text, size_t pos) {
  return pos == text.size() ||
         (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
}

}  // namespace

bool InstallDomainResolver(DomainResolver resolver) {
  ADBLOCK_CHECK(resolver.get_host_domain != nullptr);
  return g_resolver.Install(resolver);
}

bool IsDomainResolverInstalled() {
  return g_resolver.Get() != nullptr;
}

HostDomainRange GetHostDomain(std::string_view host) {
  const DomainResolver* resolver = g_resolver.Get();
  ADBLOCK_CHECK(resolver != nullptr);
  const HostDomainRange range =
      resolver->get_host_domain(resolver->context, host.data(), host.size());
  ADBLOCK_CHECK(range.start <= range.end && range.end <= host.size());
  ADBLOCK_CHECK(IsCharBoundary(host, range.start) &&
                IsCharBoundary(host, range.end));
  return range;
}

bool InstallDomainToAscii(DomainToAsciiFunction convert) {
  ADBLOCK_CHECK(convert != nullptr);
  return g_to_ascii.Install(convert);
}

std::optional<std::string> DomainToAscii(std::string_view host) {
  if (internal::IsAscii(host))
    return std::string(host);
  const DomainToAsciiFunction* convert = g_to_ascii.Get();
  if (!convert)
    return std::nullopt;
  // Punycode rarely doubles a host; one retry covers any longer answer.
  std::string out(host.size() * 2 + 16, '\0');
  size_t len = (*convert)(host.data(), host.size(), out.data(), out.size());
  if (len != DOMAIN_TO_ASCII_FAILED && len > out.size()) {
    out.resize(len);
    len = (*convert)(host.data(), host.size(), out.data(), out.size());
  }
  if (len == DOMAIN_TO_ASCII_FAILED || len > out.size())
    return std::nullopt;
  out.resize(len);
  // The converter promises ASCII; anything else could never match a request
  // host, so it counts as a failed conversion.
  if (!internal::IsAscii(out))
    return std::nullopt;
  return out;
}

}  // namespace adblock
