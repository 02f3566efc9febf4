/*
 * Runs ParseHSTSHeader over tables of headers to be accepted and refused, checking the parsed
 * values on success and that both outputs stay untouched on failure.
 */
#include "net/http/http_security_headers.h"

#include <string>

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(ParseHSTSHeaderTest, AcceptsWellFormedHeaders) {
  struct Case {
    const char* header;
    int64_t max_age_seconds;
    bool include_subdomains;
  };
  const Case kCases[] = {
      {"max-age=600", 600, false},
      {"  MAX-AGE = 600 ;  includesubdomains ", 600, true},
      {"includeSubDomains; max-age=\"42\"", 42, true},
      {"max-age=0", 0, false},
      {"max-age=99999999999999999999999", kMaxHSTSAgeSecs, false},
      {"max-age=10; preload; unknown=\"a;b\"", 10, false},
      {"max-age=10;;", 10, false},
  };
  for (const Case& c : kCases) {
    base::TimeDelta max_age;
    // Starts as the opposite of the expected result, so a parser that never wrote the output would
    // fail the case.
    bool include_subdomains = !c.include_subdomains;
    ASSERT_TRUE(ParseHSTSHeader(c.header, &max_age, &include_subdomains))
        << c.header;
    EXPECT_EQ(c.max_age_seconds, max_age.InSeconds()) << c.header;
    EXPECT_EQ(c.include_subdomains, include_subdomains) << c.header;
  }
}

TEST(ParseHSTSHeaderTest, RefusesMalformedHeaders) {
  // std::string is used because two cases need more than a literal: one has an explicit length of
  // 10 to keep its final NUL, the other is built to exceed the size limit.
  const std::string kRefused[] = {
      "",
      "includeSubDomains",
      "max-age",
      "max-age=",
      "max-age=-1",
      "max-age=1.5",
      "max-age=1; max-age=1",
      "max-age=1; includeSubDomains; includeSubDomains",
      "max-age=1; includeSubDomains=yes",
      "max-age=\"1",
      "max-age=1 2",
      "max-age=1; bad name=1",
      std::string("max-age=1\0", 10),
      "max-age=1\r\nSet-Cookie: a=b",
      "max-age=1; x=" + std::string(kMaxHSTSHeaderSize, 'a'),
  };
  for (const std::string& header : kRefused) {
    // 7 seconds and true are markers that a refused header must leave in place.
    base::TimeDelta max_age = base::Seconds(7);
    bool include_subdomains = true;
    EXPECT_FALSE(ParseHSTSHeader(header, &max_age, &include_subdomains))
        << header;
    EXPECT_EQ(7, max_age.InSeconds()) << header;
    EXPECT_TRUE(include_subdomains) << header;
  }
}

}  // namespace
}  // namespace net
