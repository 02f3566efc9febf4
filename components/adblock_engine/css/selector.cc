/*
 * Turns parsed selectors back into CSS text. A list walks its selectors, a selector walks its
 * parts in stored order, and each part is written as either a component or a combinator.
 * Pseudo-classes that hold selectors call back into the selector writer, so nesting is handled by
 * recursion. Every function appends to the caller's string and leaves what is already there, which
 * lets the pieces be written one after another into one buffer.
 */
#include "components/adblock_engine/css/selector.h"

#include <string>

#include "components/adblock_engine/css/serialization.h"

namespace adblock::css {
namespace {

void SerializeNamespace(const Component& component, std::string* out) {
  switch (component.ns) {
    case NamespaceForm::kDefault:
      return;
    case NamespaceForm::kAny:
      out->append("*|");
      return;
    case NamespaceForm::kNone:
      out->push_back('|');
      return;
    case NamespaceForm::kNamed:
      SerializeIdentifier(component.ns_prefix, out);
      out->push_back('|');
      return;
  }
}

const char* AttributeOperatorText(AttributeOperator op) {
  switch (op) {
    case AttributeOperator::kExists:
      return "";
    case AttributeOperator::kEquals:
      return "=";
    case AttributeOperator::kIncludes:
      return "~=";
    case AttributeOperator::kDashMatch:
      return "|=";
    case AttributeOperator::kPrefix:
      return "^=";
    case AttributeOperator::kSuffix:
      return "$=";
    case AttributeOperator::kSubstring:
      return "*=";
  }
  // Reached only if op holds a value outside the enumerators, since the switch returns for each of
  // them.
  return "";
}

// An argument that is present but empty still gets its parentheses, so ":x()" and ":x" stay
// distinct. The argument is copied as it stands, while the name is escaped.
void SerializeHookComponent(const char* colons,
                            const Component& component,
                            std::string* out) {
  out->append(colons);
  SerializeIdentifier(component.name, out);
  if (component.argument) {
    out->push_back('(');
    out->append(*component.argument);
    out->push_back(')');
  }
}

}  // namespace

// Writes the shortest form by dropping a zero A, a coefficient of one and a zero B: (2, 1) gives
// "2n+1", (-1, 3) gives "-n+3", (1, 0) gives "n" and (0, 0) gives "0".
void SerializeAnPlusB(int32_t a, int32_t b, std::string* out) {
  if (a == 0) {
    out->append(std::to_string(b));
    return;
  }
  if (a == 1) {
    out->push_back('n');
  } else if (a == -1) {
    out->append("-n");
  } else {
    out->append(std::to_string(a));
    out->push_back('n');
  }
  // Only a positive B needs an explicit sign, because std::to_string already writes the minus: (2,
  // -1) becomes "2n" and then "-1".
  if (b > 0) {
    out->push_back('+');
  }
  if (b != 0) {
    out->append(std::to_string(b));
  }
}

void SerializeCombinator(Combinator combinator, std::string* out) {
  switch (combinator) {
    case Combinator::kDescendant:
      out->push_back(' ');
      return;
    case Combinator::kChild:
      out->append(" > ");
      return;
    case Combinator::kNextSibling:
      out->append(" + ");
      return;
    case Combinator::kLaterSibling:
      out->append(" ~ ");
      return;
  }
}

void SerializeComponent(const Component& component, std::string* out) {
  switch (component.kind) {
    case ComponentKind::kType:
      SerializeNamespace(component, out);
      if (component.universal) {
        out->push_back('*');
      } else {
        SerializeIdentifier(component.name, out);
      }
      return;
    case ComponentKind::kId:
      out->push_back('#');
      SerializeIdentifier(component.name, out);
      return;
    case ComponentKind::kClass:
      out->push_back('.');
      SerializeIdentifier(component.name, out);
      return;
    case ComponentKind::kAttribute:
      out->push_back('[');
      SerializeNamespace(component, out);
      SerializeIdentifier(component.name, out);
      // A value and a case flag mean something only beside an operator, so for a bare "[a]" both
      // fields are ignored.
      if (component.op != AttributeOperator::kExists) {
        out->append(AttributeOperatorText(component.op));
        SerializeString(component.value, out);
        if (component.case_flag == AttributeCase::kInsensitive) {
          out->append(" i");
        } else if (component.case_flag == AttributeCase::kSensitive) {
          out->append(" s");
        }
      }
      out->push_back(']');
      return;
    case ComponentKind::kPseudoClass:
      out->push_back(':');
      // Written without escaping, since the built-in names consist of lowercase letters and
      // hyphens.
      out->append(component.name);
      return;
    case ComponentKind::kNth:
      out->push_back(':');
      out->append(component.name);
      out->push_back('(');
      SerializeAnPlusB(component.a, component.b, out);
      out->push_back(')');
      return;
    case ComponentKind::kLogical:
    case ComponentKind::kHost:
      out->push_back(':');
      out->append(component.name);
      out->push_back('(');
      // With no selectors the loop writes nothing and the result is, for example, ":is()". The
      // comma goes before each entry but the first, so none trails.
      for (size_t i = 0; i < component.selectors.size(); ++i) {
        if (i > 0) {
          out->append(", ");
        }
        SerializeSelector(component.selectors[i], out);
      }
      out->push_back(')');
      return;
    case ComponentKind::kCustomPseudoClass:
      SerializeHookComponent(":", component, out);
      return;
    case ComponentKind::kPseudoElement:
      SerializeHookComponent("::", component, out);
      return;
  }
}

void SerializeSelector(const Selector& selector, std::string* out) {
  for (const SelectorPart& part : selector.parts) {
    if (const auto* component = std::get_if<Component>(&part)) {
      SerializeComponent(*component, out);
    } else {
      SerializeCombinator(std::get<Combinator>(part), out);
    }
  }
}

void SerializeSelectorList(const SelectorList& list, std::string* out) {
  for (size_t i = 0; i < list.selectors.size(); ++i) {
    if (i > 0) {
      out->append(", ");
    }
    SerializeSelector(list.selectors[i], out);
  }
}

}  // namespace adblock::css
