// Collects what to put on a clipboard buffer and writes it, as one write,
// when it goes out of scope.
//
//   ui::ScopedClipboardWriter(ui::ClipboardBuffer::kCopyPaste)
//       .WriteText(u"https://a.example/");
//
// Threading: the clipboard's thread.

#ifndef STANDIN_UI_BASE_CLIPBOARD_SCOPED_CLIPBOARD_WRITER_H_
#define STANDIN_UI_BASE_CLIPBOARD_SCOPED_CLIPBOARD_WRITER_H_

#include <optional>
#include <string>

#include "ui/base/clipboard/clipboard.h"

namespace ui {

class ScopedClipboardWriter {
 public:
  explicit ScopedClipboardWriter(ClipboardBuffer buffer);
  ScopedClipboardWriter(const ScopedClipboardWriter&) = delete;
  ScopedClipboardWriter& operator=(const ScopedClipboardWriter&) = delete;
  // Writes what was collected; nothing when nothing was.
  ~ScopedClipboardWriter();

  void WriteText(const std::u16string& text);
  // The write comes from an off-the-record context: it carries the marks
  // that keep clipboard managers from recording it.
  void MarkAsOffTheRecord() { off_the_record_ = true; }
  // The writer asks readers to treat the text as confidential.
  void MarkAsConfidential() { confidential_ = true; }

 private:
  const ClipboardBuffer buffer_;
  std::optional<std::u16string> text_;
  bool off_the_record_ = false;
  bool confidential_ = false;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_CLIPBOARD_SCOPED_CLIPBOARD_WRITER_H_
