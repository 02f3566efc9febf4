/*
 * Builds a key event from its arguments in one step and returns it by value. Only the type,
 * modifier flags, both character strings, repeat flag and key code reach the event; the other four
 * arguments are accepted to match AppKit's signature and then dropped.
 */
#include "mac/app_kit/ns_event.h"

#include <utility>

// static
NSEvent NSEvent::keyEventWithType(NSEventType type,
                                  const NSPoint& location,
                                  uint64_t modifier_flags,
                                  double timestamp,
                                  int64_t window_number,
                                  const void* context,
                                  std::string characters,
                                  std::string characters_ignoring_modifiers,
                                  bool is_a_repeat,
                                  uint16_t key_code) {
  // Where, when and in which window play no part in what key it is.
  (void)location;
  (void)timestamp;
  (void)window_number;
  (void)context;
  NSEvent event;
  event.type = type;
  event.modifier_flags = modifier_flags;
  // The strings came in by value, so moving them leaves the caller's own copies untouched.
  event.characters = std::move(characters);
  event.characters_ignoring_modifiers =
      std::move(characters_ignoring_modifiers);
  event.is_a_repeat = is_a_repeat;
  event.key_code = key_code;
  return event;
}
