// Runs every cosmetic selector of the shared EasyList copy through selector
// validation. The selector is cut from the line the simple way (marker, then
// a trailing action) since the full cosmetic line parser lives elsewhere.

#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/parser/selector_validation.h"
#include "gtest/gtest.h"

namespace adblock::cosmetic {
namespace {

struct Marker {
  std::string_view text;
  bool extended;
};

// No marker is a prefix of another, so at most one matches at a given "#" and the order of the
// entries does not matter.
constexpr Marker kMarkers[] = {{"##", false},
                               {"#@#", false},
                               {"#?#", true},
                               {"#@?#", true}};

// The casts matter: std::isspace is undefined for negative values, which bytes of non-ASCII text
// have where char is signed.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
    s.remove_prefix(1);
  }
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
    s.remove_suffix(1);
  }
  return s;
}

// The selector without a trailing "{ style }", ":style(...)",
// ":remove-attr(...)", ":remove-class(...)" or ":remove()".
std::string_view StripAction(std::string_view s) {
  // Cuts at the last "{", so "div { color: red }" gives "div". Without an opening brace the text
  // is returned whole and left to validation.
  if (!s.empty() && s.back() == '}') {
    const size_t open = s.rfind('{');
    return open == std::string_view::npos ? s : Trim(s.substr(0, open));
  }
  for (std::string_view keyword :
       {":style(", ":remove-attr(", ":remove-class("}) {
    // Everything from the first occurrence of the keyword on is dropped, including any text after
    // its closing parenthesis: "p:style(color: red)" gives "p".
    const size_t at = s.find(keyword);
    if (at != std::string_view::npos) {
      return s.substr(0, at);
    }
  }
  constexpr std::string_view kRemove = ":remove()";
  // The size test keeps the subtraction from wrapping on short text. For "div:remove()" it is 12 -
  // 9, which leaves "div".
  if (s.size() >= kRemove.size() &&
      s.substr(s.size() - kRemove.size()) == kRemove) {
    return s.substr(0, s.size() - kRemove.size());
  }
  return s;
}

// Names that skip the CSS check: an optional "#" or ".", then a letter or
// "_", then word characters or "-".
bool IsBareName(std::string_view s) {
  // At most one sign is removed, so "#ad", ".ad" and "ad" are all bare, while "..ad" fails the
  // letter test that follows.
  if (!s.empty() && (s[0] == '#' || s[0] == '.')) {
    s.remove_prefix(1);
  }
  if (s.empty() ||
      !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) {
    return false;
  }
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes from 0x80 up belong to non-ASCII characters in UTF-8 and pass as word characters,
    // though not in first place.
    if (!(std::isalnum(u) || c == '_' || c == '-' || u >= 0x80)) {
      return false;
    }
  }
  return true;
}

TEST(SelectorValidationDataTest, EasyListSelectors) {
  const std::string path =
      std::string(TESSAL_TEST_DATA_DIR) + "/lists/easylist.txt";
  std::ifstream in(path);
  if (!in) {
    GTEST_SKIP() << "no list at " << path;
  }
  size_t bare = 0;
  size_t unchanged = 0;
  size_t normalized = 0;
  size_t procedural = 0;
  std::map<int, size_t> rejected_by_kind;
  std::vector<std::string> rejected;
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text[0] == '!') {
      continue;
    }
    // Only the first "#" of the line is tried. If no marker starts there, the line is passed over,
    // even when one follows later.
    const size_t hash = text.find('#');
    if (hash == std::string_view::npos) {
      continue;
    }
    const Marker* marker = nullptr;
    for (const Marker& m : kMarkers) {
      if (text.substr(hash, m.text.size()) == m.text) {
        marker = &m;
      }
    }
    if (!marker) {
      continue;
    }
    // For "example.com#?#div:has(p)" the "#" is at 11 and the marker is 3 long, so the selector
    // starts at 14.
    std::string_view selector = Trim(text.substr(hash + marker->text.size()));
    if (selector.empty() || selector.rfind("+js(", 0) == 0 ||
        selector[0] == '^') {
      continue;  // Scriptlets and HTML filters are not selectors.
    }
    selector = StripAction(selector);
    if (IsBareName(selector)) {
      ++bare;
      continue;
    }
    const SelectorResult result =
        ValidateCssSelector(selector, marker->extended);
    // A rejection is recorded and printed but does not fail the test; the number in front of the
    // line is the value of its error kind.
    if (const auto* error = std::get_if<CosmeticFilterError>(&result)) {
      ++rejected_by_kind[static_cast<int>(*error)];
      rejected.push_back(std::to_string(static_cast<int>(*error)) + " " +
                         std::string(text));
      continue;
    }
    const auto& ops = std::get<std::vector<CosmeticFilterOperator>>(result);
    ASSERT_FALSE(ops.empty()) << text;
    // A lone operator that is not CSS counts as procedural too, so the size alone would not do.
    // Reading ops[0] relies on the assertion above.
    if (ops.size() > 1 ||
        ops[0].type != CosmeticFilterOperator::Type::kCssSelector) {
      ++procedural;
      continue;
    }
    if (ops[0].text == selector) {
      ++unchanged;
      continue;
    }
    ++normalized;
    std::cout << "  normalized: " << selector << "  ->  " << ops[0].text
              << "\n";
    // The normalised text is a fixed point of validation.
    const SelectorResult again = ValidateCssSelector(ops[0].text, false);
    const auto* again_ops =
        std::get_if<std::vector<CosmeticFilterOperator>>(&again);
    // The second pass runs without the extended syntax, whichever marker the line had, so
    // normalised text must not depend on the alias names.
    ASSERT_TRUE(again_ops) << text << "\nnormalised: " << ops[0].text;
    ASSERT_EQ(again_ops->size(), 1u) << text;
    EXPECT_EQ((*again_ops)[0].text, ops[0].text) << text;
  }
  // Each selector that reached validation is in exactly one of these four; bare names never
  // reached it and are left out.
  const size_t checked = unchanged + normalized + procedural + rejected.size();
  std::cout << "easylist selectors: " << checked << " checked (" << bare
            << " bare names skipped): " << unchanged << " accepted unchanged, "
            << normalized << " normalized, " << procedural << " procedural, "
            << rejected.size() << " rejected\n";
  for (const auto& [kind, count] : rejected_by_kind) {
    std::cout << "  rejected with kind " << kind << ": " << count << "\n";
  }
  for (const std::string& r : rejected) {
    std::cout << "  rejected: " << r << "\n";
  }
  RecordProperty("accepted", static_cast<int>(unchanged));
  RecordProperty("normalized", static_cast<int>(normalized));
  RecordProperty("procedural", static_cast<int>(procedural));
  RecordProperty("rejected", static_cast<int>(rejected.size()));
  // Guards against a run that passes because the loop skipped nearly everything, for instance
  // after a change to the marker search or with a truncated list.
  EXPECT_GT(checked, 1000u);
}

}  // namespace
}  // namespace adblock::cosmetic
