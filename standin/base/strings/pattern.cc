/*
 * Matches text against a wildcard pattern by scanning both together and, on a mismatch, returning
 * to the latest '*' to let it take one more character.
 */
#include "base/strings/pattern.h"

namespace base {

bool MatchPattern(std::string_view s, std::string_view p) {
  // Greedy matching with one backtrack point: the last '*' seen.
  size_t si = 0;
  size_t pi = 0;
  size_t star_p = std::string_view::npos;
  size_t star_s = 0;
  while (si < s.size()) {
    if (pi < p.size() && p[pi] == '*') {
      star_p = pi++;
      star_s = si;
      continue;
    }
    if (pi < p.size()) {
      char pc = p[pi];
      size_t width = 1;
      if (pc == '\\' && pi + 1 < p.size()) {
        pc = p[pi + 1];
        width = 2;
      } else if (pc == '?') {
        ++si;
        pi += 1;
        continue;
      }
      if (pc == s[si]) {
        ++si;
        pi += width;
        continue;
      }
    }
    if (star_p == std::string_view::npos) {
      return false;
    }
    // For "aab" and "*ab", the second 'a' fails against 'b', so matching restarts at index 1 and
    // succeeds.
    pi = star_p + 1;
    si = ++star_s;
  }
  while (pi < p.size() && p[pi] == '*') {
    ++pi;
  }
  return pi == p.size();
}

}  // namespace base
