// The meaning of a key press, as the W3C UI Events "key" values name it:
// a printed character or a named key. A value type; the null key means
// none.
//
// Threading: a value; the named keys' texts are static.

#ifndef STANDIN_UI_EVENTS_KEYCODES_DOM_DOM_KEY_H_
#define STANDIN_UI_EVENTS_KEYCODES_DOM_DOM_KEY_H_

#include <string_view>

namespace ui {

class DomKey {
 public:
  DomKey() = default;
  static DomKey FromCharacter(char32_t character) {
    DomKey key;
    key.character_ = character;
    return key;
  }
  // `name` is a static text (a W3C named key value).
  static DomKey Named(std::string_view name) {
    DomKey key;
    key.name_ = name;
    return key;
  }

  bool IsValid() const { return character_ != 0 || !name_.empty(); }
  bool IsCharacter() const { return character_ != 0; }
  char32_t ToCharacter() const { return character_; }
  std::string_view name() const { return name_; }

  bool operator==(const DomKey&) const = default;

 private:
  char32_t character_ = 0;
  std::string_view name_;
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_KEYCODES_DOM_DOM_KEY_H_
