// The CSS tokenizer (CSS Syntax Level 3) and the component-value view over its
// output. `TokenList::Tokenize` turns a text into tokens and matches every
// block opener ("(", "[", "{", a function) with its closer; a `TokenCursor`
// then walks one nesting level, stepping over whole blocks, which is how rule
// preludes, selector arguments and blocks are read.
//
//   std::optional<TokenList> tokens = TokenList::Tokenize("div > p");
//   for (TokenCursor c = tokens->All(); !c.AtEnd();) { const Token& t =
//   c.Next(); }
//
// A TokenList is immutable after Tokenize and may be read from any thread;
// cursors are cheap values that borrow it.

#ifndef COMPONENTS_ADBLOCK_ENGINE_CSS_TOKENIZER_H_
#define COMPONENTS_ADBLOCK_ENGINE_CSS_TOKENIZER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "components/adblock_engine/css/token.h"

namespace adblock::css {

// Blocks may nest this deep; a text nesting deeper is refused as a whole. It
// bounds every recursion of the facility (argument collection, nested
// selector lists, serialization), so hostile input cannot exhaust the stack.
// Real selectors nest a handful of levels.
inline constexpr size_t kMaxBlockDepth = 32;

class TokenCursor;

class TokenList {
 public:
  // Tokenizes `text`. Bytes that are not UTF-8 decode to U+FFFD, as a style
  // sheet decoder does; comments are dropped. Returns nullopt only when blocks
  // nest deeper than kMaxBlockDepth. O(n) time and memory.
  static std::optional<TokenList> Tokenize(std::string_view text);

  TokenList(TokenList&&) = default;
  TokenList& operator=(TokenList&&) = default;

  // All tokens at the top level.
  TokenCursor All() const;
  size_t size() const { return tokens_.size(); }
  const Token& at(size_t i) const { return tokens_[i]; }
  // For a block opener at `i`: the index of its closer, or size() when the
  // text ended inside the block (CSS closes such blocks implicitly).
  uint32_t block_end(size_t i) const { return block_end_[i]; }

 private:
  TokenList() = default;

  std::vector<Token> tokens_;
  std::vector<uint32_t> block_end_;
};

// A position inside one nesting level of a TokenList. Next() returns the
// next token of the level; when that token opens a block, the whole block is
// consumed with it and BlockContents() gives a cursor over its inside.
// REQUIRES: the TokenList outlives the cursor.
class TokenCursor {
 public:
  TokenCursor(const TokenList* list, uint32_t begin, uint32_t end)
      : list_(list), pos_(begin), end_(end) {}

  bool AtEnd() const { return pos_ >= end_; }
  // REQUIRES: !AtEnd().
  const Token& Peek() const { return list_->at(pos_); }
  // The token after the next one at this level, or null.
  const Token* PeekSecond() const;
  // REQUIRES: !AtEnd().
  const Token& Next();
  // REQUIRES: the last Next() returned a block opener.
  TokenCursor BlockContents() const;
  void SkipWhitespace();
  // True when nothing but whitespace is left.
  bool OnlyWhitespaceLeft() const;

  // Positions for sub-ranges: Slice(a, b) covers the tokens between two
  // positions of this cursor.
  uint32_t position() const { return pos_; }
  TokenCursor Slice(uint32_t begin, uint32_t end) const {
    return TokenCursor(list_, begin, end);
  }

 private:
  uint32_t After(uint32_t index) const;

  const TokenList* list_;
  uint32_t pos_;
  uint32_t end_;
  uint32_t last_ = 0;  // Index of the token the last Next() returned.
};

}  // namespace adblock::css

#endif  // COMPONENTS_ADBLOCK_ENGINE_CSS_TOKENIZER_H_
