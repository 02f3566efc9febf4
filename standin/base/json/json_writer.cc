/*
 * Serialises a Value tree to JSON by a depth-first walk that appends to a single string. The
 * JSONWriter methods clear and fill the caller's string, while the WriteJson functions fill a
 * local one and return it only on success. Both routes create a short-lived Writer, whose
 * WriteRoot starts at depth 0; Build then switches on the value's type and BuildList and BuildDict
 * call it back with depth + 1. A failing child does not stop the walk: its siblings are still
 * written and the false result is carried up to the root.
 */
#include "base/json/json_writer.h"

#include "base/json/string_escape.h"
#include "base/strings/string_number_conversions.h"

namespace base {

namespace {

constexpr char kPrettyPrintLineEnding[] = "\n";
constexpr int kIndentSpaces = 3;

// Holds the decoded options and a borrowed output string, which must outlive it. It only appends,
// so text already in the string stays in front.
class Writer {
 public:
  Writer(int options, size_t max_depth, std::string* json)
      : omit_binary_(options & JSONWriter::OPTIONS_OMIT_BINARY_VALUES),
        omit_double_type_(options &
                          JSONWriter::OPTIONS_OMIT_DOUBLE_TYPE_PRESERVATION),
        pretty_(options & JSONWriter::OPTIONS_PRETTY_PRINT),
        max_depth_(max_depth),
        json_(json) {}

  bool WriteRoot(const Value& node) {
    bool ok = Build(node, 0);
    // The line ending is added even when Build failed, so partial text ends the same way.
    if (pretty_) {
      json_->append(kPrettyPrintLineEnding);
    }
    return ok;
  }
  // Takes a bare Dict, so callers need not build a Value around it; the depth still starts at 0.
  bool WriteRoot(const Value::Dict& dict) {
    bool ok = BuildDict(dict, 0);
    if (pretty_) {
      json_->append(kPrettyPrintLineEnding);
    }
    return ok;
  }
  bool WriteRoot(const Value::List& list) {
    bool ok = BuildList(list, 0);
    if (pretty_) {
      json_->append(kPrettyPrintLineEnding);
    }
    return ok;
  }

 private:
  void Indent(size_t depth) {
    // Depth 2 gives 6 spaces; depth 0 appends nothing.
    json_->append(depth * kIndentSpaces, ' ');
  }

  // Scalars ignore `depth`, so only containers count towards the limit: with max_depth_ 1, [1] is
  // written but [[1]] fails.
  bool Build(const Value& node, size_t depth) {
    switch (node.type()) {
      case Value::Type::NONE:
        json_->append("null");
        return true;
      case Value::Type::BOOLEAN:
        json_->append(node.GetBool() ? "true" : "false");
        return true;
      case Value::Type::INTEGER:
        json_->append(NumberToString(node.GetInt()));
        return true;
      case Value::Type::DOUBLE: {
        // Finite: a Value never holds NaN or an infinity.
        std::string text = NumberToString(node.GetDouble());
        // 3.0 arrives as "3" and becomes "3.0"; "1e+21" already reads as a double because of its
        // exponent and is left alone.
        if (!omit_double_type_ &&
            text.find_first_of(".eE") == std::string::npos) {
          text.append(".0");
        }
        // JSON numbers need a digit before the point.
        if (text.starts_with('.')) {
          text.insert(0, "0");
        } else if (text.starts_with("-.")) {
          // Inserts after the sign, so "-.5" becomes "-0.5".
          text.insert(1, "0");
        }
        json_->append(text);
        return true;
      }
      case Value::Type::STRING:
        // The result is dropped on purpose of the format: malformed UTF-8 is replaced in the text
        // and does not fail the write.
        EscapeJSONString(node.GetString(), true, json_);
        return true;
      case Value::Type::BINARY:
        // Nothing is appended. The container loops skip binary children when omit_binary_ is set;
        // without it, this false fails the whole write.
        return omit_binary_;
      case Value::Type::DICT:
        return BuildDict(node.GetDict(), depth);
      case Value::Type::LIST:
        return BuildList(node.GetList(), depth);
    }
    return false;
  }

  bool BuildList(const Value::List& list, size_t depth) {
    // Checked before the bracket is written, so a container that is too deep adds no text of its
    // own. Depth counts from 0, so a limit of 200 admits depths 0 to 199.
    if (depth >= max_depth_) {
      return false;
    }
    json_->push_back('[');
    if (pretty_) {
      json_->push_back(' ');
    }
    bool ok = true;
    bool first = true;
    for (const Value& v : list) {
      // Skipped before the comma logic, so a dropped element leaves no stray comma: a blob
      // followed by 1 gives [1].
      if (omit_binary_ && v.is_blob()) {
        continue;
      }
      if (!first) {
        json_->push_back(',');
        if (pretty_) {
          json_->push_back(' ');
        }
      }
      first = false;
      // Build must stand on the left of &&; the other way round, one failure would stop later
      // elements from being written.
      ok = Build(v, depth + 1) && ok;
    }
    if (pretty_) {
      // Pairs with the blank after '[': two numbers give "[ 1, 2 ]", and an empty list gives two
      // blanks between the brackets.
      json_->push_back(' ');
    }
    json_->push_back(']');
    return ok;
  }

  // Works like BuildList, but pretty printing puts each member on its own line at depth + 1 and
  // the closing brace at `depth`. Members come in the Dict's own iteration order; nothing is
  // sorted here.
  bool BuildDict(const Value::Dict& dict, size_t depth) {
    if (depth >= max_depth_) {
      return false;
    }
    json_->push_back('{');
    if (pretty_) {
      json_->append(kPrettyPrintLineEnding);
    }
    bool ok = true;
    bool first = true;
    for (const auto [key, value] : dict) {
      if (omit_binary_ && value.is_blob()) {
        continue;
      }
      if (!first) {
        json_->push_back(',');
        if (pretty_) {
          json_->append(kPrettyPrintLineEnding);
        }
      }
      first = false;
      if (pretty_) {
        Indent(depth + 1);
      }
      EscapeJSONString(key, true, json_);
      json_->push_back(':');
      if (pretty_) {
        json_->push_back(' ');
      }
      ok = Build(value, depth + 1) && ok;
    }
    if (pretty_) {
      // With no members written, the line ending after '{' is enough, so an empty root dictionary
      // prints as "{\n}" without a blank line.
      if (!first) {
        json_->append(kPrettyPrintLineEnding);
      }
      Indent(depth);
    }
    json_->push_back('}');
    return ok;
  }

  const bool omit_binary_;
  const bool omit_double_type_;
  const bool pretty_;
  const size_t max_depth_;
  std::string* const json_;
};

// T selects the WriteRoot overload, so one body serves Value, Dict and List. Partial text is
// discarded on failure, unlike in JSONWriter::WriteWithOptions.
template <typename T>
std::optional<std::string> WriteT(const T& node, int options,
                                  size_t max_depth) {
  std::string json;
  if (!Writer(options, max_depth, &json).WriteRoot(node)) {
    return std::nullopt;
  }
  return json;
}

}  // namespace

bool JSONWriter::Write(const Value& node, std::string* json,
                       size_t max_depth) {
  // Options 0 means compact text, ".0" kept on integral doubles, and failure on binary values.
  return WriteWithOptions(node, 0, json, max_depth);
}

bool JSONWriter::WriteWithOptions(const Value& node, int options,
                                  std::string* json, size_t max_depth) {
  // Needed because Writer only appends; old content would otherwise precede the new text.
  json->clear();
  return Writer(options, max_depth, json).WriteRoot(node);
}

std::optional<std::string> WriteJson(const Value& node, size_t max_depth) {
  return WriteT(node, 0, max_depth);
}
std::optional<std::string> WriteJson(const Value::Dict& node,
                                     size_t max_depth) {
  return WriteT(node, 0, max_depth);
}
std::optional<std::string> WriteJson(const Value::List& node,
                                     size_t max_depth) {
  return WriteT(node, 0, max_depth);
}
std::optional<std::string> WriteJsonWithOptions(const Value& node, int options,
                                                size_t max_depth) {
  return WriteT(node, options, max_depth);
}
std::optional<std::string> WriteJsonWithOptions(const Value::Dict& node,
                                                int options,
                                                size_t max_depth) {
  return WriteT(node, options, max_depth);
}
std::optional<std::string> WriteJsonWithOptions(const Value::List& node,
                                                int options,
                                                size_t max_depth) {
  return WriteT(node, options, max_depth);
}

}  // namespace base
