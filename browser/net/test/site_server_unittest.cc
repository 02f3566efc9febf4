// tools/serve-site through a plain HTTP client: the site's files for any
// host, a stub of the asked kind for every other path, never a file outside
// the served directory, and a log line per request.

#include "browser/net/test/site_server.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"

namespace pelva::test {
namespace {

// The status stays 0 when the transfer fails, so a check for 200 also catches a server that did
// not answer.
struct Response {
  long status = 0;
  std::string content_type;
  std::string body;
};

// The libcurl write callback, called once for each piece of the body. Returning anything but the
// full byte count would make libcurl abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// `target` goes as it is, dot segments and all.
Response Fetch(int port,
               const std::string& host,
               const std::string& target,
               const std::string& accept) {
  Response response;
  CURL* curl = curl_easy_init();
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + target;
  // Replaces the Host header that libcurl would derive from the URL, so any host name can be asked
  // for while the connection goes to 127.0.0.1.
  curl_slist* headers = curl_slist_append(nullptr, ("Host: " + host).c_str());
  if (!accept.empty()) {
    headers = curl_slist_append(headers, ("Accept: " + accept).c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  // Without this libcurl resolves "/../" itself before sending, and the cases that try to leave
  // the directory would never reach the server in that form.
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
  // Keeps a proxy set in the environment out of the way.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  if (curl_easy_perform(curl) == CURLE_OK) {
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    char* type = nullptr;
    curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type);
    // The string belongs to the curl handle, so it is copied before the cleanup below. It is null
    // when the response had no Content-Type.
    response.content_type = type ? type : "";
  }
  // libcurl does not copy the header list, so it can be freed only after the transfer.
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

base::FilePath DemoSite() {
  return base::FilePath(TESSAL_SOURCE_DIR).AppendASCII("tools/demo-site");
}

// An unreadable file fails the test here, with its path, and not just later as a body that does
// not match.
std::string DemoFile(const std::string& path) {
  std::string text;
  EXPECT_TRUE(base::ReadFileToString(DemoSite().AppendASCII(path), &text))
      << path;
  return text;
}

// Fetches each row in turn from one server, then compares the whole log with the rows. The order
// of the rows is therefore also the expected order of the log.
TEST(SiteServerTest, ServesFilesAndStubsTheRest) {
  struct Case {
    const char* host;
    const char* target;
    const char* accept;
    const char* content_type;
    // The start of the expected body; empty means that the body itself must be empty.
    std::string body;
    const char* kind;
  };
  // The lengths are given because the bytes include zeros, at which a plain C string would end: 6
  // + 4 = 10 here.
  const std::string gif("GIF89a\x01\x00\x01\x00", 10);
  // 4 + 8 = 12 bytes. The literal is split because a hex escape takes every hex digit after it, so
  // the "f" of "ftyp" would join \x18.
  const std::string mp4("\x00\x00\x00\x18" "ftypisom", 12);
  const Case kCases[] = {
      {"harrow-weekly.test", "/", "", "text/html", DemoFile("index.html"),
       "file"},
      {"harrow-weekly.test", "/frames/weather.html", "", "text/html",
       DemoFile("frames/weather.html"), "file"},
      // A file is a file whatever the host.
      {"ads.example", "/css/site.css", "", "text/css", DemoFile("css/site.css"),
       "file"},
      {"harrow-weekly.test", "/img/river.gif", "", "image/gif",
       DemoFile("img/river.gif"), "file"},
      // Stubs by extension, the query aside.
      {"ads.example", "/tag/js/gpt.js?v=2", "", "application/javascript", "",
       "stub"},
      {"ads.example", "/ast/ast.css", "", "text/css", "", "stub"},
      {"ads.example", "/p.gif", "", "image/gif", gif, "stub"},
      {"ads.example", "/p.png", "", "image/png", "\x89PNG\r\n", "stub"},
      {"ads.example", "/safeframe/container.html", "", "text/html",
       "<!doctype html>", "stub"},
      {"ads.example", "/delivery/preroll.mp4", "", "video/mp4", mp4, "stub"},
      // The extension wins over Accept.
      {"ads.example", "/p.gif", "text/html", "image/gif", gif, "stub"},
      // No extension: Accept chooses.
      {"ads.example", "/collect/?pid=1", "image/avif,image/webp,*/*",
       "image/gif", gif, "stub"},
      {"ads.example", "/tt?id=1", "text/html,application/xhtml+xml",
       "text/html", "<!doctype html>", "stub"},
      {"ads.example", "/css?family=A", "text/css,*/*;q=0.1", "text/css", "",
       "stub"},
      {"ads.example", "/beacon", "*/*", "text/plain", "", "stub"},
      // Nothing outside the served directory (tools/demo-site), though
      // these name files there are.
      {"ads.example", "/../serve-site", "", "text/plain", "", "stub"},
      {"ads.example", "/img/../../../README.md", "", "text/plain", "", "stub"},
      {"ads.example", "/%2e%2e/%2e%2e/README.md", "", "text/plain", "",
       "stub"},
  };
  SiteServer server;
  ASSERT_TRUE(server.Start(DemoSite()));
  std::vector<ServedRequest> expected_log;
  for (const Case& c : kCases) {
    const Response response = Fetch(server.port(), c.host, c.target, c.accept);
    EXPECT_EQ(response.status, 200) << c.host << c.target;
    EXPECT_EQ(response.content_type, c.content_type) << c.host << c.target;
    // Every string starts with the empty string, so starts_with() would pass any body here.
    if (c.body.empty()) {
      EXPECT_EQ(response.body, "") << c.host << c.target;
    } else {
      EXPECT_TRUE(response.body.starts_with(c.body))
          << c.host << c.target << ": " << response.body.substr(0, 40);
    }
    // The target is expected in the log just as it was sent, query and dot segments included.
    expected_log.push_back({"GET", c.host, c.target, c.kind});
  }
  // Read while the server still runs, so each line must be in the file by the time its response
  // has ended.
  EXPECT_EQ(server.Requests(), expected_log);
  server.Stop();
}

// A host or target with spaces cannot split a log line.
TEST(SiteServerTest, LogLinesKeepTheirFields) {
  SiteServer server;
  ASSERT_TRUE(server.Start(DemoSite()));
  // Logged as it is, the host would make Requests() read "a" as the host, "b.example" as the
  // target and "/x" as the kind.
  Fetch(server.port(), "a b.example", "/x", "");
  EXPECT_EQ(server.Requests(),
            (std::vector<ServedRequest>{
                {"GET", "a%20b.example", "/x", "stub"}}));
  server.Stop();
}

}  // namespace
}  // namespace pelva::test
