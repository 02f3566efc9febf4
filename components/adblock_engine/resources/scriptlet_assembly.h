// Scriptlet assembly: turns the scriptlet calls that apply to a page into the
// one script the browser injects there. Each call names a scriptlet resource
// (a template with "{{1}}".."{{9}}" placeholders, or a script that defines a
// function) and gives it values; the resource's dependencies are emitted
// once, before the calls, and every call is wrapped so that one throwing
// scriptlet does not stop the others.
//
//   ScriptletCalls calls;
//   calls["set-x, a, 1"] |= rule_permission;
//   std::string script = AssembleInjectedScript(calls, storage);
//
// Values come from filter lists and are escaped so that none can leave the
// string literal it is placed in (see internal/script_string.h).
//
// Pure function of its inputs; safe on any thread that may read the storage.

#ifndef COMPONENTS_ADBLOCK_ENGINE_RESOURCES_SCRIPTLET_ASSEMBLY_H_
#define COMPONENTS_ADBLOCK_ENGINE_RESOURCES_SCRIPTLET_ASSEMBLY_H_

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "components/adblock_engine/resources/resource_storage.h"

namespace adblock {

// A value may hold placeholders of later numbers, which are filled again in
// their own step, so a few hundred bytes of list text could otherwise grow a
// call by a factor of their count to the eighth power. Real calls are a few
// kilobytes; a template call whose filling would pass this size is skipped.
inline constexpr uint64_t kMaxScriptletCallBytes = 1 << 20;

// The scriptlet calls of a page: each distinct call text of its "+js(...)"
// rules (the text between "+js(" and the final ")"; argument 0 names the
// scriptlet, with or without ".js") mapped to the union of the permission
// masks of the lists those rules came from. Keys view texts that must outlive
// the assembly (the cosmetic storage's). Ordered by text, so that a page gets
// the same script every time.
using ScriptletCalls = std::map<std::string_view, uint8_t, std::less<>>;

// The injected script: the text of every collected dependency (and of every
// function-style scriptlet) followed by a line feed, then each assembled call
// between "try {\n" and "\n} catch ( e ) { }\n", in the order of the map. A
// call is skipped when its text does not split into arguments or gives none,
// when its only value is a "{...}" object text, when its scriptlet is missing,
// needs more permission than the call has, or is not a template or
// "application/javascript", or when one of its dependencies is missing or needs
// more permission, or when filling its template would make the call longer than
// kMaxScriptletCallBytes; dependencies it collected before failing are still
// emitted. Empty when nothing applies.
//
// O(total size of the output + the resources visited); the dependency walk
// is iterative, and a resource already collected (by canonical name, however
// the dependency names it) is not visited again, so dependency cycles end.
std::string AssembleInjectedScript(const ScriptletCalls& calls,
                                   const ResourceStorage& resources);

}  // namespace adblock

#endif  // COMPONENTS_ADBLOCK_ENGINE_RESOURCES_SCRIPTLET_ASSEMBLY_H_
