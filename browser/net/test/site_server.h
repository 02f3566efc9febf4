// tools/serve-site run for a test: a child process serving a directory on
// 127.0.0.1 for any host, and the requests it logged.
//
//   SiteServer server;
//   ASSERT_TRUE(server.Start(site_dir));
//   // point a client at 127.0.0.1:server.port() with any Host
//   server.Stop();
//   for (const ServedRequest& r : server.Requests()) { ... }
//
// Stop() (or the destructor) ends the child and waits for it. Threading:
// the test's thread.

#ifndef BROWSER_NET_TEST_SITE_SERVER_H_
#define BROWSER_NET_TEST_SITE_SERVER_H_

#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"

namespace pelva::test {

// One line of the server's request log.
struct ServedRequest {
  std::string method;
  std::string host;
  // The request target, with its query.
  std::string target;
  // "file" or "stub".
  std::string kind;

  friend bool operator==(const ServedRequest&, const ServedRequest&) = default;
  friend std::ostream& operator<<(std::ostream& out, const ServedRequest& r) {
    return out << r.method << ' ' << r.host << ' ' << r.target << ' '
               << r.kind;
  }
};

class SiteServer {
 public:
  SiteServer();
  SiteServer(const SiteServer&) = delete;
  SiteServer& operator=(const SiteServer&) = delete;
  ~SiteServer();

  // False when the server did not come up (no python3, say).
  bool Start(const base::FilePath& dir);
  void Stop();

  int port() const { return port_; }
  // Every request logged so far, in order.
  std::vector<ServedRequest> Requests() const;

 private:
  base::ScopedTempDir temp_dir_;
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace pelva::test

#endif  // BROWSER_NET_TEST_SITE_SERVER_H_
