/*
 * Keeps one in-memory clipboard per thread and implements both ends of its traffic. A
 * ScopedClipboardWriter gathers text and marks, and its destructor hands them to
 * Clipboard::WriteText(), which replaces the buffer's entry in buffers_ and raises its sequence
 * number. The read and query methods look the buffer up without creating an entry, so one never
 * written answers as empty, 0 or false.
 */
#include "ui/base/clipboard/clipboard.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"

#include "ui/base/clipboard/scoped_clipboard_writer.h"

namespace ui {

namespace {
// Each thread has its own pointer, so text written on one thread is not seen on another.
thread_local Clipboard* g_clipboard = nullptr;
}  // namespace

// static
Clipboard* Clipboard::GetForCurrentThread() {
  if (!g_clipboard) {
    g_clipboard = new Clipboard();
  }
  return g_clipboard;
}

// static
void Clipboard::DestroyClipboardForCurrentThread() {
  delete g_clipboard;
  // Without this the next GetForCurrentThread() would return the freed object; with null it makes
  // a new one, whose sequence numbers start again from 0.
  g_clipboard = nullptr;
}

Clipboard::Clipboard() = default;
Clipboard::~Clipboard() = default;

void Clipboard::ReadText(ClipboardBuffer buffer,
                         const DataTransferEndpoint* data_dst,
                         std::u16string* result) const {
  auto it = buffers_.find(buffer);
  *result = it == buffers_.end() ? std::u16string() : it->second.text;
}

void Clipboard::ReadText(ClipboardBuffer buffer,
                         const DataTransferEndpoint* data_dst,
                         ReadTextCallback callback) const {
  // Cleared first, so that a read without a destination does not leave the previous read's in
  // place.
  last_read_destination_.reset();
  if (data_dst) {
    last_read_destination_.emplace(*data_dst);
  }
  // The text is taken now and only its delivery is posted, so a write made before the callback
  // runs does not change the answer.
  std::u16string text;
  ReadText(buffer, data_dst, &text);
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(std::move(callback), std::move(text)));
}

uint64_t Clipboard::GetSequenceNumber(ClipboardBuffer buffer) const {
  auto it = buffers_.find(buffer);
  return it == buffers_.end() ? 0 : it->second.sequence_number;
}

bool Clipboard::IsMarkedOffTheRecord(ClipboardBuffer buffer) const {
  auto it = buffers_.find(buffer);
  return it != buffers_.end() && it->second.off_the_record;
}

bool Clipboard::IsMarkedByOriginatorAsConfidential() const {
  auto it = buffers_.find(ClipboardBuffer::kCopyPaste);
  return it != buffers_.end() && it->second.confidential;
}

void Clipboard::WriteText(ClipboardBuffer buffer,
                          std::u16string text,
                          bool off_the_record,
                          bool confidential) {
  // The first write creates the entry with sequence number 0, which the increment below makes 1.
  // Both marks are set anew, so none carries over from an earlier write.
  Contents& contents = buffers_[buffer];
  contents.text = std::move(text);
  contents.off_the_record = off_the_record;
  contents.confidential = confidential;
  ++contents.sequence_number;
}

ScopedClipboardWriter::ScopedClipboardWriter(ClipboardBuffer buffer)
    : buffer_(buffer) {}

ScopedClipboardWriter::~ScopedClipboardWriter() {
  // Marks alone write nothing, but WriteText() with an empty string does count as a write and
  // raises the sequence number.
  if (text_) {
    Clipboard::GetForCurrentThread()->WriteText(buffer_, std::move(*text_),
                                                off_the_record_, confidential_);
  }
}

void ScopedClipboardWriter::WriteText(const std::u16string& text) {
  text_ = text;
}

}  // namespace ui
