/*
 * Implements the password calls on top of a small text file that is loaded whole and rewritten
 * whole. Each call builds an OpenStore, which finds the path, creates the directories, takes the
 * file lock and parses the items, in that order; the caller must check its status before using the
 * items. Adding appends to the loaded items and writes them all back while the lock is still held.
 * Buffers that held secrets are overwritten before they are released.
 */
#include "mac/security/sec_keychain.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "base/base64.h"
#include "base/base_paths.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/rand_util.h"
#include "base/strings/string_number_conversions.h"

namespace {

// The store: a header line, then one line per item of three Base64 fields
// (service, account, data) separated by blanks.
constexpr char kHeader[] = "standin-keychain 1\n";

// Secret text that is wiped when it goes.
class SecretString {
 public:
  SecretString() = default;
  SecretString(const SecretString&) = delete;
  SecretString& operator=(const SecretString&) = delete;
  ~SecretString() { OPENSSL_cleanse(text_.data(), text_.size()); }
  std::string& get() { return text_; }

 private:
  std::string text_;
};

struct Item {
  Item() = default;
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;
  // Has to be spelled out, since the deleted copy and the destructor suppress the implicit move,
  // and the vector needs a move to grow.
  Item(Item&&) = default;
  ~Item() { OPENSSL_cleanse(data.data(), data.size()); }

  std::string service;
  std::string account;
  std::string data;
};

// Holds flock() on the store's lock file.
class StoreLock {
 public:
  // Locks a separate file because WriteItems() replaces the store by rename, and a lock on the
  // store itself would stay with the replaced file. Each object opens its own descriptor, so
  // flock() also excludes other threads of this process. The call waits until the lock is free; if
  // opening or locking fails, ok() is false.
  StoreLock(const base::FilePath& store, bool exclusive) {
    base::FilePath lock_path(store.value() + ".lock");
    fd_ = open(lock_path.value().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && flock(fd_, exclusive ? LOCK_EX : LOCK_SH) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() {
    if (fd_ >= 0) {
      flock(fd_, LOCK_UN);
      close(fd_);
    }
  }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

bool EnsureStoreDirectory(const base::FilePath& store) {
  base::FilePath dir = store.DirName();
  base::FilePath library = dir.DirName();
  // mkdir() creates one level only, so the parent goes first. A directory that already exists
  // counts as success, which also covers another process creating it at the same moment.
  if (mkdir(library.value().c_str(), 0700) != 0 && errno != EEXIST) {
    return false;
  }
  return mkdir(dir.value().c_str(), 0700) == 0 || errno == EEXIST;
}

// Reads the whole file into `text`; a missing file is an empty store.
OSStatus ReadStore(const base::FilePath& store, std::string* text) {
  int fd = open(store.value().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing file means an empty store. Any other error must be reported, or the next add
    // would replace existing items with a single new one.
    if (errno == ENOENT) {
      text->clear();
      return errSecSuccess;
    }
    LOG(ERROR) << "Cannot read the keychain " << store;
    return errSecIO;
  }
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof(buffer))) > 0) {
    text->append(buffer, static_cast<size_t>(n));
  }
  // The buffer still holds store contents, so it is wiped on the read error path as well.
  OPENSSL_cleanse(buffer, sizeof(buffer));
  close(fd);
  if (n < 0) {
    LOG(ERROR) << "Cannot read the keychain " << store;
    return errSecIO;
  }
  return errSecSuccess;
}

OSStatus ParseStore(const base::FilePath& store,
                    std::string_view text,
                    std::vector<Item>* items) {
  // Covers a missing file and one of zero length; anything else must start with the header.
  if (text.empty()) {
    return errSecSuccess;
  }
  // One malformed line rejects the whole store. Items parsed before it may already be in the
  // vector, so callers must go by the status.
  auto bad = [&store]() {
    LOG(ERROR) << "The keychain " << store << " is damaged";
    return errSecInvalidKeychain;
  };
  if (!text.starts_with(kHeader)) {
    return bad();
  }
  text.remove_prefix(sizeof(kHeader) - 1);
  while (!text.empty()) {
    size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      return bad();
    }
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // Base64 contains neither blanks nor newlines, so the separators are unambiguous. In "c3Zj
    // YWNj cHc=", first is 4 and second is 9, which gives the fields "svc", "acc" and "pw" once
    // decoded.
    size_t first = line.find(' ');
    size_t second = first == std::string_view::npos
                        ? std::string_view::npos
                        : line.find(' ', first + 1);
    if (second == std::string_view::npos) {
      return bad();
    }
    Item item;
    if (!base::Base64Decode(line.substr(0, first), &item.service) ||
        !base::Base64Decode(line.substr(first + 1, second - first - 1),
                            &item.account) ||
        !base::Base64Decode(line.substr(second + 1), &item.data)) {
      return bad();
    }
    items->push_back(std::move(item));
  }
  return errSecSuccess;
}

OSStatus LoadItems(const base::FilePath& store, std::vector<Item>* items) {
  SecretString text;
  OSStatus status = ReadStore(store, &text.get());
  if (status != errSecSuccess) {
    return status;
  }
  return ParseStore(store, text.get(), items);
}

// Writes the items to a fresh 0600 file beside the store and renames it
// over the store.
OSStatus WriteItems(const base::FilePath& store,
                    const std::vector<Item>& items) {
  SecretString text;
  text.get().append(kHeader);
  for (const Item& item : items) {
    // The encoded data is as secret as the data itself, so it goes through a wiped string and is
    // appended separately from the service and account.
    SecretString data;
    data.get() = base::Base64Encode(item.data);
    text.get().append(base::Base64Encode(item.service) + " " +
                      base::Base64Encode(item.account) + " ");
    text.get().append(data.get());
    text.get().push_back('\n');
  }
  uint64_t suffix = 0;
  // A random name with O_EXCL never reuses an existing file. It lies in the store's own directory,
  // so the rename stays within one file system and is atomic.
  base::RandBytes(&suffix, sizeof(suffix));
  std::string temp = store.value() + ".tmp-" + base::NumberToString(suffix);
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    LOG(ERROR) << "Cannot write the keychain " << store;
    return errSecIO;
  }
  size_t written = 0;
  // write() may accept only part of the text, so the loop continues from where it stopped; an
  // error or a zero result leaves written short, which the check below detects.
  while (written < text.get().size()) {
    ssize_t n = write(fd, text.get().data() + written,
                      text.get().size() - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<size_t>(n);
  }
  // fsync() comes before the rename, so the store's name does not come to refer to contents that
  // have not been flushed.
  bool ok = written == text.get().size() && fsync(fd) == 0;
  // close() stands first so that it runs even when ok is already false.
  ok = close(fd) == 0 && ok;
  if (!ok || rename(temp.c_str(), store.value().c_str()) != 0) {
    // The old store is still in place here; only the temporary file is removed.
    unlink(temp.c_str());
    LOG(ERROR) << "Cannot write the keychain " << store;
    return errSecIO;
  }
  return errSecSuccess;
}

}  // namespace

base::FilePath SecKeychainStorePath() {
  base::FilePath library;
  if (!base::PathService::Get(base::DIR_USER_LIBRARY, &library)) {
    return base::FilePath();
  }
  return library.Append("Keychains").Append("login.keychain");
}

namespace {

// The store, locked (shared to read, exclusive to change) and loaded, for
// the life of the object.
class OpenStore {
 public:
  explicit OpenStore(bool exclusive) : path_(SecKeychainStorePath()) {
    // The directories must exist before the lock, since the lock file is created in them. This
    // applies to reads too, so even a lookup can create them. Returning early leaves the status at
    // errSecIO.
    if (path_.empty() || !EnsureStoreDirectory(path_)) {
      return;
    }
    lock_.emplace(path_, exclusive);
    status_ = lock_->ok() ? LoadItems(path_, &items_) : errSecIO;
  }

  // errSecSuccess when the items below are the store's.
  OSStatus status() const { return status_; }
  std::vector<Item>& items() { return items_; }
  const Item* Find(std::string_view service, std::string_view account) const {
    for (const Item& item : items_) {
      if (item.service == service && item.account == account) {
        return &item;
      }
    }
    return nullptr;
  }
  OSStatus Write() { return WriteItems(path_, items_); }

 private:
  const base::FilePath path_;
  // Declared before items_, so on destruction the items are wiped first and the lock is released
  // after them.
  std::optional<StoreLock> lock_;
  OSStatus status_ = errSecIO;
  std::vector<Item> items_;
};

}  // namespace

OSStatus SecKeychainFindGenericPassword(std::string_view service,
                                        std::string_view account,
                                        std::vector<uint8_t>* data) {
  OpenStore store(/*exclusive=*/false);
  if (store.status() != errSecSuccess) {
    return store.status();
  }
  const Item* item = store.Find(service, account);
  if (!item) {
    return errSecItemNotFound;
  }
  data->assign(item->data.begin(), item->data.end());
  return errSecSuccess;
}

OSStatus SecKeychainAddGenericPassword(std::string_view service,
                                       std::string_view account,
                                       base::span<const uint8_t> data) {
  // Held from before the load until after the write. With a lock around the write alone, two
  // callers could load the same old items and the second rename would drop the first caller's
  // addition.
  OpenStore store(/*exclusive=*/true);
  if (store.status() != errSecSuccess) {
    return store.status();
  }
  if (store.Find(service, account)) {
    return errSecDuplicateItem;
  }
  Item item;
  item.service = std::string(service);
  item.account = std::string(account);
  item.data = std::string(data.begin(), data.end());
  store.items().push_back(std::move(item));
  return store.Write();
}
