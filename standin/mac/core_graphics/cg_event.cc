/*
 * Reads one integer field of an event and records the query; an absent field and a stored 0 give
 * the same answer.
 */
#include "mac/core_graphics/cg_event.h"

#include <string>

#include "mac/os_version.h"

int64_t CGEventGetIntegerValueField(const CGEvent& event, int field) {
  mac::RecordCall("CGEventGetIntegerValueField(" + std::to_string(field) + ")");
  auto it = event.fields.find(field);
  return it == event.fields.end() ? 0 : it->second;
}
