/*
 * Checks host conversion through the public functions: IDNA on UTF-16 input, then full
 * canonicalisation together with the reported host family.
 */
#include "url/url_canon.h"

#include <gtest/gtest.h>

namespace url {
namespace {

TEST(URLCanonTest, IDNToASCII) {
  // The case with an embedded NUL gives its length, 5, because a view made from the bare literal
  // would end at the NUL and hide the rest.
  struct {
    std::u16string_view input;
    const char16_t* expected;  // nullptr: no conversion
  } cases[] = {
      {u"B\u00FCcher.DE", u"xn--bcher-kva.de"},
      {u"fa\u00DF.de", u"xn--fa-hia.de"},
      {u"\uFF45xample\u3002com", u"example.com"},
      {u"example.com", u"example.com"},
      {u"\U0001F4A9.la", u"xn--ls8h.la"},
      {u"a\u200D.com", nullptr},
      {std::u16string_view(u"\u00FC\0.de", 5), nullptr},
      {u"\xD800.com", nullptr},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::u16string out;
    EXPECT_EQ(cases[i].expected != nullptr, IDNToASCII(cases[i].input, &out))
        << "case " << i;
    if (cases[i].expected) {
      EXPECT_EQ(cases[i].expected, out) << "case " << i;
    }
  }
}

// One `info` serves all the calls, so the checks also show that IPV4, IPV6 and BROKEN replace what
// the preceding call left there.
TEST(URLCanonTest, CanonicalizeStandardHost) {
  CanonHostInfo info;
  EXPECT_EQ("xn--bcher-kva.de", CanonicalizeStandardHost("B\xC3\xBC"
                                                         "cher.DE",
                                                         &info));
  EXPECT_EQ(CanonHostInfo::NEUTRAL, info.family);
  // A leading zero makes an IPv4 part octal, so 012 is 10.
  EXPECT_EQ("10.0.0.1", CanonicalizeStandardHost("012.0.0.1", &info));
  EXPECT_EQ(CanonHostInfo::IPV4, info.family);
  EXPECT_TRUE(info.IsIPAddress());
  EXPECT_EQ("[1::]", CanonicalizeStandardHost("[1:0::0]", &info));
  EXPECT_EQ(CanonHostInfo::IPV6, info.family);
  EXPECT_EQ("", CanonicalizeStandardHost("", &info));
  EXPECT_EQ(CanonHostInfo::BROKEN, info.family);
  EXPECT_EQ("", CanonicalizeStandardHost("a/b", &info));
  EXPECT_EQ(CanonHostInfo::BROKEN, info.family);
  EXPECT_FALSE(info.IsIPAddress());
}

}  // namespace
}  // namespace url
