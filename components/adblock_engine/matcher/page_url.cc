#include "components/adblock_engine/matcher/page_url.h"

#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/internal/unicode.h"

namespace adblock::cosmetic {
namespace {

constexpr size_t kNpos = std::string_view::npos;

// Schemes whose URLs always have an authority, after any mix of "/" and "\".
constexpr std::string_view kSpecialSchemes[] = {"http", "https", "ws",
                                                "wss",  "ftp",   "gopher"};
constexpr std::string_view kFileScheme = "file";

bool IsAsciiAlpha(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSchemeChar(char c) {
  return IsAsciiAlpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
         c == '.';
}

bool IsTabOrNewline(char c) {
  return c == '\t' || c == '\n' || c == '\r';
}

bool IsSpecialScheme(std::string_view scheme) {
  for (std::string_view special : kSpecialSchemes) {
    if (scheme == special)
      return true;
  }
  return false;
}

// Bytes written as percent-escapes in user information: the C0 controls,
// space, """ "#" "/" ":" ";" "<" "=" ">" "?" "@" "[" "\" "]" "^" "`" "{" "|"
// "}", DEL, and every byte of a non-ASCII character.
bool InUserinfoEncodeSet(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F)
    return true;
  switch (c) {
    case '"':
    case '#':
    case '/':
    case ':':
    case ';':
    case '<':
    case '=':
    case '>':
    case '?':
    case '@':
    case '[':
    case '\\':
    case ']':
    case '^':
    case '`':
    case '{':
    case '|':
    case '}':
      return true;
    default:
      return false;
  }
}

// Appends `text` without tabs and line breaks, percent-encoding the userinfo
// set with upper-case hex digits.
void AppendUserinfoPart(std::string_view text, std::string* out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    if (IsTabOrNewline(ch))
      continue;
    const auto c = static_cast<unsigned char>(ch);
    if (InUserinfoEncodeSet(c)) {
      out->push_back('%');
      out->push_back(kHex[c >> 4]);
      out->push_back(kHex[c & 0xF]);
    } else {
      out->push_back(ch);
    }
  }
}

// "user:password@" as it goes into the URL; the ":" only before a non-empty
// password, the "@" only when something was written.
void AppendUserinfo(std::string_view userinfo, std::string* out) {
  const size_t written_before = out->size();
  const size_t colon = userinfo.find(':');
  AppendUserinfoPart(userinfo.substr(0, colon), out);
  if (colon != kNpos) {
    const size_t password_at = out->size() + 1;
    out->push_back(':');
    AppendUserinfoPart(userinfo.substr(colon + 1), out);
    if (out->size() == password_at)
      out->pop_back();
  }
  if (out->size() != written_before)
    out->push_back('@');
}

// `text` without tabs and line breaks: `text` itself when it has none, which
// is the normal case, else a copy in `*scratch`.
std::string_view WithoutTabsOrNewlines(std::string_view text,
                                       std::string* scratch) {
  size_t i = 0;
  while (i < text.size() && !IsTabOrNewline(text[i]))
    ++i;
  if (i == text.size())
    return text;
  scratch->assign(text.substr(0, i));
  for (; i < text.size(); ++i) {
    if (!IsTabOrNewline(text[i]))
      scratch->push_back(text[i]);
  }
  return *scratch;
}

// Index of the byte that ends the host starting at `from`: a ":" outside
// brackets, "/", "?", "#", "\" for special schemes, or the end.
size_t FindHostEnd(std::string_view text, size_t from, bool special) {
  bool in_brackets = false;
  for (size_t i = from; i < text.size(); ++i) {
    switch (text[i]) {
      case '[':
        in_brackets = true;
        break;
      case ']':
        in_brackets = false;
        break;
      case ':':
        if (!in_brackets)
          return i;
        break;
      case '\\':
        if (special)
          return i;
        break;
      case '/':
      case '?':
      case '#':
        return i;
      default:
        break;
    }
  }
  return text.size();
}

}  // namespace

std::string_view PageUrl::registrable_domain() const {
  const std::string_view in_host = host();
  if (domain.start > domain.end || domain.end > in_host.size())
    return {};
  return in_host.substr(domain.start, domain.end - domain.start);
}

std::optional<PageUrl> ParsePageUrl(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20)
    ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20)
    --end;
  text = text.substr(begin, end - begin);
  if (text.empty() || !IsAsciiAlpha(text[0]))
    return std::nullopt;

  PageUrl page;
  std::string& url = page.url;
  url.reserve(text.size() + 2);
  size_t pos = 0;
  for (; pos < text.size() && text[pos] != ':'; ++pos) {
    if (!IsSchemeChar(text[pos]))
      return std::nullopt;
    url.push_back(internal::AsciiToLower(text[pos]));
  }
  if (pos == text.size())
    return std::nullopt;
  page.scheme_end = pos;
  const bool special = IsSpecialScheme(url);
  if (!special && url == kFileScheme)
    return std::nullopt;
  url.append("://");
  ++pos;
  if (special) {
    while (pos < text.size() && (text[pos] == '/' || text[pos] == '\\'))
      ++pos;
  } else {
    if (!text.substr(pos).starts_with("//"))
      return std::nullopt;
    pos += 2;
  }

  // The user information ends at the last "@" of the authority.
  size_t authority_end = pos;
  while (authority_end < text.size()) {
    const char c = text[authority_end];
    if (c == '/' || c == '?' || c == '#' || (special && c == '\\'))
      break;
    ++authority_end;
  }
  const size_t at = text.substr(pos, authority_end - pos).rfind('@');
  if (at != kNpos) {
    AppendUserinfo(text.substr(pos, at), &url);
    pos += at + 1;
  }

  const size_t host_end = FindHostEnd(text, pos, special);
  std::string scratch;
  const std::string_view host =
      WithoutTabsOrNewlines(text.substr(pos, host_end - pos), &scratch);
  if (host.empty())
    return std::nullopt;
  page.host_start = url.size();
  if (internal::IsAscii(host)) {
    url.append(host);
  } else {
    const std::optional<std::string> ascii = DomainToAscii(host);
    if (!ascii || ascii->empty())
      return std::nullopt;
    url.append(*ascii);
  }
  page.host_end = url.size();
  url.append(text.substr(host_end));
  page.domain = GetHostDomain(page.host());
  return page;
}

}  // namespace adblock::cosmetic
