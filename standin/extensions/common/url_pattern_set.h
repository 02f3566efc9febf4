// URLPatternSet: an ordered set of URLPatterns that matches a URL when any
// of them does.
//
//   URLPatternSet set;
//   std::string error;
//   if (!set.Populate(list, URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS,
//                     /*allow_file_access=*/false, &error))
//     VLOG(1) << error;
//
// Patterns are kept sorted by their text, without duplicates. Movable; copy
// with Clone() where a copy is meant. Immutable use is thread-safe.

#ifndef EXTENSIONS_COMMON_URL_PATTERN_SET_H_
#define EXTENSIONS_COMMON_URL_PATTERN_SET_H_

#include <set>
#include <string>
#include <vector>

#include "base/values.h"
#include "extensions/common/url_pattern.h"

class GURL;

namespace extensions {

class URLPatternSet {
 public:
  using const_iterator = std::set<URLPattern>::const_iterator;

  URLPatternSet();
  URLPatternSet(URLPatternSet&&) noexcept;
  URLPatternSet& operator=(URLPatternSet&&) noexcept;
  URLPatternSet(const URLPatternSet&) = delete;
  URLPatternSet& operator=(const URLPatternSet&) = delete;
  ~URLPatternSet();

  URLPatternSet Clone() const;

  bool is_empty() const { return patterns_.empty(); }
  size_t size() const { return patterns_.size(); }
  const std::set<URLPattern>& patterns() const { return patterns_; }
  const_iterator begin() const { return patterns_.begin(); }
  const_iterator end() const { return patterns_.end(); }

  // False when an equal pattern was already there.
  bool AddPattern(const URLPattern& pattern);
  void ClearPatterns();

  // Any pattern matches. O(patterns) pattern tests.
  bool MatchesURL(const GURL& url) const;

  // Parses every text with `valid_schemes`; without `allow_file_access`,
  // file URLs are taken out of each pattern's schemes. On the first text that
  // does not parse: false, `error` (when given) names the text and the fault,
  // and the set keeps the patterns added before it.
  bool Populate(const std::vector<std::string>& patterns,
                int valid_schemes,
                bool allow_file_access,
                std::string* error);
  // As above; every element must be a string.
  bool Populate(const base::Value::List& value,
                int valid_schemes,
                bool allow_file_access,
                std::string* error);

 private:
  bool AddParsed(std::string_view text,
                 int valid_schemes,
                 bool allow_file_access,
                 std::string* error);

  std::set<URLPattern> patterns_;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_URL_PATTERN_SET_H_
