/*
 * Resolves a host to endpoints while blocking the calling thread. ResolveBlocking tries the
 * mapping rules, then IP literals, then a c-ares lookup for IPv4 addresses; a rule's destination
 * goes through the same method again without the rules. For a lookup it opens a channel, starts a
 * query whose callback fills a Query on the stack, and polls the channel's sockets until the
 * answer is in. ConnectToBlocking turns the first resolved address into a connect-to entry.
 */
#include "services/network/host_resolver.h"

#include <ares.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>

#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_util.h"
#include "net/base/net_errors.h"
#include "url/gurl.h"

namespace network {

namespace {

// Each try waits this long; a test's loopback server answers at once, and a
// dead server must not hold a request for long.
constexpr int kTimeoutMs = 2000;
constexpr int kTries = 2;

// Lookups may start on several threads at once, and the library's global setup must run only once,
// before any channel is made.
void InitAresOnce() {
  static std::once_flag once;
  std::call_once(once, [] { ares_library_init(ARES_LIB_INIT_ALL); });
}

// inet_pton takes IPv6 without brackets, so "::1" is a literal here and "[::1]" is not.
bool IsIpLiteral(const std::string& host) {
  in_addr v4;
  in6_addr v6;
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 ||
         inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

// Starts out as a failure, so a query that is never answered does not read as a success. Whoever
// owns the Query must free `info` with ares_freeaddrinfo.
struct Query {
  bool done = false;
  int status = ARES_ENOTFOUND;
  ares_addrinfo* info = nullptr;
};

// May run inside ares_getaddrinfo itself, when c-ares can answer at once; RunUntilDone then
// returns without polling.
void OnAddrInfo(void* arg, int status, int, ares_addrinfo* info) {
  auto* query = static_cast<Query*>(arg);
  query->done = true;
  query->status = status;
  query->info = info;
}

// Runs the channel until `query` is answered or every try timed out.
void RunUntilDone(ares_channel channel, const Query& query) {
  while (!query.done) {
    ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
    // The mask holds a read and a write bit for each slot of `sockets`; a slot with neither bit
    // set has nothing to wait for.
    const int mask = ares_getsock(channel, sockets, ARES_GETSOCK_MAXNUM);
    std::vector<pollfd> fds;
    for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
      short events = 0;
      if (ARES_GETSOCK_READABLE(mask, i)) {
        events |= POLLIN;
      }
      if (ARES_GETSOCK_WRITABLE(mask, i)) {
        events |= POLLOUT;
      }
      if (events) {
        fds.push_back({sockets[i], events, 0});
      }
    }
    timeval tv;
    timeval* timeout = ares_timeout(channel, nullptr, &tv);
    // A wait of 1 s and 500000 us becomes 1500 ms. Fractions of a millisecond are dropped, so the
    // last wait before a deadline can be 0 and the loop simply goes round again.
    const int wait_ms =
        timeout ? static_cast<int>(tv.tv_sec * 1000 + tv.tv_usec / 1000) : 0;
    if (fds.empty() && !timeout) {
      return;  // Nothing in flight, and no answer: it will never come.
    }
    if (poll(fds.data(), fds.size(), wait_ms) <= 0) {
      // No socket is ready, but c-ares still has to be called so that it can handle expired tries,
      // by asking again or by giving up. Without this call a silent server would keep the loop
      // running forever.
      ares_process_fd(channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
      continue;
    }
    // Errors and hang-ups are passed on as readable, so that c-ares meets the failure when it
    // reads and can act on it.
    for (const pollfd& fd : fds) {
      ares_process_fd(
          channel,
          fd.revents & (POLLIN | POLLERR | POLLHUP) ? fd.fd : ARES_SOCKET_BAD,
          fd.revents & POLLOUT ? fd.fd : ARES_SOCKET_BAD);
    }
  }
}

// [canonical, queried host, ..., the name before the canonical one]; the
// chain is followed from `host` through the answer's CNAME records, each
// name at most once.
std::vector<std::string> AliasesOf(const std::string& host,
                                   const ares_addrinfo_cname* cnames) {
  std::vector<std::string> chain = {host};
  std::set<std::string> seen = {host};
  for (;;) {
    const ares_addrinfo_cname* next = nullptr;
    // `alias` is the name a record belongs to and `name` is where it points. The whole list is
    // searched at each step, so the records may come in any order.
    for (const ares_addrinfo_cname* c = cnames; c; c = c->next) {
      if (c->alias && c->name &&
          base::EqualsCaseInsensitiveASCII(c->alias, chain.back())) {
        next = c;
        break;
      }
    }
    if (!next) {
      break;
    }
    // Lower case makes a loop visible even when its names differ in case; the caller has already
    // lowered `host`.
    const std::string name = base::ToLowerASCII(next->name);
    if (!seen.insert(name).second) {
      return {};  // A loop: no canonical name.
    }
    chain.push_back(name);
  }
  // For a.test -> b.test -> c.test the chain is {a.test, b.test, c.test} and the result {c.test,
  // a.test, b.test}. Without CNAME records the result is the host alone, so an empty vector means
  // a loop and nothing else.
  std::vector<std::string> aliases = {chain.back()};
  aliases.insert(aliases.end(), chain.begin(), chain.end() - 1);
  return aliases;
}

// The URL the rules are matched against.
GURL UrlFor(const std::string& host, uint16_t port) {
  const std::string bracketed =
      host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return GURL("http://" + bracketed + ":" + base::NumberToString(port) + "/");
}

}  // namespace

HostResolver::HostResolver() = default;
HostResolver::HostResolver(HostResolverRules rules)
    : rules_(std::move(rules)) {}
HostResolver::HostResolver(const HostResolver&) = default;
HostResolver& HostResolver::operator=(const HostResolver&) = default;
HostResolver::~HostResolver() = default;

HostResolver::Result HostResolver::ResolveBlocking(
    const std::string& host,
    uint16_t port,
    bool include_canonical_name) const {
  Result result;
  std::string name = base::ToLowerASCII(host);
  if (std::optional<std::string> entry =
          rules_.ConnectToFor(UrlFor(name, port))) {
    // "HOST:PORT:CONNECT-HOST:CONNECT-PORT": the rule's destination, which
    // is resolved in turn but lends the host no aliases.
    std::string_view rest(*entry);
    // For "a.test:443:[::1]:8443" the two cuts leave "[::1]:8443". The port is split off at the
    // last colon because the address has colons of its own, and the brackets are then removed so
    // that "::1" is seen as a literal.
    rest.remove_prefix(rest.find(':') + 1);
    rest.remove_prefix(rest.find(':') + 1);
    const size_t colon = rest.rfind(':');
    int mapped_port = port;
    base::StringToInt(rest.substr(colon + 1), &mapped_port);
    std::string mapped_host(rest.substr(0, colon));
    if (mapped_host.size() > 2 && mapped_host.front() == '[') {
      mapped_host = mapped_host.substr(1, mapped_host.size() - 2);
    }
    // The copy keeps the DNS servers but drops the rules, so a destination that matches a rule
    // itself is not mapped again and the recursion ends after one step.
    HostResolver unmapped(*this);
    unmapped.rules_ = HostResolverRules();
    Result mapped = unmapped.ResolveBlocking(
        mapped_host, static_cast<uint16_t>(mapped_port), false);
    mapped.addresses.SetDnsAliases({});
    return mapped;
  }
  if (IsIpLiteral(name)) {
    result.addresses.push_back(net::IPEndPoint(name, port));
    return result;
  }

  InitAresOnce();
  ares_options options = {};
  options.timeout = kTimeoutMs;
  options.tries = kTries;
  int mask = ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES;
  char dns_only[] = "b";
  if (!dns_servers_.empty()) {
    // Only the given servers: no hosts file, no search domains.
    options.lookups = dns_only;
    options.flags = ARES_FLAG_NOSEARCH;
    options.ndomains = 0;
    options.domains = nullptr;
    mask |= ARES_OPT_LOOKUPS | ARES_OPT_FLAGS | ARES_OPT_DOMAINS;
  }
  ares_channel channel = nullptr;
  if (ares_init_options(&channel, &options, mask) != ARES_SUCCESS) {
    result.net_error = net::ERR_NAME_NOT_RESOLVED;
    return result;
  }
  // From here on the channel exists, so each way out has to destroy it.
  if (!dns_servers_.empty() &&
      ares_set_servers_ports_csv(channel, dns_servers_.c_str()) !=
          ARES_SUCCESS) {
    LOG(ERROR) << "Bad DNS servers: " << dns_servers_;
    ares_destroy(channel);
    result.net_error = net::ERR_NAME_NOT_RESOLVED;
    return result;
  }
  Query query;
  ares_addrinfo_hints hints = {};
  // Only IPv4 is asked for. ARES_AI_CANONNAME makes c-ares report the CNAME records that AliasesOf
  // reads; it is set even when the caller wants no aliases, because a looping chain must fail
  // either way.
  hints.ai_family = AF_INET;
  hints.ai_flags = ARES_AI_CANONNAME | ARES_AI_NOSORT;
  ares_getaddrinfo(channel, name.c_str(), nullptr, &hints, &OnAddrInfo, &query);
  RunUntilDone(channel, query);
  if (!query.done) {
    // Cancels the lookup; its callback runs now, with ARES_ECANCELLED.
    ares_cancel(channel);
  }
  // The callback holds a pointer to `query`, so the channel must be gone before this function
  // returns.
  ares_destroy(channel);

  if (query.status != ARES_SUCCESS || !query.info) {
    if (query.info) {
      ares_freeaddrinfo(query.info);
    }
    result.net_error = net::ERR_NAME_NOT_RESOLVED;
    return result;
  }
  for (const ares_addrinfo_node* node = query.info->nodes; node;
       node = node->ai_next) {
    if (node->ai_family != AF_INET || !node->ai_addr) {
      continue;
    }
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(node->ai_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text))) {
      result.addresses.push_back(net::IPEndPoint(text, port));
    }
  }
  // The names are copied into strings here, before the answer that holds them is freed.
  std::vector<std::string> aliases = AliasesOf(name, query.info->cnames);
  ares_freeaddrinfo(query.info);
  // A chain that ends in no IPv4 address, or that loops, is an error even though the lookup itself
  // succeeded.
  if (result.addresses.empty() || aliases.empty()) {
    return Result{net::ERR_NAME_NOT_RESOLVED, net::AddressList()};
  }
  if (include_canonical_name) {
    result.addresses.SetDnsAliases(std::move(aliases));
  }
  return result;
}

std::optional<std::string> HostResolver::ConnectToBlocking(
    const std::string& host,
    uint16_t port,
    int* net_error) const {
  *net_error = net::OK;
  const std::string name = base::ToLowerASCII(host);
  // Nullopt with net::OK means that no entry is needed; callers must look at `*net_error` to tell
  // this from a failed lookup.
  if (IsIpLiteral(name) || rules_.ConnectToFor(UrlFor(name, port))) {
    return std::nullopt;
  }
  Result resolved = ResolveBlocking(name, port, false);
  if (resolved.net_error != net::OK) {
    *net_error = resolved.net_error;
    return std::nullopt;
  }
  return name + ":" + base::NumberToString(port) + ":" +
         resolved.addresses.endpoints().front().ToStringWithoutPort() + ":" +
         base::NumberToString(port);
}

}  // namespace network
