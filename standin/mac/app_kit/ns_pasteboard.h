// AppKit's pasteboard as a list of items, each holding data under type
// identifiers, in the order written. Nothing is shared with other
// processes.
//
//   NSPasteboard pasteboard;
//   pasteboard.addItem({{NSPasteboardTypeFileURL, "file:///tmp/a.webloc"}});
//
// A plain value. Threading: the UI thread.

#ifndef STANDIN_MAC_APP_KIT_NS_PASTEBOARD_H_
#define STANDIN_MAC_APP_KIT_NS_PASTEBOARD_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

inline constexpr char NSPasteboardTypeFileURL[] = "public.file-url";
inline constexpr char NSPasteboardTypeString[] = "public.utf8-plain-text";
inline constexpr char NSPasteboardTypeHTML[] = "public.html";
inline constexpr char NSPasteboardTypeURL[] = "public.url";

class NSPasteboardItem {
 public:
  NSPasteboardItem() = default;
  NSPasteboardItem(
      std::initializer_list<std::pair<std::string, std::string>> data)
      : data_(data) {}

  std::vector<std::string> types() const;
  std::optional<std::string> stringForType(const std::string& type) const;
  void setStringForType(std::string value, std::string type);

 private:
  std::vector<std::pair<std::string, std::string>> data_;
};

class NSPasteboard {
 public:
  void addItem(NSPasteboardItem item) { items_.push_back(std::move(item)); }
  const std::vector<NSPasteboardItem>& pasteboardItems() const {
    return items_;
  }
  // Every type of every item, first appearance first.
  std::vector<std::string> types() const;
  void clearContents() { items_.clear(); }

 private:
  std::vector<NSPasteboardItem> items_;
};

#endif  // STANDIN_MAC_APP_KIT_NS_PASTEBOARD_H_
