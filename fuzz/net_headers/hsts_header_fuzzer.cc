// Input: a Strict-Transport-Security value. Checks that a value that parses
// gives an age within the limit, and that the transport-security state takes
// it (or refuses it) without harm, and upgrades the host exactly when it
// stored a non-zero age.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/time/time.h"
#include "net/base/isolation_info.h"
#include "net/http/http_security_headers.h"
#include "net/http/transport_security_state.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view value(reinterpret_cast<const char*>(data), size);
  base::TimeDelta max_age;
  bool include_subdomains = false;
  const bool parsed =
      net::ParseHSTSHeader(value, &max_age, &include_subdomains);
  if (parsed) {
    Require(max_age >= base::TimeDelta());
    Require(max_age <= base::Seconds(net::kMaxHSTSAgeSecs));
  }

  const url::Origin origin = url::Origin::Create(GURL("https://a.example/"));
  const auto info = net::IsolationInfo::Create(
      net::IsolationInfo::RequestType::kMainFrame, origin, origin);
  net::TransportSecurityState state;
  Require(state.AddHSTSHeader(info, "a.example", value) == parsed);
  Require(
      state.ShouldUpgradeToSSL(info.network_anonymization_key(), "a.example") ==
      (parsed && max_age.is_positive()));
  return 0;
}
