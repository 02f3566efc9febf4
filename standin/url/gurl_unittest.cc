#include "url/gurl.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "url/url_constants.h"
#include "url/url_util.h"

namespace {

struct CanonCase {
  const char* input;
  const char* spec;  // nullptr: the input is not a valid URL
};

void PrintTo(const CanonCase& c, std::ostream* os) {
  *os << '"' << c.input << '"';
}

class GURLCanonTest : public testing::TestWithParam<CanonCase> {};

TEST_P(GURLCanonTest, Canonicalizes) {
  const CanonCase& c = GetParam();
  GURL url(c.input);
  if (!c.spec) {
    EXPECT_FALSE(url.is_valid()) << url.possibly_invalid_spec();
    EXPECT_EQ("", url.spec());
    return;
  }
  ASSERT_TRUE(url.is_valid());
  EXPECT_EQ(c.spec, url.spec());
  // A canonical spec parses to itself.
  EXPECT_EQ(url.spec(), GURL(url.spec()).spec());
}

INSTANTIATE_TEST_SUITE_P(
    Case,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"HTTP://WWW.Example.COM/Path", "http://www.example.com/Path"},
        {"hTtPs://A.b/", "https://a.b/"},
        {"http://example.com", "http://example.com/"},
        {"  http://example.com/ \n", "http://example.com/"},
        {"ht\ttp://exa\nmple.com/a\rb", "http://example.com/ab"},
        {"http:example.com/a", "http://example.com/a"},
        {"http:\\\\example.com\\a\\b", "http://example.com/a/b"},
        {"http:///example.com/", "http://example.com/"},
        {"http://example.com.", "http://example.com./"},
        {"TESSAL://Settings/Palisar", "tessal://settings/Palisar"},
        {"chrome://newtab", "chrome://newtab/"},
        {"chrome-extension://abc/x.js", "chrome-extension://abc/x.js"},
    }));

INSTANTIATE_TEST_SUITE_P(Port,
                         GURLCanonTest,
                         testing::ValuesIn(std::vector<CanonCase>{
                             {"http://a:80/", "http://a/"},
                             {"https://a:443/", "https://a/"},
                             {"ws://a:80/", "ws://a/"},
                             {"wss://a:443/", "wss://a/"},
                             {"ftp://a:21/", "ftp://a/"},
                             {"http://a:443/", "http://a:443/"},
                             {"https://a:80/", "https://a:80/"},
                             {"http://a:0080/", "http://a/"},
                             {"http://a:08080/", "http://a:8080/"},
                             {"http://a:/", "http://a/"},
                             {"http://a:0/", "http://a:0/"},
                             {"http://a:65535/", "http://a:65535/"},
                             {"tessal://a:80/", "tessal://a:80/"},
                             {"http://a:65536/", nullptr},
                             {"http://a:99999999999999999999/", nullptr},
                             {"http://a:8o/", nullptr},
                             {"http://a:-1/", nullptr},
                             {"http://a:1:2/", nullptr},
                             {"http://:80/", nullptr},
                         }));

// Authorities that are easy to split wrongly.
INSTANTIATE_TEST_SUITE_P(
    Authority,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"http::@c:29", "http://c:29/"},
        {"http://::@c@d:2", "http://:%3A%40c@d:2/"},
        {"http://&a:foo(b]c@d:2/", "http://&a:foo(b%5Dc@d:2/"},
        {"http://a:b@c:29/d", "http://a:b@c:29/d"},
        {"http://a@b@c/", "http://a%40b@c/"},
        {"http://u/p@h/", "http://u/p@h/"},
        {"http://a.com?x", "http://a.com/?x"},
        {"http://a.com#x", "http://a.com/#x"},
        {"http://[::127.0.0.1]/", "http://[::7f00:1]/"},
        {"http://192.0x00A80001/", "http://192.168.0.1/"},
        {"http://%30%78%63%30%2e%30%32%35%30.01/", "http://192.168.0.1/"},
        {"http://%zz%66%a.com/", nullptr},
        {"http://[www.example.com]/", nullptr},
        {"http://[::1]:/", "http://[::1]/"},
        {"http://a:80:80/", nullptr},
    }));

INSTANTIATE_TEST_SUITE_P(DotSegments,
                         GURLCanonTest,
                         testing::ValuesIn(std::vector<CanonCase>{
                             {"http://a/b/./c", "http://a/b/c"},
                             {"http://a/b/../c", "http://a/c"},
                             {"http://a/b/c/..", "http://a/b/"},
                             {"http://a/b/c/.", "http://a/b/c/"},
                             {"http://a/../../..", "http://a/"},
                             {"http://a/b/%2e%2E/c", "http://a/c"},
                             {"http://a/b/.%2e/c", "http://a/c"},
                             {"http://a/b/%2e/c", "http://a/b/c"},
                             {"http://a/b/..c/d", "http://a/b/..c/d"},
                             {"http://a/b//../c", "http://a/b/c"},
                             {"http://a/b\\..\\c", "http://a/c"},
                             {"http://a/b/c/..?q#r", "http://a/b/?q#r"},
                             {"foo://h/a/../b", "foo://h/b"},
                             {"foo:/a/./b/../c", "foo:/a/c"},
                             {"foo:/.//p", "foo:/.//p"},
                             {"foo:/.///../b/", "foo:/.//b/"},
                             {"foo:/a/..//b", "foo:/.//b"},
                         }));

INSTANTIATE_TEST_SUITE_P(
    PercentEncoding,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"http://a/a b\"<>`{}^", "http://a/a%20b%22%3C%3E%60%7B%7D%5E"},
        {"http://a/%7e%zz%", "http://a/%7e%zz%"},
        {"http://a/\xC3\xA9", "http://a/%C3%A9"},
        {"http://a/?a b\"'<>", "http://a/?a%20b%22%27%3C%3E"},
        {"foo://a/?a b'", "foo://a/?a%20b'"},
        {"http://a/?q{}|", "http://a/?q{}|"},
        {"http://a/#a b\"<>`", "http://a/#a%20b%22%3C%3E%60"},
        {"http://a/#\xE2\x82\xAC", "http://a/#%E2%82%AC"},
        {"http://u s:p@ss@a/", "http://u%20s:p%40ss@a/"},
        {"http://u:@a/", "http://u@a/"},
        {"http://@a/", "http://a/"},
        {"http://:p@a/", "http://:p@a/"},
        {"http://a/?", "http://a/?"},
        {"http://a/#", "http://a/#"},
        {"http://a/\x01"
         "b\x7F",
         "http://a/%01b%7F"},
    }));

INSTANTIATE_TEST_SUITE_P(
    Host,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"http://EXAMPLE.com/", "http://example.com/"},
        {"http://ex%41mple.com/", "http://example.com/"},
        {"http://\xC3\xA9xample.com/", "http://xn--xample-9ua.com/"},
        {"http://\xC3\x89XAMPLE.com/", "http://xn--xample-9ua.com/"},
        {"http://faß.de/", "http://xn--fa-hia.de/"},
        {"http://%C3%A9.com/", "http://xn--9ca.com/"},
        {"http://m\xC3\xBCnchen.de/", "http://xn--mnchen-3ya.de/"},
        {"http://a_b.com/", "http://a_b.com/"},
        {"http://a b/", nullptr},
        {"http://a<b/", nullptr},
        {"http://a%b/", nullptr},
        {"http://a%25b/", nullptr},
        {"http://a%00b/", nullptr},
        {"http://a%2Fb/", nullptr},
        {"http://a^b/", nullptr},
        {"http://a|b/", nullptr},
        {"http://[::1/", nullptr},
        {"http:///", nullptr},
        {"http://", nullptr},
        {"http://user@/", nullptr},
        {"http://%C3%28.com/", nullptr},
        {"http://\xC3\x28.com/", nullptr},
        {"http://a\xEF\xBC\x8F"
         "b/",
         nullptr},
    }));

// Punycode and symbol hosts, from the URL Standard's host-parsing and IDNA
// tests: UTS #46 non-transitional, hyphen and length checks off, bidi and
// joiner checks on; an "xn--" label must decode to a valid label.
INSTANTIATE_TEST_SUITE_P(
    Idna,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"http://\xE2\x98\x83.net/", "http://xn--n3h.net/"},  // Snowman.
        {"http://\xF0\x9F\x92\xA9.la/", "http://xn--ls8h.la/"},
        {"http://xn--ls8h.la/", "http://xn--ls8h.la/"},
        {"http://XN--N3H.net/", "http://xn--n3h.net/"},
        {"http://xn--zca.xn--zca/", "http://xn--zca.xn--zca/"},
        {"http://xn--zca.\xC3\x9F/", "http://xn--zca.xn--zca/"},
        {"http://ab--c.xn--zca/", "http://ab--c.xn--zca/"},
        {"http://a\xE2\x80\xA0--/", "http://xn--a---kp0a/"},
        {"http://-x.xn--zca/", "http://-x.xn--zca/"},
        {"http://x-.\xC3\x9F/", "http://x-.xn--zca/"},
        {"http://x..xn--zca/", "http://x..xn--zca/"},
        {"http://\xE2\x89\xA0/", "http://xn--1ch/"},
        {"http://a\xC2\xAD"
         "b/",
         "http://ab/"},  // Soft hyphen is ignored.
        {"http://\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xBD\xA0\xE5\xA5\xBD/",
         "http://xn--6qqa088eba/"},
        {"https://fa\xC3\x9F.ExAmPlE/", "https://xn--fa-hia.example/"},
        {"http://\xEF\xBC\xA7\xEF\xBD\x8F.com/", "http://go.com/"},
        {"http://xn--4dbc.com/", "http://xn--4dbc.com/"},
        {"http://a-xn--b.com/", "http://a-xn--b.com/"},  // Not a prefix.
        {"http://xn--/", nullptr},
        {"http://xn--a.com/", nullptr},
        {"http://xn--a-ecp.ru/", nullptr},
        {"http://xn--ggg.com/", nullptr},
        {"http://xn--a.xn--zca/", nullptr},
        {"http://xn--a.\xC3\x9F/", nullptr},
        {"http://xn--te\xC5\xA1la/", nullptr},  // Non-ASCII after "xn--".
        {"http://xn--1ug.example/", nullptr},   // U+200D needs a context.
        {"http://\xE2\x80\x8D.example/", nullptr},
        {"http://\xD7\x90"
         "a.com/",
         nullptr},                      // Hebrew then Latin: bidi.
        {"http://\xC2\xAD/", nullptr},  // Maps to nothing.
        {"http://a.b.c.xn--pokxncvks/", nullptr},
        {"http://a.b.c.XN--pokxncvks/", nullptr},
        {"http://a.b.c.Xn--pokxncvks/", nullptr},
        {"http://10.0.0.xn--pokxncvks/", nullptr},
    }));

INSTANTIATE_TEST_SUITE_P(IPv4,
                         GURLCanonTest,
                         testing::ValuesIn(std::vector<CanonCase>{
                             {"http://192.168.0.1/", "http://192.168.0.1/"},
                             {"http://0x7f.1/", "http://127.0.0.1/"},
                             {"http://0x7F000001/", "http://127.0.0.1/"},
                             {"http://2130706433/", "http://127.0.0.1/"},
                             {"http://0177.0.0.01/", "http://127.0.0.1/"},
                             {"http://127.1/", "http://127.0.0.1/"},
                             {"http://127.0.1/", "http://127.0.0.1/"},
                             {"http://1.2.3.4./", "http://1.2.3.4/"},
                             {"http://0x/", "http://0.0.0.0/"},
                             {"http://00/", "http://0.0.0.0/"},
                             {"http://4294967295/", "http://255.255.255.255/"},
                             {"http://4294967296/", nullptr},
                             {"http://1.2.3.256/", nullptr},
                             {"http://256.1/", nullptr},
                             {"http://1.2.3.4.5/", nullptr},
                             {"http://1..2/", nullptr},
                             {"http://09/", nullptr},
                             {"http://0xg/", "http://0xg/"},
                             {"http://1.2.3.a/", "http://1.2.3.a/"},
                             {"http://foo.123/", nullptr},
                             {"http://%31%32%37.0.0.1/", "http://127.0.0.1/"},
                             {"http://1.2.3.99999999999999999999/", nullptr},
                         }));

INSTANTIATE_TEST_SUITE_P(
    IPv6,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"http://[::1]/", "http://[::1]/"},
        {"http://[0:0:0:0:0:0:0:1]/", "http://[::1]/"},
        {"http://[2001:DB8::A:0:0:1]:8080/",
         "http://[2001:db8::a:0:0:1]:8080/"},
        {"http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/"},
        {"http://[1:0:0:2:0:0:3:4]/", "http://[1::2:0:0:3:4]/"},
        {"http://[1:2:3:4:5:6:7:8]/", "http://[1:2:3:4:5:6:7:8]/"},
        {"http://[1:0:3:4:5:6:7:8]/", "http://[1:0:3:4:5:6:7:8]/"},
        {"http://[::]/", "http://[::]/"},
        {"http://[::ffff:192.168.0.1]/", "http://[::ffff:c0a8:1]/"},
        {"http://[0001:0002::]/", "http://[1:2::]/"},
        {"http://[::1]:80/", "http://[::1]/"},
        {"http://[1:2:3:4:5:6:7:8:9]/", nullptr},
        {"http://[1::2::3]/", nullptr},
        {"http://[12345::]/", nullptr},
        {"http://[:1]/", nullptr},
        {"http://[1:]/", nullptr},
        {"http://[::1.2.3]/", nullptr},
        {"http://[::1.2.3.04]/", nullptr},
        {"http://[::1.2.3.4.5]/", nullptr},
        {"http://[g::1]/", nullptr},
        {"http://[::1]x/", nullptr},
        {"http://[]/", nullptr},
    }));

INSTANTIATE_TEST_SUITE_P(File,
                         GURLCanonTest,
                         testing::ValuesIn(std::vector<CanonCase>{
                             {"file:///home/a/b.txt", "file:///home/a/b.txt"},
                             {"FILE:///A/../B", "file:///B"},
                             {"file:/tmp/x", "file:///tmp/x"},
                             {"file:tmp/x", "file:///tmp/x"},
                             {"file://localhost/etc/hosts",
                              "file:///etc/hosts"},
                             {"file://LOCALHOST/etc", "file:///etc"},
                             {"file://Server/share/x", "file://server/share/x"},
                             {"file:///a b#c", "file:///a%20b#c"},
                             {"file://", "file:///"},
                             {"file:///C|/x", "file:///C:/x"},
                             {"file:///C:/../x", "file:///C:/x"},
                             {"file://C:/x", "file:///C:/x"},
                             {"file://a:80/x", nullptr},
                             {"file://a b/x", nullptr},
                         }));

INSTANTIATE_TEST_SUITE_P(
    NonStandard,
    GURLCanonTest,
    testing::ValuesIn(std::vector<CanonCase>{
        {"about:blank", "about:blank"},
        {"ABOUT:blank", "about:blank"},
        {"data:text/html,<b>Hi There</b>", "data:text/html,<b>Hi There</b>"},
        {"data:text/plain,a?b#c d", "data:text/plain,a?b#c%20d"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"javascript:alert(\"\xC3\xA9\")", "javascript:alert(\"%C3%A9\")"},
        {"blob:https://a.com/uuid", "blob:https://a.com/uuid"},
        {"mailto:A@B.com", "mailto:A@B.com"},
        {"foo://User@Host:99/p", "foo://User@Host:99/p"},
        {"foo://", "foo://"},
        {"foo://h%41/", "foo://h%41/"},
        {"foo://a b/", nullptr},
        {"foo://u@/", nullptr},
        {"foo:", "foo:"},
    }));

INSTANTIATE_TEST_SUITE_P(NoURL,
                         GURLCanonTest,
                         testing::ValuesIn(std::vector<CanonCase>{
                             {"", nullptr},
                             {"   ", nullptr},
                             {"example.com", nullptr},
                             {"/path/only", nullptr},
                             {"1http://a/", nullptr},
                             {"ht tp://a/", nullptr},
                             {":foo", nullptr},
                             {"http://a/\xFF", nullptr},
                             {"http://a/?\xC0\xAF", nullptr},
                             {"http://a/#\xED\xA0\x80", nullptr},
                             {"data:\xF5", nullptr},
                             {"http://\xFF@a/", nullptr},
                             {"http://u:\xC3@a/", nullptr},
                             {"foo://\xFF/", nullptr},
                             {"foo://h/\xE0\x80\x80", nullptr},
                         }));

TEST(GURLTest, NulBytesAreEscapedInPathAndRefusedInHost) {
  GURL path(std::string("http://a/b\0c", 12));
  ASSERT_TRUE(path.is_valid());
  EXPECT_EQ("http://a/b%00c", path.spec());
  EXPECT_FALSE(GURL(std::string("http://a\0b/", 11)).is_valid());
}

TEST(GURLTest, OverlongInputIsInvalid) {
  std::string url = "http://a/" + std::string(url::kMaxURLChars, 'x');
  EXPECT_FALSE(GURL(url).is_valid());
  std::string fits = "http://a/" + std::string(url::kMaxURLChars - 9, 'x');
  EXPECT_TRUE(GURL(fits).is_valid());
}

TEST(GURLTest, InvalidKeepsInputAsPossiblyInvalidSpec) {
  GURL url("not a url");
  EXPECT_FALSE(url.is_valid());
  EXPECT_FALSE(url.is_empty());
  EXPECT_EQ("not a url", url.possibly_invalid_spec());
  EXPECT_TRUE(GURL().is_empty());
  EXPECT_FALSE(GURL().is_valid());
}

TEST(GURLTest, Components) {
  GURL url("https://user:pw@Sub.Example.com:8443/a/b?x=1&y#frag");
  ASSERT_TRUE(url.is_valid());
  EXPECT_EQ("https", url.scheme());
  EXPECT_EQ("user", url.username());
  EXPECT_EQ("pw", url.password());
  EXPECT_EQ("sub.example.com", url.host());
  EXPECT_EQ("8443", url.port());
  EXPECT_EQ(8443, url.IntPort());
  EXPECT_EQ(8443, url.EffectiveIntPort());
  EXPECT_EQ("/a/b", url.path());
  EXPECT_EQ("x=1&y", url.query());
  EXPECT_EQ("frag", url.ref());
  EXPECT_TRUE(url.has_username() && url.has_password() && url.has_port());
  EXPECT_TRUE(url.IsStandard());

  GURL plain("http://a/");
  EXPECT_FALSE(plain.has_port());
  EXPECT_FALSE(plain.has_query());
  EXPECT_FALSE(plain.has_ref());
  EXPECT_FALSE(plain.has_username());
  EXPECT_EQ(url::PORT_UNSPECIFIED, plain.IntPort());
  EXPECT_EQ(80, plain.EffectiveIntPort());
  EXPECT_EQ(url::PORT_UNSPECIFIED, GURL("tessal://a/").EffectiveIntPort());

  GURL empty_parts("http://a/?#");
  EXPECT_TRUE(empty_parts.has_query());
  EXPECT_TRUE(empty_parts.has_ref());
  EXPECT_EQ("", empty_parts.query());

  GURL data("data:text/plain,hi?q#r");
  EXPECT_FALSE(data.IsStandard());
  EXPECT_FALSE(data.has_host());
  EXPECT_EQ("text/plain,hi", data.path());
  EXPECT_EQ("q", data.query());
  EXPECT_EQ("r", data.ref());

  GURL dotted("foo:/.//p?q");
  EXPECT_EQ("//p", dotted.path());
  EXPECT_EQ("q", dotted.query());
  EXPECT_FALSE(dotted.has_host());
  EXPECT_EQ("foo:/.//x", dotted.Resolve("x").spec());

  GURL file("file:///tmp/x");
  EXPECT_FALSE(file.has_host());
  EXPECT_EQ("/tmp/x", file.path());
}

TEST(GURLTest, SchemePredicates) {
  struct {
    const char* url;
    bool http_or_https, ws_or_wss, file, cryptographic;
  } cases[] = {
      {"http://a/", true, false, false, false},
      {"https://a/", true, false, false, true},
      {"ws://a/", false, true, false, false},
      {"wss://a/", false, true, false, true},
      {"file:///a", false, false, true, false},
      {"tessal://a/", false, false, false, false},
      {"data:,x", false, false, false, false},
  };
  for (const auto& c : cases) {
    GURL url(c.url);
    EXPECT_EQ(c.http_or_https, url.SchemeIsHTTPOrHTTPS()) << c.url;
    EXPECT_EQ(c.ws_or_wss, url.SchemeIsWSOrWSS()) << c.url;
    EXPECT_EQ(c.file, url.SchemeIsFile()) << c.url;
    EXPECT_EQ(c.cryptographic, url.SchemeIsCryptographic()) << c.url;
  }
  EXPECT_TRUE(GURL("HTTPS://a/").SchemeIs("https"));
  EXPECT_TRUE(GURL("about:blank").IsAboutBlank());
  EXPECT_TRUE(GURL("about:srcdoc").IsAboutSrcdoc());
  EXPECT_FALSE(GURL("about:blank?x").IsAboutSrcdoc());
  EXPECT_FALSE(GURL("about:blankx").IsAboutBlank());
}

TEST(GURLTest, HostIsIPAddress) {
  EXPECT_TRUE(GURL("http://1.2.3.4/").HostIsIPAddress());
  EXPECT_TRUE(GURL("http://0x7f.1/").HostIsIPAddress());
  EXPECT_TRUE(GURL("http://[::1]/").HostIsIPAddress());
  EXPECT_FALSE(GURL("http://1.2.3.a/").HostIsIPAddress());
  EXPECT_FALSE(GURL("http://example.com/").HostIsIPAddress());
  EXPECT_FALSE(GURL("foo://1.2.3.4/").HostIsIPAddress());

  GURL v6("http://[2001:db8::1]:81/");
  EXPECT_EQ("[2001:db8::1]", v6.host_piece());
  EXPECT_EQ("2001:db8::1", v6.HostNoBrackets());
  EXPECT_EQ("example.com", GURL("http://example.com/").HostNoBrackets());
}

struct ResolveCase {
  const char* base;
  const char* relative;
  const char* expected;  // nullptr: no valid result
};

void PrintTo(const ResolveCase& c, std::ostream* os) {
  *os << '"' << c.base << "\" + \"" << c.relative << '"';
}

class GURLResolveTest : public testing::TestWithParam<ResolveCase> {};

TEST_P(GURLResolveTest, Resolves) {
  const ResolveCase& c = GetParam();
  GURL base(c.base);
  ASSERT_TRUE(base.is_valid());
  GURL resolved = base.Resolve(c.relative);
  if (!c.expected) {
    EXPECT_FALSE(resolved.is_valid()) << resolved.possibly_invalid_spec();
    return;
  }
  ASSERT_TRUE(resolved.is_valid()) << resolved.possibly_invalid_spec();
  EXPECT_EQ(c.expected, resolved.spec());
}

// The reference-resolution examples of RFC 3986 section 5.4, and the cases a
// browser treats its own way.
INSTANTIATE_TEST_SUITE_P(
    Rfc3986,
    GURLResolveTest,
    testing::ValuesIn(std::vector<ResolveCase>{
        {"http://a/b/c/d;p?q", "g:h", "g:h"},
        {"http://a/b/c/d;p?q", "g", "http://a/b/c/g"},
        {"http://a/b/c/d;p?q", "./g", "http://a/b/c/g"},
        {"http://a/b/c/d;p?q", "g/", "http://a/b/c/g/"},
        {"http://a/b/c/d;p?q", "/g", "http://a/g"},
        {"http://a/b/c/d;p?q", "//g", "http://g/"},
        {"http://a/b/c/d;p?q", "?y", "http://a/b/c/d;p?y"},
        {"http://a/b/c/d;p?q", "g?y", "http://a/b/c/g?y"},
        {"http://a/b/c/d;p?q", "#s", "http://a/b/c/d;p?q#s"},
        {"http://a/b/c/d;p?q", "g#s", "http://a/b/c/g#s"},
        {"http://a/b/c/d;p?q", ";x", "http://a/b/c/;x"},
        {"http://a/b/c/d;p?q", "", "http://a/b/c/d;p?q"},
        {"http://a/b/c/d;p?q", ".", "http://a/b/c/"},
        {"http://a/b/c/d;p?q", "..", "http://a/b/"},
        {"http://a/b/c/d;p?q", "../g", "http://a/b/g"},
        {"http://a/b/c/d;p?q", "../../g", "http://a/g"},
        {"http://a/b/c/d;p?q", "../../../../g", "http://a/g"},
        {"http://a/b/c/d;p?q", "/./g", "http://a/g"},
        {"http://a/b/c/d;p?q", "g.", "http://a/b/c/g."},
        {"http://a/b/c/d;p?q", "..g", "http://a/b/c/..g"},
        {"http://a/b/c/d;p?q", "./g/.", "http://a/b/c/g/"},
        {"http://a/b/c/d;p?q", "g;x=1/../y", "http://a/b/c/y"},
    }));

INSTANTIATE_TEST_SUITE_P(
    Browser,
    GURLResolveTest,
    testing::ValuesIn(std::vector<ResolveCase>{
        {"http://a/b/c#frag", "", "http://a/b/c"},
        {"http://a/b/c#frag", "#other", "http://a/b/c#other"},
        {"http://a/b/c", "http:g", "http://a/b/g"},
        {"http://a/b/c", "http:/g", "http://a/g"},
        {"http://a/b/c", "https:g", "https://g/"},
        {"http://a/b/c", "\\\\g\\h", "http://g/h"},
        {"http://a/b/c", "\\x", "http://a/x"},
        {"http://a/b/c", "  g  ", "http://a/b/g"},
        {"http://a/b/c", "g\th", "http://a/b/gh"},
        {"http://u:p@a:81/b/c", "/d", "http://u:p@a:81/d"},
        {"http://u:p@a:81/b/c", "//e/f", "http://e/f"},
        {"https://a/b", "//[::1]:443/", "https://[::1]/"},
        {"https://a/b", "http://%41.com", "http://a.com/"},
        {"file:///a/b/c", "../d", "file:///a/d"},
        {"file:///a/b/c", "/d", "file:///d"},
        {"file:///a/b/c", "//host/d", "file://host/d"},
        {"tessal://settings/a", "b", "tessal://settings/b"},
        {"foo://h/a/b", "c", "foo://h/a/c"},
        {"foo://h/a/b", "\\c", "foo://h/a/\\c"},
        {"foo://h", "c", "foo://h/c"},
        {"data:text/plain,x", "#r", "data:text/plain,x#r"},
        {"data:text/plain,x", "y", nullptr},
        {"about:blank", "/x", nullptr},
        {"about:blank", "https://a/", "https://a/"},
        {"http://a/", "http://[::1/", nullptr},
        {"http://a/", "//", nullptr},
        {"http://a/b", "?\xFF", nullptr},
    }));

TEST(GURLTest, ResolveOnInvalidBaseIsInvalid) {
  EXPECT_FALSE(GURL().Resolve("http://a/").is_valid());
  EXPECT_FALSE(GURL("junk").Resolve("x").is_valid());
}

TEST(GURLTest, ReplaceComponents) {
  GURL url("http://user:pw@a.com:81/p?q#r");
  {
    GURL::Replacements r;
    r.SetSchemeStr("https");
    r.SetHostStr("B.com");
    r.ClearPort();
    r.ClearUsername();
    r.ClearPassword();
    EXPECT_EQ("https://b.com/p?q#r", url.ReplaceComponents(r).spec());
  }
  {
    GURL::Replacements r;
    r.SetPathStr("x y/../z");
    r.SetQueryStr("a=#b");
    r.ClearRef();
    EXPECT_EQ("http://user:pw@a.com:81/z?a=%23b",
              url.ReplaceComponents(r).spec());
  }
  {
    GURL::Replacements r;
    r.ClearQuery();
    r.SetRefStr("new ref");
    r.SetPortStr("80");
    EXPECT_EQ("http://user:pw@a.com/p#new%20ref",
              url.ReplaceComponents(r).spec());
  }
  {
    GURL::Replacements r;
    r.SetUsernameStr("a@b:c");
    r.SetPasswordStr("p/q");
    EXPECT_EQ("http://a%40b%3Ac:p%2Fq@a.com:81/p?q#r",
              url.ReplaceComponents(r).spec());
  }
  {
    GURL::Replacements r;
    r.SetPathStr("a?b#c");
    EXPECT_EQ("http://user:pw@a.com:81/a%3Fb%23c?q#r",
              url.ReplaceComponents(r).spec());
  }
  // A scheme change re-parses the URL under the new scheme's rules.
  GURL::Replacements to_ws;
  to_ws.SetSchemeStr("ws");
  EXPECT_EQ("ws://a/x", GURL("http://a:80/x").ReplaceComponents(to_ws).spec());
}

TEST(GURLTest, ReplaceComponentsRefusesBadHostAndPort) {
  GURL url("http://a.com/p");
  for (const char* host : {"", "evil.com/x", "a@b", "a:1", "a?b", "a#b", "a b",
                           "[::1", "[::1]x"}) {
    GURL::Replacements r;
    r.SetHostStr(host);
    EXPECT_FALSE(url.ReplaceComponents(r).is_valid()) << host;
  }
  for (const char* port : {"x", "-1", "65536", "1:2"}) {
    GURL::Replacements r;
    r.SetPortStr(port);
    EXPECT_FALSE(url.ReplaceComponents(r).is_valid()) << port;
  }
  for (const char* scheme : {"", "http:evil", "1http", "ht tp", "a/b"}) {
    GURL::Replacements r;
    r.SetSchemeStr(scheme);
    EXPECT_FALSE(url.ReplaceComponents(r).is_valid()) << scheme;
  }
  GURL::Replacements host_like_path;
  host_like_path.SetPathStr("//evil.com/x");
  GURL replaced = GURL("foo:/a").ReplaceComponents(host_like_path);
  EXPECT_FALSE(replaced.has_host());
  EXPECT_EQ("//evil.com/x", replaced.path());

  GURL::Replacements v6;
  v6.SetHostStr("[::1]");
  EXPECT_EQ("http://[::1]/p", url.ReplaceComponents(v6).spec());
}

TEST(GURLTest, DerivedURLs) {
  GURL url("https://user:pw@a.com:8443/p/q?x#r");
  EXPECT_EQ("https://a.com:8443/", url.DeprecatedGetOriginAsURL().spec());
  EXPECT_EQ("https://user:pw@a.com:8443/", url.GetWithEmptyPath().spec());
  EXPECT_EQ("https://user:pw@a.com:8443/p/q?x", url.GetWithoutRef().spec());
  EXPECT_EQ("https://a.com:8443/p/q?x", url.GetAsReferrer().spec());

  GURL origin = url.DeprecatedGetOriginAsURL();
  EXPECT_EQ("a.com", origin.host());
  EXPECT_EQ("8443", origin.port());
  EXPECT_EQ("/", origin.path());
  EXPECT_EQ(origin, GURL(origin.spec()));
  EXPECT_EQ(url.GetWithEmptyPath(), GURL(url.GetWithEmptyPath().spec()));
  EXPECT_EQ(url.GetWithoutRef(), GURL(url.GetWithoutRef().spec()));

  EXPECT_EQ("file:///", GURL("file:///a/b").DeprecatedGetOriginAsURL().spec());
  EXPECT_FALSE(GURL("data:,x").DeprecatedGetOriginAsURL().is_valid());
  EXPECT_FALSE(GURL("data:,x").GetWithEmptyPath().is_valid());
  EXPECT_FALSE(GURL("ftp://a/").GetAsReferrer().is_valid());
  EXPECT_FALSE(GURL("file:///a").GetAsReferrer().is_valid());
  EXPECT_EQ("data:,x", GURL("data:,x#r").GetWithoutRef().spec());
}

TEST(GURLTest, DomainIs) {
  struct {
    const char* url;
    const char* domain;
    bool expected;
  } cases[] = {
      {"http://www.example.com/", "example.com", true},
      {"http://example.com/", "example.com", true},
      {"http://example.com./", "example.com", true},
      {"http://example.com/", "example.com.", false},
      {"http://www.example.com./", "example.com.", true},
      {"http://badexample.com/", "example.com", false},
      {"http://example.com/", "www.example.com", false},
      {"http://a.example.com/", ".example.com", true},
      {"http://example.com/", "", false},
      {"data:example.com", "example.com", false},
      {"http://1.2.3.4/", "3.4", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, GURL(c.url).DomainIs(c.domain))
        << c.url << " in " << c.domain;
  }
}

TEST(GURLTest, ComparisonAndPrinting) {
  EXPECT_EQ(GURL("HTTP://A/"), GURL("http://a/"));
  EXPECT_NE(GURL("http://a/"), GURL("http://b/"));
  EXPECT_LT(GURL("http://a/"), GURL("http://b/"));
  std::ostringstream out;
  out << GURL("HTTP://A") << ' ' << GURL("bad url");
  EXPECT_EQ("http://a/ bad url", out.str());
}

TEST(GURLTest, RegisteredStandardScheme) {
  url::ScopedSchemeRegistryForTests scoped;
  EXPECT_EQ("myapp://H/p", GURL("myapp://H/p").spec());
  url::AddStandardScheme("myapp");
  EXPECT_TRUE(url::IsStandard("MyApp"));
  EXPECT_EQ("myapp://h/p", GURL("myapp://H/p").spec());
  EXPECT_FALSE(GURL("myapp://").is_valid());
}

TEST(GURLTest, RegistryRestoredAfterScope) {
  EXPECT_FALSE(url::IsStandard("myapp"));
  EXPECT_TRUE(url::IsStandard("tessal"));
  EXPECT_TRUE(url::IsStandard("chrome"));
  EXPECT_FALSE(url::IsStandard("data"));
}

}  // namespace
