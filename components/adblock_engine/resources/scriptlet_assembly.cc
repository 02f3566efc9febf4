#include "components/adblock_engine/resources/scriptlet_assembly.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "components/adblock_engine/parser/scriptlet_arguments.h"
#include "components/adblock_engine/resources/internal/script_string.h"

namespace adblock {
namespace {

constexpr std::string_view kScriptletNameSuffix = ".js";
constexpr std::string_view kWrapperHead = "try {\n";
constexpr std::string_view kWrapperTail = "\n} catch ( e ) { }\n";
constexpr std::string_view kArgumentSeparator = ", ";
constexpr std::string_view kFunctionKeyword = "function";
constexpr size_t kMaxPlaceholders = 9;

// The resources to emit before the calls, in order, each once.
class DependencyList {
 public:
  // By canonical name.
  bool Contains(std::string_view name) const { return names_.contains(name); }

  void Append(const StoredResource* resource) {
    names_.insert(resource->name);
    list_.push_back(resource);
  }

  const std::vector<const StoredResource*>& list() const { return list_; }

 private:
  std::vector<const StoredResource*> list_;
  std::unordered_set<std::string_view> names_;  // views the storage
};

// Collects the resource `name` and, depth first in their order, its own
// dependencies: a resource comes before its dependencies. Every one must
// exist and pass the permission rule with `mask`; the first that does not
// ends the walk with false, and what was collected until then stays.
bool AddScriptletDependency(const ResourceStorage& resources,
                            std::string_view name,
                            uint8_t mask,
                            DependencyList* dependencies) {
  // An explicit stack instead of recursion: a long dependency chain in the
  // resource list must not exhaust the call stack.
  std::vector<std::string_view> pending = {name};
  while (!pending.empty()) {
    const std::string_view next = pending.back();
    pending.pop_back();
    if (dependencies->Contains(next))
      continue;
    const PermittedResource found = resources.GetPermittedResource(next, mask);
    if (!found.resource)
      return false;
    // Named by an alias of a resource already collected: present. Without
    // this a cycle written with aliases would never end.
    if (dependencies->Contains(found.resource->name))
      continue;
    dependencies->Append(found.resource);
    const std::vector<std::string>& own = found.resource->dependencies;
    for (auto it = own.rbegin(); it != own.rend(); ++it)
      pending.push_back(*it);
  }
  return true;
}

bool IsScriptSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// The name of a function-style scriptlet: its text starts, at its very first
// byte, with "function", white space, a name without "(){}" or white space,
// optional white space and "(". Empty when the text is a template.
std::string_view FunctionScriptletName(std::string_view text) {
  if (!text.starts_with(kFunctionKeyword))
    return {};
  size_t i = kFunctionKeyword.size();
  const size_t after_keyword = i;
  while (i < text.size() && IsScriptSpace(text[i]))
    ++i;
  if (i == after_keyword)
    return {};
  const size_t name_start = i;
  while (i < text.size() && !IsScriptSpace(text[i]) && text[i] != '(' &&
         text[i] != ')' && text[i] != '{' && text[i] != '}') {
    ++i;
  }
  const std::string_view name = text.substr(name_start, i - name_start);
  while (i < text.size() && IsScriptSpace(text[i]))
    ++i;
  if (name.empty() || i == text.size() || text[i] != '(')
    return {};
  return name;
}

// Replaces every `placeholder` in `text` by `replacement`, literally; nothing
// when the result would be longer than kMaxScriptletCallBytes.
std::optional<std::string> ReplaceAll(std::string_view text,
                                      std::string_view placeholder,
                                      std::string_view replacement) {
  size_t occurrences = 0;
  for (size_t at = text.find(placeholder); at != std::string_view::npos;
       at = text.find(placeholder, at + placeholder.size())) {
    ++occurrences;
  }
  // Both sizes are bounded by texts held in memory, so the product fits in
  // 64 bits.
  const uint64_t result_size =
      text.size() - occurrences * placeholder.size() +
      static_cast<uint64_t>(occurrences) * replacement.size();
  if (result_size > kMaxScriptletCallBytes)
    return std::nullopt;
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(placeholder); at != std::string_view::npos;
       at = text.find(placeholder, from)) {
    out.append(text, from, at - from).append(replacement);
    from = at + placeholder.size();
  }
  out.append(text, from);
  return out;
}

// Fills "{{1}}" to "{{9}}" with the escaped values, one number after the
// other, each on the previous step's result; placeholders without a value
// stay as written. Nothing when a step would grow the text past
// kMaxScriptletCallBytes.
std::optional<std::string> FillTemplate(std::string_view text,
                                        std::span<const std::string> values) {
  std::string filled(text);
  const size_t count = std::min(values.size(), kMaxPlaceholders);
  std::string placeholder = "{{0}}";
  std::string escaped;
  for (size_t n = 1; n <= count; ++n) {
    placeholder[2] = static_cast<char>('0' + n);
    escaped.clear();
    internal::AppendScriptStringContent(values[n - 1], &escaped);
    std::optional<std::string> step = ReplaceAll(filled, placeholder, escaped);
    if (!step)
      return std::nullopt;
    filled = *std::move(step);
  }
  return filled;
}

// name(value1, value2, ...) with each value a quoted string literal.
std::string FunctionCall(std::string_view function_name,
                         std::span<const std::string> values) {
  std::string call(function_name);
  call.push_back('(');
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      call.append(kArgumentSeparator);
    internal::AppendScriptStringLiteral(values[i], &call);
  }
  call.push_back(')');
  return call;
}

// A call whose only value is a "{...}" text is not assembled.
bool IsLoneObjectValue(std::span<const std::string> values) {
  return values.size() == 1 && !values[0].empty() && values[0].front() == '{' &&
         values[0].back() == '}';
}

bool IsCallableKind(ResourceKind kind) {
  return kind.is_template() ||
         kind.mime_type() == MimeType::kApplicationJavascript;
}

}  // namespace

std::string AssembleInjectedScript(const ScriptletCalls& calls,
                                   const ResourceStorage& resources) {
  DependencyList dependencies;
  std::string call_part;
  for (const auto& [call, mask] : calls) {
    // Stored call texts always split; the rule parser checked them.
    std::optional<std::vector<std::string>> arguments =
        cosmetic::SplitScriptletArguments(call);
    if (!arguments || arguments->empty())
      continue;
    std::string name = (*arguments)[0];
    if (!name.ends_with(kScriptletNameSuffix))
      name.append(kScriptletNameSuffix);
    const std::span<const std::string> values =
        std::span(*arguments).subspan(1);
    if (IsLoneObjectValue(values))
      continue;

    const StoredResource* scriptlet =
        resources.GetPermittedResource(name, mask).resource;
    if (!scriptlet || !IsCallableKind(scriptlet->kind))
      continue;
    bool dependencies_found = true;
    for (const std::string& dependency : scriptlet->dependencies) {
      if (!AddScriptletDependency(resources, dependency, mask, &dependencies)) {
        dependencies_found = false;
        break;
      }
    }
    if (!dependencies_found)
      continue;

    // Both callable kinds have text content.
    const std::string_view text = scriptlet->content.bytes;
    const std::string_view function_name = FunctionScriptletName(text);
    std::string call_text;
    if (!function_name.empty()) {
      // The definition is emitted once, with the dependencies; the call
      // only invokes it.
      if (!dependencies.Contains(scriptlet->name))
        dependencies.Append(scriptlet);
      call_text = FunctionCall(function_name, values);
    } else {
      std::optional<std::string> filled = FillTemplate(text, values);
      if (!filled)
        continue;
      call_text = *std::move(filled);
    }
    call_part.append(kWrapperHead).append(call_text).append(kWrapperTail);
  }

  std::string script;
  for (const StoredResource* resource : dependencies.list()) {
    if (resource->content.type == ResourceContent::Type::kText) {
      script.append(resource->content.bytes);
      script.push_back('\n');
    }
  }
  script.append(call_part);
  return script;
}

}  // namespace adblock
