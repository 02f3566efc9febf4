/*
 * Holds match patterns in a set ordered by their text and matches a URL when one of them does.
 * Both Populate() overloads feed texts one at a time to AddParsed(), which parses, applies the
 * file access rule and inserts. They add to what the set already holds, so a caller that wants to
 * replace the contents calls ClearPatterns() first.
 */
#include "extensions/common/url_pattern_set.h"

#include "url/gurl.h"

namespace extensions {

URLPatternSet::URLPatternSet() = default;
URLPatternSet::URLPatternSet(URLPatternSet&&) noexcept = default;
URLPatternSet& URLPatternSet::operator=(URLPatternSet&&) noexcept = default;
URLPatternSet::~URLPatternSet() = default;

URLPatternSet URLPatternSet::Clone() const {
  URLPatternSet copy;
  copy.patterns_ = patterns_;
  return copy;
}

bool URLPatternSet::AddPattern(const URLPattern& pattern) {
  // Patterns of equal text are duplicates even when their scheme masks differ; the one added first
  // stays, with its mask.
  return patterns_.insert(pattern).second;
}

void URLPatternSet::ClearPatterns() {
  patterns_.clear();
}

bool URLPatternSet::MatchesURL(const GURL& url) const {
  for (const URLPattern& pattern : patterns_) {
    if (pattern.MatchesURL(url)) {
      return true;
    }
  }
  return false;
}

bool URLPatternSet::AddParsed(std::string_view text,
                              int valid_schemes,
                              bool allow_file_access,
                              std::string* error) {
  URLPattern pattern(valid_schemes);
  URLPattern::ParseResult result = pattern.Parse(text);
  if (result != URLPattern::ParseResult::kSuccess) {
    if (error) {
      *error = "Invalid url pattern '" + std::string(text) +
               "': " + URLPattern::GetParseResultString(result);
    }
    return false;
  }
  if (!allow_file_access && pattern.MatchesScheme("file")) {
    pattern.SetValidSchemes(pattern.valid_schemes() & ~URLPattern::SCHEME_FILE);
  }
  // The result is ignored on purpose of the contract: a repeated text is no error.
  AddPattern(pattern);
  return true;
}

bool URLPatternSet::Populate(const std::vector<std::string>& patterns,
                             int valid_schemes,
                             bool allow_file_access,
                             std::string* error) {
  for (const std::string& text : patterns) {
    if (!AddParsed(text, valid_schemes, allow_file_access, error)) {
      return false;
    }
  }
  return true;
}

bool URLPatternSet::Populate(const base::Value::List& value,
                             int valid_schemes,
                             bool allow_file_access,
                             std::string* error) {
  for (const base::Value& item : value) {
    const std::string* text = item.GetIfString();
    if (!text) {
      if (error) {
        *error = "Invalid url pattern: not a string";
      }
      return false;
    }
    if (!AddParsed(*text, valid_schemes, allow_file_access, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace extensions
