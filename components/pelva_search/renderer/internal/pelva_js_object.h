// The global `pelva` object that the search page functions join.
#ifndef COMPONENTS_PELVA_SEARCH_RENDERER_INTERNAL_PELVA_JS_OBJECT_H_
#define COMPONENTS_PELVA_SEARCH_RENDERER_INTERNAL_PELVA_JS_OBJECT_H_

#include <string_view>

#include "v8/include/v8.h"

namespace pelva_search::internal {

// Sets `function` as `name` of the global "pelva" of `context`, replacing a
// property of that name. A "pelva" that is an object keeps its other
// properties; anything else is replaced by a new object.
// REQUIRES: `context` is not empty.
void SetPelvaFunction(v8::Local<v8::Context> context,
                      std::string_view name,
                      v8::FunctionCallback function);

}  // namespace pelva_search::internal

#endif  // COMPONENTS_PELVA_SEARCH_RENDERER_INTERNAL_PELVA_JS_OBJECT_H_
