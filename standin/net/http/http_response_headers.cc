/*
 * Turns a NUL-separated block of header text into a status line, a code and an ordered list of
 * name/value pairs. The constructor does the parsing; lookups then scan the list, ignoring ASCII
 * case in names. Repeated names stay separate entries until GetNormalizedHeader joins their
 * values, and HasHeader, IsRedirect and GetMimeType all go through that join. raw_headers writes
 * the parsed state back in the form the constructor reads.
 */
#include "net/http/http_response_headers.h"

#include <algorithm>

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"

namespace net {

namespace {

// "HTTP/1.1 200 OK" → version text and code; nothing when not a status line.
bool ParseStatusLine(std::string_view line,
                     std::string* version,
                     int* code,
                     std::string* reason) {
  if (!base::StartsWith(line, "HTTP/", base::CompareCase::INSENSITIVE_ASCII)) {
    return false;
  }
  size_t space = line.find(' ');
  *version = std::string(line.substr(
      5, space == std::string_view::npos ? std::string_view::npos : space - 5));
  if (version->empty() || space == std::string_view::npos) {
    return false;
  }
  std::string_view rest = line.substr(space + 1);
  size_t code_end = rest.find(' ');
  std::string_view code_text = rest.substr(0, code_end);
  // The digit test is needed beside the length test, since "+12" also has three characters. By
  // this point `version` has been written even if the line is refused, so the caller must pass
  // temporaries.
  if (code_text.size() != 3 ||
      !std::all_of(code_text.begin(), code_text.end(),
                   base::IsAsciiDigit<char>) ||
      !base::StringToInt(code_text, code)) {
    return false;
  }
  *reason = code_end == std::string_view::npos
                ? std::string()
                : std::string(base::TrimWhitespaceASCII(
                      rest.substr(code_end + 1), base::TRIM_ALL));
  return true;
}

}  // namespace

HttpResponseHeaders::HttpResponseHeaders(const std::string& raw_headers) {
  std::vector<std::string_view> lines =
      base::SplitStringPiece(raw_headers, std::string_view("\0", 1),
                             base::KEEP_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
  std::string version = "1.0";
  std::string reason = "OK";
  size_t first_header = 0;
  if (!lines.empty()) {
    std::string parsed_version, parsed_reason;
    int code = 0;
    if (ParseStatusLine(lines[0], &parsed_version, &code, &parsed_reason)) {
      version = parsed_version;
      response_code_ = code;
      reason = parsed_reason;
      first_header = 1;
    }
  }
  // Three digits as sent, so "032" reads back as the same code.
  std::string code_text = base::NumberToString(response_code_);
  code_text.insert(0, code_text.size() < 3 ? 3 - code_text.size() : 0, '0');
  status_line_ = "HTTP/" + version + " " + code_text;
  if (!reason.empty()) {
    status_line_ += " " + reason;
  }
  for (size_t i = first_header; i < lines.size(); ++i) {
    size_t colon = lines[i].find(':');
    // A line with no colon, or with nothing before it, is dropped. An empty value is kept: "A:" is
    // stored as "A" with "".
    if (colon == std::string_view::npos || colon == 0) {
      continue;
    }
    headers_.emplace_back(std::string(base::TrimWhitespaceASCII(
                              lines[i].substr(0, colon), base::TRIM_ALL)),
                          std::string(base::TrimWhitespaceASCII(
                              lines[i].substr(colon + 1), base::TRIM_ALL)));
  }
}

HttpResponseHeaders::~HttpResponseHeaders() = default;

std::optional<std::string> HttpResponseHeaders::GetNormalizedHeader(
    std::string_view name) const {
  std::optional<std::string> result;
  for (const auto& [key, value] : headers_) {
    if (!base::EqualsCaseInsensitiveASCII(key, name)) {
      continue;
    }
    // The optional, not an empty string, marks whether a match was seen, so a header with an empty
    // value still counts as present and still takes its place in the join.
    if (result) {
      result->append(", ").append(value);
    } else {
      result = value;
    }
  }
  return result;
}

bool HttpResponseHeaders::HasHeader(std::string_view name) const {
  return GetNormalizedHeader(name).has_value();
}

bool HttpResponseHeaders::IsRedirect(std::string* location) const {
  switch (response_code_) {
    case 301:
    case 302:
    case 303:
    case 307:
    case 308:
      break;
    default:
      return false;
  }
  // Several Location headers come back as one value joined by ", ". When the value is absent or
  // empty, `location` is left unwritten.
  std::optional<std::string> value = GetNormalizedHeader("Location");
  if (!value || value->empty()) {
    return false;
  }
  if (location) {
    *location = std::move(*value);
  }
  return true;
}

void HttpResponseHeaders::RemoveHeader(std::string_view name) {
  std::erase_if(headers_, [name](const auto& header) {
    return base::EqualsCaseInsensitiveASCII(header.first, name);
  });
}

void HttpResponseHeaders::AddHeader(std::string_view name,
                                    std::string_view value) {
  headers_.emplace_back(std::string(name), std::string(value));
}

bool HttpResponseHeaders::GetMimeType(std::string* mime_type) const {
  std::optional<std::string> content_type = GetNormalizedHeader("Content-Type");
  if (!content_type) {
    return false;
  }
  std::string_view type = *content_type;
  // Without a ";" find gives npos and substr keeps the whole text. "Text/HTML; charset=utf-8" is
  // cut to "Text/HTML" here and lowered below.
  type = type.substr(0, type.find(';'));
  type = base::TrimWhitespaceASCII(type, base::TRIM_ALL);
  if (type.empty()) {
    return false;
  }
  *mime_type = base::ToLowerASCII(type);
  return true;
}

std::string HttpResponseHeaders::raw_headers() const {
  std::string raw = status_line_;
  raw.push_back('\0');
  for (const auto& [key, value] : headers_) {
    raw.append(key).append(": ").append(value).push_back('\0');
  }
  // This second NUL ends the block. The constructor discards empty pieces, so the result can be
  // parsed again without gaining a header.
  raw.push_back('\0');
  return raw;
}

}  // namespace net
