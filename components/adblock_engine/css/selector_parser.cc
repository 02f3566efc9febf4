/*
 * Parses a tokenized selector list into components and combinators by recursive descent. A list is
 * cut at its commas, each piece is read as compounds joined by combinators, and each compound as
 * an optional type name followed by ids, classes, attributes and pseudo selectors. Logical
 * pseudo-classes feed their argument back into the list parser. Pseudo names that are not built
 * in, and namespace prefixes, go to the caller's hooks, which accept or refuse them. A refusal or
 * syntax error travels up as false and fails the whole list, unless a forgiving argument list on
 * the way drops just the entry that holds it.
 */
#include "components/adblock_engine/css/selector_parser.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "components/adblock_engine/css/ascii.h"

namespace adblock::css {
namespace {

constexpr std::string_view kSimplePseudoClasses[] = {
    "first-child",  "last-child", "only-child", "first-of-type", "last-of-type",
    "only-of-type", "root",       "empty",      "scope",         "host",
};
constexpr std::string_view kNthPseudoClasses[] = {
    "nth-child",
    "nth-last-child",
    "nth-of-type",
    "nth-last-of-type",
};

// Returns the lowercase built-in name matching `name`, or an empty view.
template <size_t N>
std::string_view FindBuiltIn(const std::string_view (&names)[N],
                             std::string_view name) {
  for (std::string_view candidate : names) {
    if (EqualsIgnoringAsciiCase(candidate, name)) {
      return candidate;
    }
  }
  return {};
}

int32_t Clamp32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) {
    return std::numeric_limits<int32_t>::max();
  }
  if (value < std::numeric_limits<int32_t>::min()) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

bool IsSignlessInteger(const Token& token) {
  return token.type == TokenType::kNumber && token.is_integer &&
         !token.has_sign;
}

// The An+B microsyntax, from the tokens of an ":nth-*(...)" argument. The
// whole argument must be consumed, so an "of S" clause is refused.
bool ParseAnPlusB(TokenCursor c, int32_t* a_out, int32_t* b_out) {
  c.SkipWhitespace();
  if (c.AtEnd()) {
    return false;
  }
  int64_t a = 0;
  int64_t b = 0;
  std::string rest;  // What follows A in an "n" word: "n", "n-", "n-3".
  const Token& first = c.Next();
  if (first.type == TokenType::kNumber) {
    if (!first.is_integer) {
      return false;
    }
    b = first.IntegerValue();
    c.SkipWhitespace();
    if (!c.AtEnd()) {
      return false;
    }
    *a_out = 0;
    *b_out = Clamp32(b);
    return true;
  }
  if (first.type == TokenType::kIdent) {
    const std::string lower = ToAsciiLower(first.value);
    if (lower == "odd" || lower == "even") {
      c.SkipWhitespace();
      if (!c.AtEnd()) {
        return false;
      }
      *a_out = 2;
      *b_out = lower == "odd" ? 1 : 0;
      return true;
    }
    // The tokenizer keeps "-n-3" as one identifier, so the sign is split off here: A becomes -1
    // and rest becomes "n-3".
    if (!lower.empty() && lower[0] == '-') {
      a = -1;
      rest = lower.substr(1);
    } else {
      a = 1;
      rest = lower;
    }
  } else if (first.IsDelim('+')) {
    // "+n": the sign must touch the n.
    if (c.AtEnd() || c.Peek().type != TokenType::kIdent) {
      return false;
    }
    rest = ToAsciiLower(c.Next().value);
    if (!rest.empty() && rest[0] == '-') {
      return false;
    }
    a = 1;
  } else if (first.type == TokenType::kDimension && first.is_integer) {
    // For "2n-1" the number is 2 and the unit is "n-1", so A comes from the number and the
    // remainder of the expression from the unit.
    a = first.IntegerValue();
    rest = ToAsciiLower(first.value);
  } else {
    return false;
  }

  // B is still open here. "2n+1" arrives as "2n" and a signed number, "2n + 1" as "2n", a bare
  // sign and an unsigned number; "2n 1" has no sign and is refused.
  if (rest == "n") {
    c.SkipWhitespace();
    if (!c.AtEnd()) {
      const Token& next = c.Next();
      if (next.type == TokenType::kNumber && next.is_integer && next.has_sign) {
        b = next.IntegerValue();
      } else if (next.IsDelim('+') || next.IsDelim('-')) {
        const bool negative = next.IsDelim('-');
        c.SkipWhitespace();
        if (c.AtEnd() || !IsSignlessInteger(c.Peek())) {
          return false;
        }
        b = c.Next().IntegerValue();
        b = negative ? -b : b;
      } else {
        return false;
      }
    }
  } else if (rest == "n-") {
    // The minus was absorbed into the word, as in "n- 3", so only the unsigned digits are left to
    // read and B is their negative.
    c.SkipWhitespace();
    if (c.AtEnd() || !IsSignlessInteger(c.Peek())) {
      return false;
    }
    b = -static_cast<int64_t>(c.Next().IntegerValue());
  } else if (rest.size() > 2 && rest[0] == 'n' && rest[1] == '-') {
    int64_t digits = 0;
    for (size_t i = 2; i < rest.size(); ++i) {
      if (rest[i] < '0' || rest[i] > '9') {
        return false;
      }
      // The cap lies far above the int32_t range, so the product cannot overflow 64 bits and
      // Clamp32() still yields the int32_t minimum for a very long number.
      digits = std::min<int64_t>(digits * 10 + (rest[i] - '0'),
                                 int64_t{1} << 40);  // Saturates.
    }
    b = -digits;
  } else {
    return false;
  }
  c.SkipWhitespace();
  if (!c.AtEnd()) {
    return false;
  }
  *a_out = Clamp32(a);
  *b_out = Clamp32(b);
  return true;
}

// Holds the state of one ParseSelectorList() call. Methods that take a TokenCursor by value work
// on a bounded range of their own and must use it up; those that take a pointer advance the
// caller's cursor past what they read. On failure the output may be partly filled, so callers drop
// it.
class SelectorParser {
 public:
  SelectorParser(SelectorParserHooks& hooks, bool aliases)
      : hooks_(hooks), aliases_(aliases) {}

  // Parses `c` as a comma-separated list. Not forgiving: any bad or empty
  // entry fails the list. Forgiving: bad and empty entries are dropped.
  bool ParseList(TokenCursor c, bool forgiving, SelectorList* out);

 private:
  // kAbsent means that no token was consumed and another kind of component may follow; kInvalid
  // means that a name was begun but is malformed or has a refused prefix.
  enum class NameResult { kAbsent, kParsed, kInvalid };

  bool ParseComplex(TokenCursor c, Selector* out);
  // Appends the components of one compound to `out`. An empty compound is
  // not an error here; callers decide.
  bool ParseCompound(TokenCursor* c,
                     std::vector<SelectorPart>* out,
                     bool* has_pseudo_element);
  // A (possibly namespace-qualified) type or attribute name. `attribute`
  // selects the attribute grammar: no "*" local name, and "|=" is an
  // operator, not a namespace bar.
  NameResult ParseQualifiedName(TokenCursor* c, bool attribute, Component* out);
  bool ParseAttribute(TokenCursor c, Component* out);
  bool ParsePseudoClass(TokenCursor* c,
                        bool after_pseudo_element,
                        std::vector<SelectorPart>* out);
  bool ParsePseudoElement(TokenCursor* c, std::vector<SelectorPart>* out);
  bool ParseBuiltInFunction(std::string_view lower_name,
                            TokenCursor args,
                            Component* out);

  SelectorParserHooks& hooks_;
  // Passed on to the pseudo-class hooks in their context; the parser itself does not act on it.
  const bool aliases_;
  // How many ":is", ":where" or ":not" arguments enclose the current point.
  int list_depth_ = 0;
};

// Cuts at commas first and parses each piece alone, so a bad entry cannot disturb its neighbours.
// An empty argument or a trailing comma still produces one empty piece: "a," is refused by a
// strict list, while a forgiving one keeps just "a".
bool SelectorParser::ParseList(TokenCursor c,
                               bool forgiving,
                               SelectorList* out) {
  for (;;) {
    const uint32_t begin = c.position();
    // This relies on Next() stepping over a block as a whole, so that the comma in ":is(a, b)"
    // does not split the outer list.
    while (!c.AtEnd() && c.Peek().type != TokenType::kComma) {
      c.Next();
    }
    const uint32_t end = c.position();
    Selector selector;
    if (ParseComplex(c.Slice(begin, end), &selector)) {
      out->selectors.push_back(std::move(selector));
    } else if (!forgiving) {
      return false;
    }
    if (c.AtEnd()) {
      return true;
    }
    c.Next();  // The comma.
  }
}

// Alternates compounds and combinators until the slice ends. For "a > b" the parts become a,
// kChild, b. A leading or dangling combinator leaves an empty compound beside it, which fails the
// selector.
bool SelectorParser::ParseComplex(TokenCursor c, Selector* out) {
  c.SkipWhitespace();
  for (;;) {
    bool has_pseudo_element = false;
    const size_t before = out->parts.size();
    if (!ParseCompound(&c, &out->parts, &has_pseudo_element) ||
        out->parts.size() == before) {
      return false;
    }
    // Must be noted before the whitespace is skipped, since whitespace alone is the descendant
    // combinator. In "a > b" the explicit sign is tested first and wins.
    const bool had_whitespace =
        !c.AtEnd() && c.Peek().type == TokenType::kWhitespace;
    c.SkipWhitespace();
    if (c.AtEnd()) {
      return true;
    }
    Combinator combinator;
    const Token& next = c.Peek();
    if (next.IsDelim('>')) {
      combinator = Combinator::kChild;
    } else if (next.IsDelim('+')) {
      combinator = Combinator::kNextSibling;
    } else if (next.IsDelim('~')) {
      combinator = Combinator::kLaterSibling;
    } else if (had_whitespace) {
      combinator = Combinator::kDescendant;
    } else {
      return false;  // Something no compound may hold.
    }
    // A pseudo-element ends the selector: nothing may be combined after it.
    if (has_pseudo_element) {
      return false;
    }
    // For a descendant the cursor already stands on the first token of the next compound, which
    // must not be consumed.
    if (combinator != Combinator::kDescendant) {
      c.Next();
      c.SkipWhitespace();
    }
    out->parts.emplace_back(combinator);
  }
}

SelectorParser::NameResult SelectorParser::ParseQualifiedName(TokenCursor* c,
                                                              bool attribute,
                                                              Component* out) {
  if (c->AtEnd()) {
    return NameResult::kAbsent;
  }
  // Whether the next token is the namespace bar: a "|" directly followed by
  // something other than "=" (which would make "|=").
  const auto at_bar = [&] {
    if (c->AtEnd() || !c->Peek().IsDelim('|')) {
      return false;
    }
    // A bar with nothing after it still counts as a bar, and local_name() then refuses it. In
    // "[a|=v]" the bar is left for ParseAttribute() to read as part of the operator.
    const Token* after = c->PeekSecond();
    return !(after && after->IsDelim('='));
  };
  // The local part after "prefix|".
  const auto local_name = [&] {
    if (c->AtEnd()) {
      return NameResult::kInvalid;
    }
    const Token& t = c->Peek();
    if (t.type == TokenType::kIdent) {
      out->name = c->Next().value;
      return NameResult::kParsed;
    }
    if (!attribute && t.IsDelim('*')) {
      c->Next();
      out->universal = true;
      return NameResult::kParsed;
    }
    return NameResult::kInvalid;
  };

  const Token& first = c->Peek();
  if (first.IsDelim('|')) {
    c->Next();
    out->ns = NamespaceForm::kNone;
    return local_name();
  }
  if (first.IsDelim('*')) {
    c->Next();
    if (at_bar()) {
      c->Next();
      out->ns = NamespaceForm::kAny;
      return local_name();
    }
    // An attribute has no universal form, so "[*]" is refused and "*" is good only as the prefix
    // in "[*|a]".
    if (attribute) {
      return NameResult::kInvalid;
    }
    out->universal = true;
    return NameResult::kParsed;
  }
  if (first.type != TokenType::kIdent) {
    return NameResult::kAbsent;
  }
  std::string name = c->Next().value;
  if (!at_bar()) {
    out->name = std::move(name);
    return NameResult::kParsed;
  }
  c->Next();
  // No style sheet of ours declares namespaces, but the hook decides.
  if (!hooks_.LookupNamespace(name)) {
    return NameResult::kInvalid;
  }
  out->ns = NamespaceForm::kNamed;
  out->ns_prefix = std::move(name);
  return local_name();
}

// Reads the inside of the brackets: a name, then optionally an operator with a value and a case
// flag. Whitespace is allowed between these, but the two characters of an operator must touch.
bool SelectorParser::ParseAttribute(TokenCursor c, Component* out) {
  out->kind = ComponentKind::kAttribute;
  c.SkipWhitespace();
  if (ParseQualifiedName(&c, /*attribute=*/true, out) != NameResult::kParsed) {
    return false;
  }
  c.SkipWhitespace();
  if (c.AtEnd()) {
    out->op = AttributeOperator::kExists;
    return true;
  }
  const Token& op = c.Next();
  if (op.IsDelim('=')) {
    out->op = AttributeOperator::kEquals;
  } else {
    if (op.type != TokenType::kDelim || c.AtEnd() || !c.Peek().IsDelim('=')) {
      return false;
    }
    switch (op.delim) {
      case '~':
        out->op = AttributeOperator::kIncludes;
        break;
      case '|':
        out->op = AttributeOperator::kDashMatch;
        break;
      case '^':
        out->op = AttributeOperator::kPrefix;
        break;
      case '$':
        out->op = AttributeOperator::kSuffix;
        break;
      case '*':
        out->op = AttributeOperator::kSubstring;
        break;
      default:
        return false;
    }
    c.Next();  // The "=".
  }
  c.SkipWhitespace();
  if (c.AtEnd()) {
    return false;
  }
  const Token& value = c.Next();
  if (value.type != TokenType::kIdent && value.type != TokenType::kString) {
    return false;
  }
  out->value = value.value;
  c.SkipWhitespace();
  // Whitespace before the flag is optional, so [a="v"i] is accepted like [a="v" i].
  if (!c.AtEnd()) {
    const Token& flag = c.Next();
    if (flag.type != TokenType::kIdent) {
      return false;
    }
    if (EqualsIgnoringAsciiCase(flag.value, "i")) {
      out->case_flag = AttributeCase::kInsensitive;
    } else if (EqualsIgnoringAsciiCase(flag.value, "s")) {
      out->case_flag = AttributeCase::kSensitive;
    } else {
      return false;
    }
    c.SkipWhitespace();
  }
  return c.AtEnd();
}

// lower_name must be one of the names that ParsePseudoClass() tests for; whatever is not a logical
// name or "host" is treated as an An+B function.
bool SelectorParser::ParseBuiltInFunction(std::string_view lower_name,
                                          TokenCursor args,
                                          Component* out) {
  out->name = std::string(lower_name);
  if (lower_name == "is" || lower_name == "where" || lower_name == "not") {
    out->kind = ComponentKind::kLogical;
    SelectorList list;
    const bool forgiving = lower_name != "not";
    // The counter makes ParseCompound() refuse pseudo-elements at any depth inside the argument,
    // so ":is(a::x, b)" keeps only b, while ":not(a::x)" fails. It is lowered before the result is
    // looked at, so a failed argument leaves it balanced.
    ++list_depth_;
    const bool parsed = ParseList(args, forgiving, &list);
    --list_depth_;
    if (!parsed || (!forgiving && list.selectors.empty())) {
      return false;
    }
    out->selectors = std::move(list.selectors);
    return true;
  }
  if (lower_name == "host") {
    out->kind = ComponentKind::kHost;
    args.SkipWhitespace();
    Selector compound;
    bool has_pseudo_element = false;
    // Exactly one compound is allowed: ":host(.a.b)" passes, while ":host()", ":host(a b)" and
    // ":host(a, b)" are refused.
    if (!ParseCompound(&args, &compound.parts, &has_pseudo_element) ||
        compound.parts.empty() || has_pseudo_element ||
        !args.OnlyWhitespaceLeft()) {
      return false;
    }
    out->selectors.push_back(std::move(compound));
    return true;
  }
  out->kind = ComponentKind::kNth;
  return ParseAnPlusB(args, &out->a, &out->b);
}

// Called with the cursor on the token after the ":".
bool SelectorParser::ParsePseudoClass(TokenCursor* c,
                                      bool after_pseudo_element,
                                      std::vector<SelectorPart>* out) {
  if (c->AtEnd()) {
    return false;
  }
  const Token& t = c->Next();
  const PseudoClassContext context{after_pseudo_element, aliases_};
  std::optional<Component> component;
  if (t.type == TokenType::kIdent) {
    // Built-in names are looked up first, so the hook sees a name only if it is not built in for
    // this form: ":root" stays here, ":root(x)" goes to the functional hook.
    const std::string_view built_in =
        FindBuiltIn(kSimplePseudoClasses, t.value);
    if (!built_in.empty()) {
      // No built-in pseudo-class may follow a pseudo-element; after one, only those the hook
      // accepts can be added.
      if (after_pseudo_element) {
        return false;
      }
      component.emplace();
      component->kind = ComponentKind::kPseudoClass;
      component->name = std::string(built_in);
    } else {
      component = hooks_.ParsePseudoClass(t.value, context);
    }
  } else if (t.type == TokenType::kFunction) {
    const std::string lower = ToAsciiLower(t.value);
    const bool built_in = lower == "is" || lower == "where" || lower == "not" ||
                          lower == "host" ||
                          !FindBuiltIn(kNthPseudoClasses, lower).empty();
    if (built_in) {
      if (after_pseudo_element) {
        return false;
      }
      component.emplace();
      if (!ParseBuiltInFunction(lower, c->BlockContents(), &*component)) {
        return false;
      }
    } else {
      component = hooks_.ParseFunctionalPseudoClass(t.value, c->BlockContents(),
                                                    context);
    }
  } else {
    return false;
  }
  if (!component) {
    return false;
  }
  out->emplace_back(std::move(*component));
  return true;
}

// Called with the cursor on the token after "::".
bool SelectorParser::ParsePseudoElement(TokenCursor* c,
                                        std::vector<SelectorPart>* out) {
  if (c->AtEnd()) {
    return false;
  }
  const Token& t = c->Next();
  std::optional<Component> component;
  if (t.type == TokenType::kIdent) {
    component = hooks_.ParsePseudoElement(t.value);
  } else if (t.type == TokenType::kFunction) {
    component =
        hooks_.ParseFunctionalPseudoElement(t.value, c->BlockContents());
  }
  // Also reached with no component when the token is neither a name nor a function, so that case
  // fails just like a refusal by the hook.
  if (!component) {
    return false;
  }
  out->emplace_back(std::move(*component));
  return true;
}

// Reads the optional type name first, since it may stand only at the start, then loops over the
// other components. Stops without error at the first token that cannot belong, leaving it for the
// caller to judge.
bool SelectorParser::ParseCompound(TokenCursor* c,
                                   std::vector<SelectorPart>* out,
                                   bool* has_pseudo_element) {
  {
    Component type;
    type.kind = ComponentKind::kType;
    switch (ParseQualifiedName(c, /*attribute=*/false, &type)) {
      case NameResult::kInvalid:
        return false;
      case NameResult::kParsed:
        out->emplace_back(std::move(type));
        break;
      case NameResult::kAbsent:
        break;
    }
  }
  while (!c->AtEnd()) {
    const Token& t = c->Peek();
    if (t.type == TokenType::kColon) {
      c->Next();
      if (!c->AtEnd() && c->Peek().type == TokenType::kColon) {
        c->Next();
        // One pseudo-element per selector, at its very end, and none in
        // the argument of ":is", ":where" or ":not", which match elements.
        if (*has_pseudo_element || list_depth_ > 0 ||
            !ParsePseudoElement(c, out)) {
          return false;
        }
        *has_pseudo_element = true;
      } else if (!ParsePseudoClass(c, *has_pseudo_element, out)) {
        return false;
      }
      continue;
    }
    // Whatever else a compound holds may not follow a pseudo-element.
    Component component;
    if (t.type == TokenType::kHash) {
      // A hash such as "#1a" is a token too, but its text is no identifier and so cannot be an id
      // selector.
      if (!t.is_id || *has_pseudo_element) {
        return false;
      }
      component.kind = ComponentKind::kId;
      component.name = c->Next().value;
    } else if (t.IsDelim('.')) {
      const Token* name = c->PeekSecond();
      if (!name || name->type != TokenType::kIdent || *has_pseudo_element) {
        return false;
      }
      c->Next();
      component.kind = ComponentKind::kClass;
      component.name = c->Next().value;
    } else if (t.type == TokenType::kOpenSquare) {
      if (*has_pseudo_element) {
        return false;
      }
      c->Next();
      if (!ParseAttribute(c->BlockContents(), &component)) {
        return false;
      }
    } else {
      // Whitespace, combinators and stray tokens end the compound. In "[x]a" the loop stops at a,
      // and ParseComplex() fails because no combinator lies between.
      break;
    }
    out->emplace_back(std::move(component));
  }
  return true;
}

}  // namespace

// Parses prelude strictly: one bad entry at the top level fails the call, and the entries already
// gathered are dropped with it.
std::optional<SelectorList> ParseSelectorList(TokenCursor prelude,
                                              SelectorParserHooks& hooks,
                                              bool aliases) {
  SelectorParser parser(hooks, aliases);
  SelectorList list;
  if (!parser.ParseList(prelude, /*forgiving=*/false, &list)) {
    return std::nullopt;
  }
  return list;
}

}  // namespace adblock::css
