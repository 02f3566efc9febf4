// AppKit's menus as plain models: menu items with their title, attributed
// title, tag, key equivalent (with its modifier mask and, from macOS 12,
// its automatic localization and mirroring flags), image, alternate and
// hidden states and submenu; attributed strings of text and text attachments;
// attachments with an image and bounds (macOS 10.15 draws those) or with an
// attachment cell that sizes and places what it draws. Nothing is drawn.
//
//   NSMenuItem item;
//   item.setAttributedTitle(NSAttributedString("Tabs").append(attachment));
//
// Items own their submenu; attachments own their cell. Threading: the UI
// thread.

#ifndef STANDIN_MAC_APP_KIT_NS_MENU_H_
#define STANDIN_MAC_APP_KIT_NS_MENU_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "mac/app_kit/ns_image.h"

struct NSPoint {
  double x = 0;
  double y = 0;
  bool operator==(const NSPoint&) const = default;
};

struct NSRect {
  NSPoint origin;
  NSSize size;
  bool operator==(const NSRect&) const = default;
};

// Draws an attachment in text: its size and where its origin sits against
// the baseline.
class NSTextAttachmentCell {
 public:
  NSTextAttachmentCell() = default;
  NSTextAttachmentCell(const NSTextAttachmentCell&) = delete;
  NSTextAttachmentCell& operator=(const NSTextAttachmentCell&) = delete;
  virtual ~NSTextAttachmentCell() = default;

  void setImage(std::optional<NSImage> image) { image_ = std::move(image); }
  const std::optional<NSImage>& image() const { return image_; }

  virtual NSSize cellSize() const;
  virtual NSPoint cellBaselineOffset() const;

 private:
  std::optional<NSImage> image_;
};

class NSTextAttachment {
 public:
  // initWithData:ofType: with no data and no type: an empty attachment.
  NSTextAttachment() = default;

  // macOS 10.15 draws these two itself; older systems draw only the cell.
  void setImage(NSImage image);
  const std::optional<NSImage>& image() const { return image_; }
  void setBounds(NSRect bounds);
  const NSRect& bounds() const { return bounds_; }

  void setAttachmentCell(std::shared_ptr<NSTextAttachmentCell> cell) {
    cell_ = std::move(cell);
  }
  const NSTextAttachmentCell* attachmentCell() const { return cell_.get(); }

 private:
  std::optional<NSImage> image_;
  NSRect bounds_;
  std::shared_ptr<NSTextAttachmentCell> cell_;
};

// Runs of text and attachments.
class NSAttributedString {
 public:
  using Run = std::variant<std::string, NSTextAttachment>;

  NSAttributedString() = default;
  explicit NSAttributedString(std::string text);
  static NSAttributedString attributedStringWithAttachment(
      NSTextAttachment attachment);

  NSAttributedString& append(const NSAttributedString& other);
  const std::vector<Run>& runs() const { return runs_; }
  // The text with each attachment as U+FFFC, as the system reports it.
  std::string string() const;

 private:
  std::vector<Run> runs_;
};

class NSMenu;

// The Command key in a key equivalent's modifier mask.
inline constexpr uint64_t NSEventModifierFlagCommand = 1 << 20;

// The other keys of a key equivalent's modifier mask.
inline constexpr uint64_t NSEventModifierFlagShift = 1 << 17;
inline constexpr uint64_t NSEventModifierFlagControl = 1 << 18;
inline constexpr uint64_t NSEventModifierFlagOption = 1 << 19;

// Caps lock and the function key in a key equivalent's modifier mask.
inline constexpr uint64_t NSEventModifierFlagCapsLock = 1 << 16;
inline constexpr uint64_t NSEventModifierFlagFunction = 1 << 23;

// Told before a menu opens or its key equivalents are looked up.
class NSMenuDelegate {
 public:
  virtual ~NSMenuDelegate() = default;
  virtual void menuNeedsUpdate(NSMenu* menu) = 0;
};

class NSMenuItem {
 public:
  NSMenuItem() = default;
  NSMenuItem(const NSMenuItem&) = delete;
  NSMenuItem& operator=(const NSMenuItem&) = delete;

  std::string title;
  std::optional<NSAttributedString> attributed_title;
  int64_t tag = 0;
  std::string action;
  std::string key_equivalent;
  uint64_t key_equivalent_modifier_mask = 0;
  std::optional<NSImage> image;
  bool alternate = false;
  bool hidden = false;
  std::unique_ptr<NSMenu> submenu;

  void setAttributedTitle(NSAttributedString text) {
    attributed_title = std::move(text);
  }

  // Automatic key-equivalent localization (macOS 12 and later; both flags
  // start on). `key_equivalent` is the key as written; while localization
  // is on, keyEquivalent() answers `localized_key_equivalent` instead, when
  // the keyboard layout gives one.
  std::optional<std::string> localized_key_equivalent;
  std::string keyEquivalent() const;
  bool allowsAutomaticKeyEquivalentLocalization() const;
  void setAllowsAutomaticKeyEquivalentLocalization(bool allows);
  bool allowsAutomaticKeyEquivalentMirroring() const;
  void setAllowsAutomaticKeyEquivalentMirroring(bool allows);

 private:
  bool allows_key_equivalent_localization_ = true;
  bool allows_key_equivalent_mirroring_ = true;
};

class NSMenu {
 public:
  // The first item with `tag`, or null.
  NSMenuItem* itemWithTag(int64_t tag) const;

  std::vector<std::unique_ptr<NSMenuItem>> items;
  // Not owned; cleared by the delegate before it goes.
  NSMenuDelegate* delegate = nullptr;
};

#endif  // STANDIN_MAC_APP_KIT_NS_MENU_H_
