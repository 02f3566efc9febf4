/*
 * Splits, joins and edits '/'-separated paths as plain text. The constructor cuts its input at the
 * first NUL, and the editing methods work on a copy and leave the original alone. Splitting into
 * components underlies the ancestor tests, while the extension methods share two helpers that find
 * the dot where an extension starts. Nothing is resolved, so ".." and symbolic links are ordinary
 * names here.
 */
#include "base/files/file_path.h"

#include <ostream>

#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"

namespace base {

namespace {

using StringType = FilePath::StringType;
using StringViewType = FilePath::StringViewType;

// Extensions that are treated as one with the one before them.
constexpr const char* kCommonDoubleExtensionSuffixes[] = {"gz", "xz", "bz2",
                                                          "z", "bz"};
// Compared with everything after the second-to-last dot, so "a.user.js" matches through "user.js".
constexpr const char* kCommonDoubleExtensions[] = {"user.js"};

StringViewType TruncateAtNul(StringViewType s) {
  size_t nul = s.find('\0');
  return nul == StringViewType::npos ? s : s.substr(0, nul);
}

// Names that can't carry an extension; the methods that add or replace one return an empty path
// for them.
bool IsEmptyOrSpecialCase(const StringType& path) {
  return path.empty() || path == FilePath::kCurrentDirectory ||
         path == FilePath::kParentDirectory;
}

// Position of the final extension's dot in `path`'s base name, or npos.
size_t FinalExtensionSeparatorPosition(const StringType& path) {
  // Matches only when the whole path is "." or "..". For "a/.." the search below would report the
  // second dot, so Extension() and FinalExtension() pass in a base name.
  if (path == FilePath::kCurrentDirectory || path == FilePath::kParentDirectory) {
    return StringType::npos;
  }
  size_t last_sep = path.find_last_of('/');
  size_t dot = path.rfind(FilePath::kExtensionSeparator);
  // A dot before the last separator belongs to a directory: in "dir.d/file" the dot is at 3 and
  // the separator at 5, so there is no extension.
  if (dot == StringType::npos ||
      (last_sep != StringType::npos && dot < last_sep)) {
    return StringType::npos;
  }
  // A leading dot starts a hidden name, not an extension.
  size_t base_start = last_sep == StringType::npos ? 0 : last_sep + 1;
  if (dot == base_start) {
    return StringType::npos;
  }
  return dot;
}

// Finds where the extension starts, counting a double one as a unit. For "x.tar.gz" the last dot
// is at 5 and the one before at 1; "gz" is a listed suffix and "tar" has 3 characters, so the
// result is 1.
size_t ExtensionSeparatorPosition(const StringType& path) {
  size_t last_dot = FinalExtensionSeparatorPosition(path);
  // The search below starts at last_dot - 1, which would wrap around for 0.
  if (last_dot == StringType::npos || last_dot == 0) {
    return last_dot;
  }
  size_t penultimate = path.rfind(FilePath::kExtensionSeparator, last_dot - 1);
  size_t last_sep = path.find_last_of('/');
  // The earlier dot doesn't count if it lies in a directory name or starts a hidden name, so
  // ".tar.gz" has only the extension ".gz".
  if (penultimate == StringType::npos ||
      (last_sep != StringType::npos && penultimate < last_sep) ||
      penultimate == (last_sep == StringType::npos ? 0 : last_sep + 1)) {
    return last_dot;
  }
  StringViewType whole(path);
  for (const char* ext : kCommonDoubleExtensions) {
    if (EqualsCaseInsensitiveASCII(whole.substr(penultimate + 1), ext)) {
      return penultimate;
    }
  }
  StringViewType last = whole.substr(last_dot + 1);
  for (const char* suffix : kCommonDoubleExtensionSuffixes) {
    if (EqualsCaseInsensitiveASCII(last, suffix)) {
      // Only short middle parts like ".tar" join with the suffix.
      size_t middle_len = last_dot - penultimate - 1;
      // "x.backup.gz" has a middle part of 6 characters and yields just ".gz"; the lower bound
      // rejects "x..gz", where the middle is empty.
      if (middle_len > 0 && middle_len <= 4) {
        return penultimate;
      }
      return last_dot;
    }
  }
  return last_dot;
}

}  // namespace

FilePath::FilePath(StringViewType path) : path_(TruncateAtNul(path)) {}

// Leading separators collapse into one "/" entry that marks an absolute path, so "//a" and "/a"
// give the same list. An empty path gives an empty list.
std::vector<StringType> FilePath::GetComponents() const {
  std::vector<StringType> out;
  if (path_.empty()) {
    return out;
  }
  size_t i = 0;
  if (IsSeparator(path_[0])) {
    out.push_back(kSeparators);
    while (i < path_.size() && IsSeparator(path_[i])) {
      ++i;
    }
  }
  while (i < path_.size()) {
    size_t end = path_.find('/', i);
    if (end == StringType::npos) {
      end = path_.size();
    }
    // Repeated or trailing separators leave end equal to i, and the empty piece is skipped:
    // "/a//b/" gives "/", "a", "b".
    if (end > i) {
      out.push_back(path_.substr(i, end - i));
    }
    i = end + 1;
  }
  return out;
}

bool FilePath::IsParent(const FilePath& child) const {
  return AppendRelativePath(child, nullptr);
}

// The parent's components must be a strict prefix of the child's. With "/a" and "/a/b/c" the first
// two match, and "b" and "c" are appended to `path`. Since ".." isn't resolved, "/a" also counts
// as a parent of "/a/../b". On false, `path` is untouched.
bool FilePath::AppendRelativePath(const FilePath& child, FilePath* path) const {
  std::vector<StringType> parent_components = GetComponents();
  std::vector<StringType> child_components = child.GetComponents();
  if (parent_components.empty() ||
      parent_components.size() >= child_components.size()) {
    return false;
  }
  for (size_t i = 0; i < parent_components.size(); ++i) {
    if (parent_components[i] != child_components[i]) {
      return false;
    }
  }
  if (path) {
    for (size_t i = parent_components.size(); i < child_components.size();
         ++i) {
      *path = path->Append(child_components[i]);
    }
  }
  return true;
}

FilePath FilePath::DirName() const {
  FilePath new_path(*this);
  new_path.StripTrailingSeparatorsInternal();
  size_t last_sep = new_path.path_.find_last_of('/');
  if (last_sep == StringType::npos) {
    new_path.path_ = kCurrentDirectory;
  } else if (last_sep == 0) {
    // The only separator left is the root, which has to stay: "/a" becomes "/".
    new_path.path_.resize(1);
  } else {
    new_path.path_.resize(last_sep);
  }
  // Cutting at the last of several separators can leave others behind: "/a//b" is cut to "/a/" and
  // needs this second pass to become "/a".
  new_path.StripTrailingSeparatorsInternal();
  if (new_path.path_.empty()) {
    new_path.path_ = kCurrentDirectory;
  }
  return new_path;
}

FilePath FilePath::BaseName() const {
  FilePath new_path(*this);
  new_path.StripTrailingSeparatorsInternal();
  size_t last_sep = new_path.path_.find_last_of('/');
  // For "/" the separator is also the last character, so nothing is erased and the root is its own
  // base name.
  if (last_sep != StringType::npos && last_sep < new_path.path_.size() - 1) {
    new_path.path_.erase(0, last_sep + 1);
  }
  return new_path;
}

StringType FilePath::Extension() const {
  FilePath base(BaseName());
  size_t dot = ExtensionSeparatorPosition(base.path_);
  return dot == StringType::npos ? StringType() : base.path_.substr(dot);
}

StringType FilePath::FinalExtension() const {
  FilePath base(BaseName());
  size_t dot = FinalExtensionSeparatorPosition(base.path_);
  return dot == StringType::npos ? StringType() : base.path_.substr(dot);
}

FilePath FilePath::RemoveExtension() const {
  // Extension() looks at the base name alone, so this also keeps "a/.." whole, where a search of
  // the full path would find a dot.
  if (Extension().empty()) {
    return *this;
  }
  size_t dot = ExtensionSeparatorPosition(path_);
  return dot == StringType::npos ? *this : FilePath(path_.substr(0, dot));
}

FilePath FilePath::RemoveFinalExtension() const {
  if (FinalExtension().empty()) {
    return *this;
  }
  size_t dot = FinalExtensionSeparatorPosition(path_);
  return dot == StringType::npos ? *this : FilePath(path_.substr(0, dot));
}

FilePath FilePath::AddExtension(StringViewType extension) const {
  if (IsEmptyOrSpecialCase(BaseName().value())) {
    return FilePath();
  }
  if (extension.empty() ||
      (extension.size() == 1 && extension[0] == kExtensionSeparator)) {
    return *this;
  }
  StringType str = path_;
  // Adds a dot only if neither side has one, so "foo." with "jpg" gives "foo.jpg". The check on
  // the base name above ensures that str isn't empty here.
  if (extension[0] != kExtensionSeparator &&
      *(str.end() - 1) != kExtensionSeparator) {
    str.append(1, kExtensionSeparator);
  }
  str.append(extension);
  return FilePath(str);
}

FilePath FilePath::AddExtensionASCII(std::string_view extension) const {
  return AddExtension(extension);
}

FilePath FilePath::InsertBeforeExtensionASCII(std::string_view suffix) const {
  if (IsEmptyOrSpecialCase(BaseName().value())) {
    return FilePath();
  }
  // "d/photo.jpg" with "-1" is built from "d/photo", "-1" and ".jpg". A double extension stays
  // together, so "x.tar.gz" with "-2" gives "x-2.tar.gz".
  return FilePath(RemoveExtension().value() + std::string(suffix) +
                  Extension());
}

FilePath FilePath::ReplaceExtension(StringViewType extension) const {
  if (IsEmptyOrSpecialCase(BaseName().value())) {
    return FilePath();
  }
  // Removes a double extension as a whole: "x.tar.gz" with "zip" gives "x.zip".
  FilePath no_ext = RemoveExtension();
  if (extension.empty() ||
      (extension.size() == 1 && extension[0] == kExtensionSeparator)) {
    return no_ext;
  }
  StringType str = no_ext.value();
  if (extension[0] != kExtensionSeparator) {
    str.append(1, kExtensionSeparator);
  }
  str.append(extension);
  return FilePath(str);
}

// Compares the whole double extension, so "x.tar.gz" matches ".tar.gz" but not ".gz";
// MatchesFinalExtension() does the reverse.
bool FilePath::MatchesExtension(StringViewType extension) const {
  return EqualsCaseInsensitiveASCII(Extension(), extension);
}

bool FilePath::MatchesFinalExtension(StringViewType extension) const {
  return EqualsCaseInsensitiveASCII(FinalExtension(), extension);
}

// An absolute component doesn't replace the path: "/a" with "/b" gives "/a/b". Only an empty path
// or "." lets the component keep its leading separator.
FilePath FilePath::Append(StringViewType component) const {
  StringViewType appended = TruncateAtNul(component);
  if (appended.empty()) {
    return *this;
  }
  if (path_ == kCurrentDirectory) {
    return FilePath(appended);
  }
  FilePath new_path(*this);
  new_path.StripTrailingSeparatorsInternal();
  // A root still ends in its separator after stripping, so "/" with "b" gives "/b", not "//b".
  if (!new_path.path_.empty() && !IsSeparator(new_path.path_.back())) {
    new_path.path_.append(1, kSeparators[0]);
  }
  // A component's own leading separators would double the one just added.
  while (!new_path.path_.empty() && !appended.empty() &&
         IsSeparator(appended.front())) {
    appended.remove_prefix(1);
  }
  new_path.path_.append(appended);
  return new_path;
}

FilePath FilePath::Append(const FilePath& component) const {
  return Append(StringViewType(component.value()));
}

FilePath FilePath::AppendASCII(std::string_view component) const {
  return Append(component);
}

bool FilePath::IsAbsolute() const {
  return !path_.empty() && IsSeparator(path_[0]);
}

bool FilePath::ReferencesParent() const {
  for (const StringType& c : GetComponents()) {
    if (c == kParentDirectory) {
      return true;
    }
  }
  return false;
}

bool FilePath::EndsWithSeparator() const {
  return !path_.empty() && IsSeparator(path_.back());
}

FilePath FilePath::AsEndingWithSeparator() const {
  // An empty path stays empty, since adding a separator would turn it into the root.
  if (EndsWithSeparator() || path_.empty()) {
    return *this;
  }
  return FilePath(path_ + kSeparators[0]);
}

FilePath FilePath::StripTrailingSeparators() const {
  FilePath new_path(*this);
  new_path.StripTrailingSeparatorsInternal();
  return new_path;
}

void FilePath::StripTrailingSeparatorsInternal() {
  // Keeps a lone root "/" (and "//", which POSIX lets mean something else).
  size_t keep = path_.size() >= 2 && path_[0] == '/' && path_[1] == '/' &&
                        (path_.size() == 2 || path_[2] != '/')
                    ? 2
                    : 1;
  // "//" keeps both characters, but "///" has a third separator, so keep is 1 and it shrinks to
  // "/".
  while (path_.size() > keep && IsSeparator(path_.back())) {
    path_.pop_back();
  }
}

std::u16string FilePath::AsUTF16Unsafe() const {
  return UTF8ToUTF16(path_);
}

FilePath FilePath::FromUTF16Unsafe(std::u16string_view utf16) {
  return FilePath(UTF16ToUTF8(utf16));
}

std::string FilePath::MaybeAsASCII() const {
  return IsStringASCII(path_) ? path_ : std::string();
}

std::ostream& operator<<(std::ostream& out, const FilePath& path) {
  return out << path.value();
}

}  // namespace base
