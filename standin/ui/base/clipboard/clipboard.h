// The system clipboard of the current thread: plain text per buffer, read
// at once or later, and a sequence number that each write raises. Writes go
// through ScopedClipboardWriter.
//
//   std::u16string text;
//   ui::Clipboard::GetForCurrentThread()->ReadText(
//       ui::ClipboardBuffer::kCopyPaste, /*data_dst=*/nullptr, &text);
//
// Threading: the thread that made it (the UI thread).

#ifndef STANDIN_UI_BASE_CLIPBOARD_CLIPBOARD_H_
#define STANDIN_UI_BASE_CLIPBOARD_CLIPBOARD_H_

#include <stdint.h>

#include <map>
#include <optional>
#include <string>

#include "base/functional/callback.h"
#include "ui/base/data_transfer_policy/data_transfer_endpoint.h"

namespace ui {

enum class ClipboardBuffer { kCopyPaste, kSelection, kDrag };

class Clipboard {
 public:
  // Made on first use.
  static Clipboard* GetForCurrentThread();
  // Forgets the thread's clipboard (tests start each case empty).
  static void DestroyClipboardForCurrentThread();

  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  // Empty when the buffer holds no text. `data_dst` may be null.
  void ReadText(ClipboardBuffer buffer,
                const DataTransferEndpoint* data_dst,
                std::u16string* result) const;
  // The same, answered later on the current sequence, as the platform's
  // clipboard answers a page; `data_dst` (may be null) is copied.
  using ReadTextCallback = base::OnceCallback<void(std::u16string)>;
  void ReadText(ClipboardBuffer buffer,
                const DataTransferEndpoint* data_dst,
                ReadTextCallback callback) const;
  // The destination of the last asynchronous read; none when it had none
  // (or before the first).
  const std::optional<DataTransferEndpoint>& last_read_destination() const {
    return last_read_destination_;
  }
  // Raised by each write of the buffer; 0 before the first.
  uint64_t GetSequenceNumber(ClipboardBuffer buffer) const;
  // Whether the buffer's last write carried the off-the-record marks.
  bool IsMarkedOffTheRecord(ClipboardBuffer buffer) const;
  // Whether the copy-paste buffer's last write was marked confidential by
  // the one who wrote it (a password manager, say): readers that would
  // keep or act on the text leave it alone.
  bool IsMarkedByOriginatorAsConfidential() const;

 private:
  friend class ScopedClipboardWriter;
  Clipboard();
  ~Clipboard();

  void WriteText(ClipboardBuffer buffer,
                 std::u16string text,
                 bool off_the_record,
                 bool confidential);

  struct Contents {
    std::u16string text;
    uint64_t sequence_number = 0;
    bool off_the_record = false;
    bool confidential = false;
  };
  std::map<ClipboardBuffer, Contents> buffers_;
  mutable std::optional<DataTransferEndpoint> last_read_destination_;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_CLIPBOARD_CLIPBOARD_H_
