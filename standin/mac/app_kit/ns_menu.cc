/*
 * Gives the menu, attachment and attributed-string models their behaviour. An attributed string is
 * a list of runs, each either text or an attachment, which append() joins and string() flattens.
 * Attachment setters are recorded before they store, while the macOS 12 flags of a menu item pass
 * the newer-symbol check on both reads and writes.
 */
#include "mac/app_kit/ns_menu.h"

#include "mac/os_version.h"

// Searches this menu only, not its submenus. Items start with tag 0, so asking for 0 finds the
// first item that was never tagged. The menu keeps ownership of the result.
NSMenuItem* NSMenu::itemWithTag(int64_t tag) const {
  for (const std::unique_ptr<NSMenuItem>& item : items) {
    if (item->tag == tag) {
      return item.get();
    }
  }
  return nullptr;
}

NSSize NSTextAttachmentCell::cellSize() const {
  return NSSize();
}

NSPoint NSTextAttachmentCell::cellBaselineOffset() const {
  return NSPoint();
}

void NSTextAttachment::setImage(NSImage image) {
  // The name has to be read before the image is moved into the member.
  mac::RecordCall("NSTextAttachment.setImage:(" + image.name + ")");
  image_ = std::move(image);
}

void NSTextAttachment::setBounds(NSRect bounds) {
  mac::RecordCall("NSTextAttachment.setBounds:");
  bounds_ = bounds;
}

NSAttributedString::NSAttributedString(std::string text) {
  runs_.push_back(std::move(text));
}

NSAttributedString NSAttributedString::attributedStringWithAttachment(
    NSTextAttachment attachment) {
  NSAttributedString string;
  string.runs_.push_back(std::move(attachment));
  return string;
}

NSAttributedString& NSAttributedString::append(
    const NSAttributedString& other) {
  // Runs are copied one by one and neighbouring text runs are not merged, so runs() still shows
  // where each piece began.
  runs_.insert(runs_.end(), other.runs_.begin(), other.runs_.end());
  return *this;
}

std::string NSAttributedString::string() const {
  std::string text;
  for (const Run& run : runs_) {
    if (const std::string* s = std::get_if<std::string>(&run)) {
      text += *s;
    } else {
      // These three bytes are U+FFFC in UTF-8, so "Tabs" followed by an attachment comes to 4 + 3
      // = 7 bytes.
      text += "\xEF\xBF\xBC";
    }
  }
  return text;
}

namespace {

constexpr mac::NewerSymbol kLocalizationFlag = {
    "allowsAutomaticKeyEquivalentLocalization", 12, 0};
constexpr mac::NewerSymbol kMirroringFlag = {
    "allowsAutomaticKeyEquivalentMirroring", 12, 0};

}  // namespace

// Reads the flag member directly instead of calling its getter, so asking for the key does not
// touch the macOS 12 symbol on older systems.
std::string NSMenuItem::keyEquivalent() const {
  // Older systems do not localize key equivalents at all.
  if (localized_key_equivalent && allows_key_equivalent_localization_ &&
      mac::RunningOSVersion().major >= 12) {
    return *localized_key_equivalent;
  }
  return key_equivalent;
}

bool NSMenuItem::allowsAutomaticKeyEquivalentLocalization() const {
  mac::TouchNewerSymbol(kLocalizationFlag);
  return allows_key_equivalent_localization_;
}

void NSMenuItem::setAllowsAutomaticKeyEquivalentLocalization(bool allows) {
  mac::TouchNewerSymbol(kLocalizationFlag);
  allows_key_equivalent_localization_ = allows;
}

bool NSMenuItem::allowsAutomaticKeyEquivalentMirroring() const {
  mac::TouchNewerSymbol(kMirroringFlag);
  return allows_key_equivalent_mirroring_;
}

void NSMenuItem::setAllowsAutomaticKeyEquivalentMirroring(bool allows) {
  mac::TouchNewerSymbol(kMirroringFlag);
  allows_key_equivalent_mirroring_ = allows;
}
