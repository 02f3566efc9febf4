/*
 * These tests check stub answers built from a request's Accept header and an optional data URL.
 * One helper builds a request, calls MakeStubResponse and hands back the MIME type, body and
 * headers. A parameterised test runs it over a table of cases and compares bodies as hex. Separate
 * tests walk the AVIF placeholder's box layout and check when a bad data URL is logged.
 */
#include "components/pelva_palisar/browser/adblock_stub_response.h"

#include <gtest/gtest.h>

#include "base/strings/string_number_conversions.h"
#include "base/test/scoped_log_capture.h"
#include "net/http/http_response_headers.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_response_head.mojom.h"

namespace pelva_palisar {
namespace {

constexpr char kPngHex[] =
    "89504E470D0A1A0A0000000D4948445200000001000000010804000000B51C0C020000000B"
    "49444154789C63FACF0000020701029A1C31710000000049454E44AE426082";
constexpr char kGifHex[] =
    "47494638396101000100800100000000FFFFFF21F904010A0001002C000000000100010000"
    "02024C01003B";
constexpr char kWebpHex[] =
    "524946461A000000574542505650384C0D0000002F00000010071011118888FE0700";

// The 128 'F' digits stand for 64 bytes of 0xFF, built here instead of being written out in the
// literal.
std::string JpegHex() {
  return "FFD8FFDB004300" + std::string(128, 'F') +
         "FFC0000B080001000101011100"
         "FFC40014000100000000000000000000000000000003"
         "FFC40014100100000000000000000000000000000000"
         "FFDA0008010100003F0037FFD9";
}

// Reads a big-endian 32-bit number; `s` must hold four bytes from `at`. The uint8_t casts stop
// bytes of 0x80 and above from being sign-extended. Bytes 00 00 01 A1 give 256 + 161 = 417.
uint32_t ReadU32(const std::string& s, size_t at) {
  return (uint8_t(s[at]) << 24) | (uint8_t(s[at + 1]) << 16) |
         (uint8_t(s[at + 2]) << 8) | uint8_t(s[at + 3]);
}

struct Stub {
  std::string mime_type;
  std::string body;
  scoped_refptr<net::HttpResponseHeaders> headers;
};

// A null `accept` sends no Accept header at all. The head and body start with stale values, so a
// call that left either one untouched would fail the comparisons.
Stub Make(const char* accept, std::optional<std::string> data_url) {
  network::ResourceRequest request;
  if (accept) {
    request.headers.SetHeader("Accept", accept);
  }
  network::mojom::URLResponseHead head;
  head.mime_type = "stale/type";
  std::string body = "stale body";
  MakeStubResponse(data_url, request, &head, &body);
  return {head.mime_type, body, head.headers};
}

struct StubCase {
  const char* accept;
  const char* data_url;  // Null: none.
  const char* mime_type;
  // Upper-case digits, because base::HexEncode writes them that way and the strings are compared
  // exactly.
  std::string body_hex;
};

class StubResponseTest : public testing::TestWithParam<StubCase> {};

TEST_P(StubResponseTest, MimeTypeAndBody) {
  const StubCase& c = GetParam();
  // The null check comes first because building a std::string from a null pointer is undefined.
  Stub stub = Make(c.accept, c.data_url ? std::optional<std::string>(c.data_url)
                                        : std::nullopt);
  const char* accept = c.accept ? c.accept : "(none)";
  EXPECT_EQ(stub.mime_type, c.mime_type) << accept;
  EXPECT_EQ(base::HexEncode(stub.body), c.body_hex) << accept;
  // ASSERT, not EXPECT: the lines below dereference the headers.
  ASSERT_TRUE(stub.headers);
  EXPECT_EQ(stub.headers->response_code(), 200);
  EXPECT_EQ(stub.headers->GetNormalizedHeader("Access-Control-Allow-Origin"),
            "*");
  EXPECT_EQ(stub.headers->GetNormalizedHeader("Content-Type"), c.mime_type);
  EXPECT_FALSE(stub.headers->HasHeader("Content-Length"));
}

// '!' is outside the base64 alphabet, so this URL fails to parse and the Accept header decides the
// answer.
constexpr char kBadDataURL[] = "data:image/png;base64,!!!";

INSTANTIATE_TEST_SUITE_P(
    All,
    StubResponseTest,
    testing::Values(
        StubCase{nullptr, nullptr, "text/html", ""},
        StubCase{"*/*", kBadDataURL, "text/html", ""},
        StubCase{"*", nullptr, "text/html", ""},
        StubCase{" , ;", nullptr, "text/html", ""},
        StubCase{"image/png;q=.8", kBadDataURL, "image/png", kPngHex},
        StubCase{"image/*", nullptr, "image/*", kPngHex},
        StubCase{"image/apng", nullptr, "image/apng", kPngHex},
        StubCase{"image/x-png", nullptr, "image/x-png", kPngHex},
        StubCase{"image/gif", nullptr, "image/gif", kGifHex},
        StubCase{"image/webp,*/*", nullptr, "image/webp", kWebpHex},
        StubCase{"image/jpeg", nullptr, "image/jpeg", JpegHex()},
        StubCase{"text/css,*/*;q=0.1", nullptr, "text/css", ""},
        StubCase{"IMAGE/PNG", nullptr, "IMAGE/PNG", ""},
        StubCase{"*/*", "data:text/plain;base64,aGVsbG8=", "text/plain",
                 "68656C6C6F"},
        StubCase{"image/gif", "data:,hi%20there", "image/gif",
                 "6869207468657265"},
        StubCase{"image/png", "data:application/javascript,(function(){})()",
                 "application/javascript",
                 "2866756E6374696F6E28297B7D292829"}));

TEST(StubResponseAvifTest, AvifPlaceholder) {
  Stub stub = Make("image/avif,image/webp,image/apng,image/*,*/*;q=0.8",
                   std::string(kBadDataURL));
  EXPECT_EQ(stub.mime_type, "image/avif");
  const std::string& avif = stub.body;
  // Stops here on a wrong size, since the reads below use fixed offsets. The boxes add up: 32 +
  // 417 + 50 = 499.
  ASSERT_EQ(avif.size(), 499u);
  // ftyp of 32 bytes, meta of 417, then mdat with the two 22- and 20-byte
  // payloads the item locations point at.
  EXPECT_EQ(ReadU32(avif, 0), 32u);
  EXPECT_EQ(avif.substr(4, 8), "ftypavif");
  EXPECT_EQ(avif.substr(16, 16), "avifmif1miafMA1A");
  EXPECT_EQ(ReadU32(avif, 32), 417u);
  EXPECT_EQ(avif.substr(36, 4), "meta");
  // 50 is an 8-byte box header plus the 22 and 20 payload bytes. The box starts at 32 + 417 = 449,
  // so its payload starts at 457.
  EXPECT_EQ(ReadU32(avif, 449), 50u);
  EXPECT_EQ(avif.substr(453, 4), "mdat");
  size_t iloc = avif.find("iloc");
  // Going on with npos would make the offsets below wrap round to small, wrong positions.
  ASSERT_NE(iloc, std::string::npos);
  // Item 1 at 457 length 22, item 2 at 479 length 20.
  EXPECT_EQ(ReadU32(avif, iloc + 18), 457u);
  EXPECT_EQ(ReadU32(avif, iloc + 22), 22u);
  // The second item's entry lies 14 bytes after the first (18 to 32). Its payload follows the
  // first one directly: 457 + 22 = 479, and 479 + 20 = 499 is the end of the file.
  EXPECT_EQ(ReadU32(avif, iloc + 32), 479u);
  EXPECT_EQ(ReadU32(avif, iloc + 36), 20u);
  EXPECT_NE(avif.find("urn:mpeg:mpegB:cicp:systems:auxiliary:alpha"),
            std::string::npos);
}

TEST(StubResponseLogTest, UnparsableDataURLIsLogged) {
  base::test::ScopedLogCapture log;
  Make("image/gif", std::string(kBadDataURL));
  EXPECT_TRUE(log.Contains(std::string(kStubDataURLParseError) + kBadDataURL,
                           logging::LOGGING_ERROR));
  // Drops the expected error, so that the count below covers the second call alone.
  log.Clear();
  // An empty data URL is not parsed at all.
  Make("image/gif", std::string());
  EXPECT_EQ(log.size(), 0u);
}

}  // namespace
}  // namespace pelva_palisar
