// A name for one kind of UI element, by which other code finds the element
// (a help bubble finds the button it points at). Identifiers compare by
// the declaration they come from; a default one is null.
//
//   class MyView : public views::View {
//     DECLARE_CLASS_ELEMENT_IDENTIFIER_VALUE(MyView, kMyElement);
//   };
//   DEFINE_CLASS_ELEMENT_IDENTIFIER_VALUE(MyView, kMyElement);
//   view->SetProperty(views::kElementIdentifierKey, MyView::kMyElement);
//
// A constant. Threading: any.

#ifndef STANDIN_UI_BASE_INTERACTION_ELEMENT_IDENTIFIER_H_
#define STANDIN_UI_BASE_INTERACTION_ELEMENT_IDENTIFIER_H_

#include <string>

namespace ui {

namespace internal {
struct ElementIdentifierImpl {
  const char* name;
};
}  // namespace internal

class ElementIdentifier {
 public:
  constexpr ElementIdentifier() = default;
  explicit constexpr ElementIdentifier(
      const internal::ElementIdentifierImpl* impl)
      : impl_(impl) {}

  explicit operator bool() const { return impl_ != nullptr; }
  // The registered name, "Class::kName"; empty for the null identifier.
  std::string GetName() const { return impl_ ? impl_->name : ""; }

  friend bool operator==(ElementIdentifier, ElementIdentifier) = default;
  friend bool operator<(ElementIdentifier a, ElementIdentifier b) {
    return a.impl_ < b.impl_;
  }

 private:
  const internal::ElementIdentifierImpl* impl_ = nullptr;
};

}  // namespace ui

#define DECLARE_CLASS_ELEMENT_IDENTIFIER_VALUE(Class, Name) \
  static const ::ui::internal::ElementIdentifierImpl Name##Impl; \
  static const ::ui::ElementIdentifier Name

#define DEFINE_CLASS_ELEMENT_IDENTIFIER_VALUE(Class, Name)            \
  const ::ui::internal::ElementIdentifierImpl Class::Name##Impl{     \
      #Class "::" #Name};                                           \
  const ::ui::ElementIdentifier Class::Name(&Class::Name##Impl)

#endif  // STANDIN_UI_BASE_INTERACTION_ELEMENT_IDENTIFIER_H_
