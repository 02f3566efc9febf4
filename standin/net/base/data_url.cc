/*
 * Splits a data URL at its first comma into metadata and body, then decodes each. The metadata
 * loses a trailing base64 marker before it is read piece by piece for the type and charset. The
 * body is percent-decoded first and base64-decoded second, and the outputs are filled only once
 * everything has succeeded.
 */
#include "net/base/data_url.h"

#include <string_view>

#include "base/base64.h"
#include "base/strings/string_util.h"
#include "url/gurl.h"
#include "url/internal/canon.h"
#include "url/url_constants.h"

namespace net {
namespace {

constexpr std::string_view kWhitespace = " \t\n\f\r";

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(kWhitespace);
  if (b == std::string_view::npos) {
    return std::string_view();
  }
  size_t e = s.find_last_not_of(kWhitespace);
  return s.substr(b, e - b + 1);
}

bool IsToken(std::string_view s) {
  if (s.empty()) {
    return false;
  }
  for (char c : s) {
    if (!base::IsAsciiAlphaNumeric(c) &&
        std::string_view("!#$%&'*+-.^_`|~").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// "type/subtype" with both halves tokens.
bool IsValidMimeType(std::string_view mime) {
  size_t slash = mime.find('/');
  return slash != std::string_view::npos && IsToken(mime.substr(0, slash)) &&
         IsToken(mime.substr(slash + 1));
}

// Base64 as pages write it in data URLs: white space anywhere, padding
// optional.
bool DecodeLenientBase64(std::string_view text, std::string* out) {
  std::string compact;
  // Room for the two padding characters that may be added below.
  compact.reserve(text.size() + 2);
  for (char c : text) {
    if (kWhitespace.find(c) == std::string_view::npos) {
      compact.push_back(c);
    }
  }
  if (compact.size() % 4 == 0 && !compact.empty() && compact.back() == '=') {
    // Already padded.
  } else {
    while (!compact.empty() && compact.back() == '=') {
      compact.pop_back();
    }
    // Four characters carry three bytes. A remainder of 1 holds just 6 bits, less than a byte, so
    // it fails; 2 needs "==" and 3 needs "=", as "aGk" becomes "aGk=".
    switch (compact.size() % 4) {
      case 1:
        return false;
      case 2:
        compact.append("==");
        break;
      case 3:
        compact.push_back('=');
        break;
    }
  }
  if (compact.empty()) {
    out->clear();
    return true;
  }
  return base::Base64Decode(compact, out);
}

}  // namespace

bool DataURL::Parse(const GURL& url,
                    std::string* mime_type,
                    std::string* charset,
                    std::string* data) {
  mime_type->clear();
  charset->clear();
  data->clear();
  if (!url.is_valid() || !url.SchemeIs(url::kDataScheme)) {
    return false;
  }
  // Everything after "data:" up to the fragment; a '?' is part of the data.
  const std::string& spec = url.spec();
  // ref.begin is the position after '#', so one less drops the '#' too. For
  // "data:text/plain,a?b#frag" it is 20, which makes `end` 19 and the content 14 characters long.
  size_t end = url.has_ref()
                   ? url.parsed_for_possibly_invalid_spec().ref.begin - 1
                   : spec.size();
  std::string_view content = std::string_view(spec).substr(
      url.scheme_piece().size() + 1, end - url.scheme_piece().size() - 1);
  size_t comma = content.find(',');
  if (comma == std::string_view::npos) {
    return false;
  }
  std::string_view meta = content.substr(0, comma);
  std::string_view body = content.substr(comma + 1);

  bool base64 = false;
  // Only the last piece can be the marker; "base64" anywhere earlier is skipped like an unknown
  // parameter.
  size_t semicolon = meta.rfind(';');
  if (semicolon != std::string_view::npos &&
      base::EqualsCaseInsensitiveASCII(Trim(meta.substr(semicolon + 1)),
                                       "base64")) {
    base64 = true;
    meta = meta.substr(0, semicolon);
  }

  std::string type;
  std::string found_charset;
  bool first = true;
  // The first piece is the type, even when empty; later ones matter only as charset=value, and the
  // last charset wins.
  while (true) {
    size_t next = meta.find(';');
    std::string_view piece = Trim(meta.substr(0, next));
    if (first) {
      type = base::ToLowerASCII(piece);
      first = false;
    } else {
      size_t eq = piece.find('=');
      if (eq != std::string_view::npos &&
          base::EqualsCaseInsensitiveASCII(Trim(piece.substr(0, eq)),
                                           "charset")) {
        found_charset = std::string(Trim(piece.substr(eq + 1)));
      }
    }
    if (next == std::string_view::npos) {
      break;
    }
    meta = meta.substr(next + 1);
  }

  // Escapes must go first, since they may stand for base64 characters: "iVBO%52w0KGgo=" has to
  // become "iVBORw0KGgo=" before it can be decoded.
  std::string bytes = url::internal::PercentDecode(body);
  if (base64) {
    std::string decoded;
    if (!DecodeLenientBase64(bytes, &decoded)) {
      return false;
    }
    bytes = std::move(decoded);
  }
  if (!IsValidMimeType(type)) {
    type = "text/plain";
    // A charset that was given survives a bad type: "data:;charset=utf-8,x" yields "text/plain"
    // with "utf-8".
    if (found_charset.empty()) {
      found_charset = "US-ASCII";
    }
  }
  *mime_type = std::move(type);
  *charset = std::move(found_charset);
  *data = std::move(bytes);
  return true;
}

}  // namespace net
