/*
 * Runs DataURL::Parse over a table of URLs, each row giving the expected result and all three
 * outputs.
 */
#include "net/base/data_url.h"

#include <gtest/gtest.h>

#include "url/gurl.h"

namespace net {
namespace {

struct DataURLCase {
  const char* url;
  bool ok;
  const char* mime_type;
  const char* charset;
  // A std::string, unlike the other fields, because decoded data may contain a NUL byte, as the
  // "%00%FF" row does.
  std::string data;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row by its URL.
void PrintTo(const DataURLCase& c, std::ostream* os) {
  *os << c.url;
}

class DataURLTest : public testing::TestWithParam<DataURLCase> {};

TEST_P(DataURLTest, Parse) {
  const DataURLCase& c = GetParam();
  // Filled beforehand so that rows expecting empty outputs prove that Parse clears them.
  std::string mime = "x", charset = "x", data = "x";
  EXPECT_EQ(c.ok, DataURL::Parse(GURL(c.url), &mime, &charset, &data));
  EXPECT_EQ(c.mime_type, mime);
  EXPECT_EQ(c.charset, charset);
  EXPECT_EQ(c.data, data);
}

// The failing base64 rows stop at different points: "a" leaves a remainder of 1 and is refused
// before decoding, while "a!b=" has a padded length of 4 and is refused by the decoder for its
// '!'.
INSTANTIATE_TEST_SUITE_P(
    All,
    DataURLTest,
    testing::ValuesIn(std::vector<DataURLCase>{
        {"data:text/plain;base64,aGk=", true, "text/plain", "", "hi"},
        {"data:text/plain;base64,aGk", true, "text/plain", "", "hi"},
        {"data:text/plain;base64,a G\nk=", true, "text/plain", "", "hi"},
        {"data:TEXT/HTML;charset=utf-8,<b>x</b>", true, "text/html", "utf-8",
         "<b>x</b>"},
        {"data:,Hello%2C%20World", true, "text/plain", "US-ASCII",
         "Hello, World"},
        {"data:;base64,aGk=", true, "text/plain", "US-ASCII", "hi"},
        {"data:image/gif;BASE64 ,R0lG", true, "image/gif", "", "GIF"},
        {"data:text/plain,a?b#frag", true, "text/plain", "", "a?b"},
        {"data:text/plain,%00%FF", true, "text/plain", "",
         std::string("\0\xFF", 2)},
        {"data:image/png;base64,iVBO%52w0KGgo=", true, "image/png", "",
         "\x89PNG\r\n\x1a\n"},
        {"data:bogus,x", true, "text/plain", "US-ASCII", "x"},
        {"data:a/b;charset=x;base64,", true, "a/b", "x", ""},
        {"data:text/plain", false, "", "", ""},
        {"data:text/plain;base64,a", false, "", "", ""},
        {"data:text/plain;base64,a!b=", false, "", "", ""},
        {"https://a.com/,x", false, "", "", ""},
        {"not a url", false, "", "", ""},
    }));

}  // namespace
}  // namespace net
