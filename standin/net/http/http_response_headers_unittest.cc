/*
 * Checks the path from header text through HttpUtil::AssembleRawHeaders into HttpResponseHeaders,
 * and the name matching of HttpRequestHeaders. The response tests build their input with the
 * assembler, so a change in its NUL-separated form shows up here as well.
 */
#include "net/http/http_response_headers.h"

#include <gtest/gtest.h>

#include "net/http/http_request_headers.h"
#include "net/http/http_util.h"

namespace net {
namespace {

TEST(HttpUtilTest, AssembleRawHeaders) {
  using namespace std::string_view_literals;
  // The `sv` suffix keeps the length of a literal with embedded NULs; built from a plain char
  // pointer, the view would stop at the first one. The second case covers leading blank lines, a
  // continuation line and text after the blank line that ends the head.
  struct {
    std::string_view input;
    std::string_view raw;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nA: b\r\n", "HTTP/1.1 200 OK\0A: b\0\0"sv},
      {"\r\n\nHTTP/1.1 204\nA: b\n continued\n\nBody: no\n",
       "HTTP/1.1 204\0A: b continued\0\0"sv},
      {"", "\0"sv},
      // NUL ends lines in the assembled form; one inside a line is a space.
      {"HTTP/1.1 200 OK\nA: b\0c\n"sv, "HTTP/1.1 200 OK\0A: b c\0\0"sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HttpUtil::AssembleRawHeaders(c.input), c.raw) << c.input;
  }
}

TEST(HttpResponseHeadersTest, ParsesStatusAndHeaders) {
  // "bad line" has no colon and is dropped, while "X-A" and "x-a" differ only in case, so their
  // trimmed values join as "1, 2".
  auto headers = base::MakeRefCounted<HttpResponseHeaders>(
      HttpUtil::AssembleRawHeaders("HTTP/1.1 404 Not Found\r\n"
                                   "Content-Type: Text/HTML; charset=utf-8\r\n"
                                   "X-A: 1\r\nbad line\r\nx-a:  2 \r\n"));
  EXPECT_EQ(headers->response_code(), 404);
  EXPECT_EQ(headers->GetStatusLine(), "HTTP/1.1 404 Not Found");
  EXPECT_EQ(headers->GetNormalizedHeader("X-a"), "1, 2");
  EXPECT_FALSE(headers->HasHeader("bad line"));
  std::string mime;
  ASSERT_TRUE(headers->GetMimeType(&mime));
  EXPECT_EQ(mime, "text/html");
  headers->RemoveHeader("x-A");
  EXPECT_FALSE(headers->HasHeader("X-A"));
  EXPECT_TRUE(headers->HasHeader("Content-Type"));

  auto no_status = base::MakeRefCounted<HttpResponseHeaders>(
      HttpUtil::AssembleRawHeaders("Content-Type: a/b\r\n"));
  EXPECT_EQ(no_status->response_code(), 200);
  EXPECT_EQ(no_status->GetNormalizedHeader("content-type"), "a/b");
}

// A head read back from its own text keeps its code, leading zeros and all;
// a code that is not three digits is no status line.
TEST(HttpResponseHeadersTest, StatusCodeSurvivesItsOwnText) {
  // "032" is the number 32 and must be written back with its zero, or the two-digit code would be
  // refused on the second parse and read as 200. "+12" is refused at once, which leaves the
  // default 200.
  struct {
    const char* line;
    int code;
  } cases[] = {{"HTTP/1.1 032 Fd", 32}, {"HTTP/1.1 +12 X", 200},
               {"HTTP/1.1 307", 307}};
  for (const auto& c : cases) {
    auto headers = base::MakeRefCounted<HttpResponseHeaders>(
        HttpUtil::AssembleRawHeaders(c.line));
    EXPECT_EQ(headers->response_code(), c.code) << c.line;
    auto again = base::MakeRefCounted<HttpResponseHeaders>(
        headers->raw_headers());
    EXPECT_EQ(again->response_code(), c.code) << c.line;
  }
}

TEST(HttpRequestHeadersTest, CaseInsensitiveNames) {
  HttpRequestHeaders headers;
  EXPECT_FALSE(headers.GetHeader(HttpRequestHeaders::kAccept));
  headers.SetHeader("accept", "image/*");
  headers.SetHeader("X-B", "1");
  // This replaces the value set as "accept", so the single removal below is enough to make the
  // header absent.
  headers.SetHeader("ACCEPT", "text/css");
  EXPECT_EQ(headers.GetHeader("Accept"), "text/css");
  headers.RemoveHeader("aCCept");
  EXPECT_FALSE(headers.HasHeader("Accept"));
  EXPECT_EQ(headers.GetHeader("x-b"), "1");
}

}  // namespace
}  // namespace net
