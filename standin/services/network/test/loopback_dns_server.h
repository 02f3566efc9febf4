// A DNS server on 127.0.0.1 at a free UDP port, for tests: it answers
// A queries from a fixed table of names, following CNAME chains inside one
// answer (at most kMaxChain records, so a loop ends). The server stops,
// and its thread is joined, when the object goes.
//
//   network::test::LoopbackDnsServer dns;
//   dns.AddAlias("ads.news.test", "tracker.example");
//   dns.AddAddress("tracker.example", "127.0.0.1");
//   ASSERT_TRUE(dns.Start());
//   resolver.set_dns_servers(dns.address());   // "127.0.0.1:PORT"
//
// Unknown names get NXDOMAIN. Threading: the table is filled before
// Start(); answers come from the server's own thread.

#ifndef SERVICES_NETWORK_TEST_LOOPBACK_DNS_SERVER_H_
#define SERVICES_NETWORK_TEST_LOOPBACK_DNS_SERVER_H_

#include <stdint.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace network::test {

class LoopbackDnsServer {
 public:
  static constexpr int kMaxChain = 16;

  LoopbackDnsServer();
  LoopbackDnsServer(const LoopbackDnsServer&) = delete;
  LoopbackDnsServer& operator=(const LoopbackDnsServer&) = delete;
  ~LoopbackDnsServer();

  void AddAddress(const std::string& name, const std::string& ipv4);
  void AddAlias(const std::string& name, const std::string& target);

  bool Start();
  void Stop();

  uint16_t port() const { return port_; }
  // "127.0.0.1:PORT".
  std::string address() const;
  // Queries answered so far.
  int queries() const { return queries_.load(); }

 private:
  void Serve();
  std::string Answer(const std::string& query) const;

  std::map<std::string, std::string> addresses_;
  std::map<std::string, std::string> aliases_;
  int socket_ = -1;
  // Written once to wake the thread for stopping.
  int stop_pipe_[2] = {-1, -1};
  uint16_t port_ = 0;
  std::atomic<int> queries_{0};
  std::thread thread_;
};

}  // namespace network::test

#endif  // SERVICES_NETWORK_TEST_LOOPBACK_DNS_SERVER_H_
