/*
 * Turns the text of the host resolver rules into a list and applies it to URLs. Parse splits the
 * text into rules, checks the destination of each MAP with ParseHostAndPort and keeps the good
 * ones in their written order. ConnectToFor walks that list and stops at the first pattern that
 * fits the URL's host, so the order of the rules decides the outcome.
 */
#include "services/network/host_resolver_rules.h"

#include "base/command_line.h"
#include "base/logging.h"
#include "base/strings/pattern.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "url/gurl.h"

namespace network {

namespace {

// "host" or "host:port" (a bracketed IPv6 host keeps its brackets).
bool ParseHostAndPort(std::string_view text,
                      std::string* host,
                      std::optional<int>* port) {
  // Only a colon after the closing bracket starts a port: [::1] has none, while [::1]:80 splits
  // into [::1] and 80.
  const size_t colon = text.rfind(':');
  const size_t bracket = text.rfind(']');
  if (colon == std::string_view::npos ||
      (bracket != std::string_view::npos && colon < bracket)) {
    *host = std::string(text);
    *port = std::nullopt;
    return !host->empty();
  }
  int value = 0;
  if (!base::StringToInt(text.substr(colon + 1), &value) || value <= 0 ||
      value > 65535) {
    return false;
  }
  *host = std::string(text.substr(0, colon));
  *port = value;
  // Turns away text such as :80, which has a port but no host.
  return !host->empty();
}

}  // namespace

HostResolverRules::HostResolverRules() = default;
HostResolverRules::HostResolverRules(const HostResolverRules&) = default;
HostResolverRules& HostResolverRules::operator=(const HostResolverRules&) =
    default;
HostResolverRules::~HostResolverRules() = default;

// static
HostResolverRules HostResolverRules::Parse(std::string_view rules) {
  HostResolverRules parsed;
  for (std::string_view text : base::SplitStringPiece(
           rules, ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    std::vector<std::string_view> parts = base::SplitStringPiece(
        text, " ", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
    Rule rule;
    bool ok = false;
    if (parts.size() == 3 && base::EqualsCaseInsensitiveASCII(parts[0], "MAP")) {
      rule.pattern = std::string(parts[1]);
      ok = ParseHostAndPort(parts[2], &rule.host, &rule.port);
    } else if (parts.size() == 2 &&
               base::EqualsCaseInsensitiveASCII(parts[0], "EXCLUDE")) {
      rule.exclude = true;
      rule.pattern = std::string(parts[1]);
      ok = true;
    }
    if (!ok) {
      LOG(ERROR) << "Skipping invalid host resolver rule: " << text;
      continue;
    }
    parsed.rules_.push_back(std::move(rule));
  }
  return parsed;
}

// static
HostResolverRules HostResolverRules::FromCommandLine() {
  // A process that never set up its command line gets an empty list, so its connections go the
  // normal way.
  if (!base::CommandLine::InitializedForCurrentProcess()) {
    return HostResolverRules();
  }
  return Parse(base::CommandLine::ForCurrentProcess()->GetSwitchValueASCII(
      kHostResolverRulesSwitch));
}

std::optional<std::string> HostResolverRules::ConnectToFor(
    const GURL& url) const {
  const std::string host = url.host();
  for (const Rule& rule : rules_) {
    if (!base::MatchPattern(host, rule.pattern)) {
      continue;
    }
    // An EXCLUDE ends the search, so a wider MAP later in the list cannot catch the host.
    if (rule.exclude) {
      return std::nullopt;
    }
    const int port = url.EffectiveIntPort();
    return host + ":" + base::NumberToString(port) + ":" + rule.host + ":" +
           base::NumberToString(rule.port.value_or(port));
  }
  return std::nullopt;
}

}  // namespace network
