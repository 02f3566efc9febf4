/*
 * Owns a context's named supplements: each name is filled once, and its object stays until the
 * context is destroyed.
 */
#include "third_party/blink/renderer/core/execution_context/execution_context.h"

#include <utility>

#include "base/check.h"

namespace blink {

ExecutionContext::ExecutionContext(const GURL& url, const url::Origin& origin)
    : url_(url), origin_(origin) {}

ExecutionContext::~ExecutionContext() = default;

ExecutionContext::Supplement* ExecutionContext::GetSupplement(
    std::string_view name) const {
  auto it = supplements_.find(name);
  return it == supplements_.end() ? nullptr : it->second.get();
}

void ExecutionContext::ProvideSupplement(
    std::string_view name,
    std::unique_ptr<Supplement> supplement) {
  CHECK(supplement);
  // emplace keeps an existing entry, so a second supplement under one name fails the CHECK instead
  // of replacing an object callers may still point to.
  const bool added =
      supplements_.emplace(std::string(name), std::move(supplement)).second;
  CHECK(added) << name;
}

}  // namespace blink
