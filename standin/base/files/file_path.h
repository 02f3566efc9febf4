// A path on the file system, as text in the platform's native form (bytes,
// '/' separated, on this platform). Operations are purely textual: nothing
// here touches the disk (see file_util.h for that).
//
//   base::FilePath prefs = profile_dir.Append(FILE_PATH_LITERAL("Preferences"));
//   if (downloads.IsParent(prefs)) ...
//
// A NUL byte ends a path: text after one is dropped on construction and on
// Append, so a path can never name something other than what open() sees.
// Threading: a plain value; safe to copy across threads.

#ifndef BASE_FILES_FILE_PATH_H_
#define BASE_FILES_FILE_PATH_H_

#include <stddef.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#define FILE_PATH_LITERAL(x) x

namespace base {

class FilePath {
 public:
  using StringType = std::string;
  using CharType = StringType::value_type;
  using StringViewType = std::string_view;

  static constexpr CharType kSeparators[] = "/";
  static constexpr size_t kSeparatorsLength = 2;
  static constexpr CharType kCurrentDirectory[] = ".";
  static constexpr CharType kParentDirectory[] = "..";
  static constexpr CharType kExtensionSeparator = '.';

  FilePath() = default;
  explicit FilePath(StringViewType path);
  FilePath(const FilePath&) = default;
  FilePath& operator=(const FilePath&) = default;
  FilePath(FilePath&&) noexcept = default;
  FilePath& operator=(FilePath&&) noexcept = default;
  ~FilePath() = default;

  static bool IsSeparator(CharType c) { return c == '/'; }

  const StringType& value() const { return path_; }
  bool empty() const { return path_.empty(); }
  void clear() { path_.clear(); }

  bool operator==(const FilePath& that) const { return path_ == that.path_; }
  bool operator!=(const FilePath& that) const { return path_ != that.path_; }
  bool operator<(const FilePath& that) const { return path_ < that.path_; }

  // The components, root first: "/a/b" gives {"/", "a", "b"}.
  std::vector<StringType> GetComponents() const;

  // True when this is a proper ancestor of `child` by components:
  // "/a" is a parent of "/a/b", not of "/a" nor of "/ab".
  bool IsParent(const FilePath& child) const;

  // When this is a parent of `child`, appends the part of `child` below it to
  // `path` and returns true.
  bool AppendRelativePath(const FilePath& child, FilePath* path) const;

  // "/a/b" -> "/a"; "/a" -> "/"; "a" -> "."; "/" -> "/". Trailing
  // separators are ignored.
  [[nodiscard]] FilePath DirName() const;
  // "/a/b" -> "b"; "/a/b/" -> "b"; "/" -> "/".
  [[nodiscard]] FilePath BaseName() const;

  // The extension with its dot: ".txt" for "a/b.txt", ".tar.gz" for
  // "x.tar.gz" (the common double extensions count as one), "" when there is
  // none. A leading dot of a base name (".bashrc") is no extension.
  [[nodiscard]] StringType Extension() const;
  // Only the last extension: ".gz" for "x.tar.gz".
  [[nodiscard]] StringType FinalExtension() const;
  [[nodiscard]] FilePath RemoveExtension() const;
  [[nodiscard]] FilePath RemoveFinalExtension() const;
  // "foo.txt" with "jpg" or ".jpg" -> "foo.txt.jpg".
  [[nodiscard]] FilePath AddExtension(StringViewType extension) const;
  [[nodiscard]] FilePath AddExtensionASCII(std::string_view extension) const;
  // "foo.txt" with "jpg" or ".jpg" -> "foo.jpg"; an empty extension removes.
  [[nodiscard]] FilePath ReplaceExtension(StringViewType extension) const;
  // "foo.jpg" with "-1" -> "foo-1.jpg"; empty for an empty path, "." or "..".
  [[nodiscard]] FilePath InsertBeforeExtensionASCII(
      std::string_view suffix) const;
  // ASCII case-insensitive; `extension` includes the dot.
  bool MatchesExtension(StringViewType extension) const;
  bool MatchesFinalExtension(StringViewType extension) const;

  // Joins with one separator. An empty component leaves the path as it is;
  // appending to "." gives the component alone.
  [[nodiscard]] FilePath Append(StringViewType component) const;
  [[nodiscard]] FilePath Append(const FilePath& component) const;
  [[nodiscard]] FilePath AppendASCII(std::string_view component) const;
  [[nodiscard]] FilePath AppendUTF8(std::string_view component) const {
    return Append(component);
  }

  bool IsAbsolute() const;
  // True when any component is "..".
  bool ReferencesParent() const;
  bool EndsWithSeparator() const;
  [[nodiscard]] FilePath AsEndingWithSeparator() const;
  [[nodiscard]] FilePath StripTrailingSeparators() const;

  // This platform's paths are UTF-8 by convention.
  std::string AsUTF8Unsafe() const { return path_; }
  std::u16string AsUTF16Unsafe() const;
  static FilePath FromUTF8Unsafe(std::string_view utf8) {
    return FilePath(utf8);
  }
  static FilePath FromUTF16Unsafe(std::u16string_view utf16);
  // The path when it is ASCII, else "".
  std::string MaybeAsASCII() const;

 private:
  void StripTrailingSeparatorsInternal();

  StringType path_;
};

std::ostream& operator<<(std::ostream& out, const FilePath& path);

}  // namespace base

template <>
struct std::hash<base::FilePath> {
  size_t operator()(const base::FilePath& f) const {
    return std::hash<base::FilePath::StringType>()(f.value());
  }
};

#endif  // BASE_FILES_FILE_PATH_H_
