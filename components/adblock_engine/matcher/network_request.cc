/*
 * Turns the texts of one request into the stored values that rule tests and list lookups read. The
 * constructor does the work in one pass: it classifies the scheme, picks the type, hashes the
 * source host with its parent domains, then lower-cases the URL and derives trigram bits, tokens
 * and unique keys from the lowered copy. Short inputs stay in arrays inside the object, and longer
 * ones spill to the heap. The two word parsers map method and type texts to enum values and have
 * no state.
 */
#include "components/adblock_engine/matcher/network_request.h"

#include <algorithm>
#include <cstring>

#include "components/adblock_engine/internal/byte_search.h"
#include "components/adblock_engine/internal/unicode.h"

namespace adblock {

namespace {

// Reads just the first `count` entries: the arrays passed in are not initialised beyond them.
bool ContainsKey(const uint32_t* keys, uint32_t count, uint32_t key) {
  return std::find(keys, keys + count, key) != keys + count;
}

// Keeps the first occurrence of each token key. For the usual few dozen
// tokens a bit per hashed key answers most of them and a scan of the kept
// keys the rest; long token runs go through a small table.
uint32_t UniqueKeys(const TokenBuffer& tokens, uint32_t* out) {
  uint32_t count = 0;
  if (tokens.size() <= 32) {
    uint64_t seen = 0;
    for (uint64_t token : tokens) {
      // Tokens that share their low 32 bits count as one key, even if their high halves differ.
      const uint32_t key = static_cast<uint32_t>(token);
      // The top 6 bits of the product choose one of 64 bits. A clear bit proves the key is new,
      // because equal keys choose the same bit; a set bit may come from another key, so the kept
      // keys must be scanned.
      const uint64_t bit = uint64_t{1} << ((key * 0x9E3779B1u) >> 26);
      if (!(seen & bit) || !ContainsKey(out, count, key))
        out[count++] = key;
      seen |= bit;
    }
    return count;
  }
  // With twice as many slots as tokens, at least half stay free, so the probe loop always ends at
  // the key or at a free slot.
  constexpr uint32_t kSlots = 2 * TokenBuffer::kCapacity;
  uint32_t slots[kSlots];
  // A separate flag marks a taken slot, because 0 is a valid key and cannot stand for "free".
  bool used[kSlots] = {};
  for (uint64_t token : tokens) {
    const uint32_t key = static_cast<uint32_t>(token);
    uint32_t i = (key * 0x9E3779B1u) >> 23;  // 9 bits: kSlots == 512
    while (used[i] && slots[i] != key)
      i = (i + 1) & (kSlots - 1);
    if (used[i])
      continue;
    used[i] = true;
    slots[i] = key;
    out[count++] = key;
  }
  return count;
}

}  // namespace

std::optional<RequestMethod> ParseRequestMethod(std::string_view text) {
  if (text.empty())
    return std::nullopt;
  struct Word {
    std::string_view text;
    RequestMethod method;
  };
  // The words must be lower case, since only the caller's text is lowered before the comparison.
  static constexpr Word kWords[] = {
      {"connect", RequestMethod::kConnect}, {"delete", RequestMethod::kDelete},
      {"get", RequestMethod::kGet},         {"head", RequestMethod::kHead},
      {"options", RequestMethod::kOptions}, {"patch", RequestMethod::kPatch},
      {"post", RequestMethod::kPost},       {"put", RequestMethod::kPut},
  };
  for (const Word& word : kWords) {
    if (word.text.size() != text.size())
      continue;
    bool equal = true;
    for (size_t i = 0; i < text.size() && equal; ++i)
      equal = internal::AsciiToLower(text[i]) == word.text[i];
    if (equal)
      return word.method;
  }
  // A text that is present but unknown gives kOther, while the empty text gives nothing; callers
  // can tell the two apart.
  return RequestMethod::kOther;
}

RequestType RequestTypeFromWord(std::string_view word) {
  struct Entry {
    std::string_view word;
    RequestType type;
  };
  // The words browsers send most come first.
  static constexpr Entry kWords[] = {
      {"script", RequestType::kScript},
      {"image", RequestType::kImage},
      {"xhr", RequestType::kXmlHttpRequest},
      {"stylesheet", RequestType::kStylesheet},
      {"sub_frame", RequestType::kSubdocument},
      {"main_frame", RequestType::kDocument},
      {"font", RequestType::kFont},
      {"media", RequestType::kMedia},
      {"ping", RequestType::kPing},
      {"xmlhttprequest", RequestType::kXmlHttpRequest},
      {"subdocument", RequestType::kSubdocument},
      {"document", RequestType::kDocument},
      {"imageset", RequestType::kImage},
      {"object", RequestType::kObject},
      {"object_subrequest", RequestType::kObject},
      {"beacon", RequestType::kPing},
      {"websocket", RequestType::kWebsocket},
      {"csp_report", RequestType::kCspReport},
  };
  if (word.empty())
    return RequestType::kOther;
  for (const Entry& entry : kWords) {
    // Length and first letter tell most words apart before a comparison.
    if (entry.word.size() == word.size() && entry.word[0] == word[0] &&
        entry.word == word) {
      return entry.type;
    }
  }
  return RequestType::kOther;
}

NetworkRequest NetworkRequest::New(std::string_view url,
                                   std::string_view hostname,
                                   std::string_view source_hostname,
                                   std::string_view request_type,
                                   bool third_party,
                                   std::string_view method) {
  // Without a ":" the scheme is empty, which the constructor treats as https: "a.example/x" is a
  // supported https request.
  const size_t colon = url.find(':');
  const std::string_view scheme = colon == std::string_view::npos
                                      ? std::string_view()
                                      : url.substr(0, colon);
  return FromParts(request_type, url, scheme, hostname, source_hostname,
                   third_party, ParseRequestMethod(method));
}

NetworkRequest NetworkRequest::FromParts(std::string_view request_type,
                                         std::string_view url,
                                         std::string_view scheme,
                                         std::string_view hostname,
                                         std::string_view source_hostname,
                                         bool third_party,
                                         std::optional<RequestMethod> method) {
  // The object must be built in its final place, because url_lower_ may view the object's own
  // inline buffer; a copy would still point into the old one.
  return NetworkRequest(request_type, url, scheme, hostname, source_hostname,
                        third_party, method);
}

NetworkRequest::NetworkRequest(std::string_view request_type,
                               std::string_view url,
                               std::string_view scheme,
                               std::string_view hostname,
                               std::string_view source_hostname,
                               bool third_party,
                               std::optional<RequestMethod> method) {
  NetworkRequest& request = *this;
  request.url_ = url;
  request.hostname_ = hostname;
  request.third_party_ = third_party;
  request.method_ = method;

  bool websocket = false;
  // The scheme is compared as written, so "HTTPS" is not supported. For ws and wss both is_http_
  // and is_https_ stay false, though the request is supported.
  if (scheme == "http") {
    request.is_http_ = true;
    request.is_supported_ = true;
  } else if (scheme == "https" || scheme.empty()) {
    request.is_https_ = true;
    request.is_supported_ = true;
  } else if (scheme == "ws" || scheme == "wss") {
    request.is_supported_ = true;
    websocket = true;
  }
  // A websocket scheme overrides the request-type word: "wss" with "script" gives kWebsocket.
  request.request_type_ =
      websocket ? RequestType::kWebsocket : RequestTypeFromWord(request_type);

  if (!source_hostname.empty()) {
    request.has_source_hashes_ = true;
    // Stores one hash and its key. The hash list keeps duplicates, the key list does not, so the
    // two counts can differ.
    auto add = [&request](uint64_t hash) {
      const uint32_t key = static_cast<uint32_t>(hash);
      if (request.source_hash_count_ < kInlineHashes) {
        request.source_hashes_[request.source_hash_count_] = hash;
        if (!ContainsKey(request.domain_keys_, request.domain_key_count_, key))
          request.domain_keys_[request.domain_key_count_++] = key;
      } else {
        // The 129th hash moves both lists to the heap. The key count is then set to 129 whatever
        // the number of unique keys, because domain_keys() chooses the overflow vector by that
        // count alone.
        if (request.source_hash_count_ == kInlineHashes) {
          request.source_hashes_overflow_.assign(
              request.source_hashes_, request.source_hashes_ + kInlineHashes);
          request.domain_keys_overflow_.assign(
              request.domain_keys_,
              request.domain_keys_ + request.domain_key_count_);
          // From here on the overflow vector holds the keys.
          request.domain_key_count_ = kInlineHashes + 1;
        }
        request.source_hashes_overflow_.push_back(hash);
        auto& keys = request.domain_keys_overflow_;
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
          keys.push_back(key);
      }
      ++request.source_hash_count_;
    };
    // The full host comes first, then each parent from longest to shortest: "a.b.c" gives "a.b.c",
    // "b.c", "c". A final dot adds no empty parent, so "c.d." gives "c.d." and "d.".
    add(TokenHash(source_hostname));
    for (size_t i = 0; i < source_hostname.size(); ++i) {
      if (source_hostname[i] == '.' && i + 1 < source_hostname.size())
        add(TokenHash(source_hostname.substr(i + 1)));
    }
  }

  char* lower = request.url_lower_inline_;
  if (url.size() > kInlineUrl) {
    // The buffer must have its full size before data() is taken, and must not change afterwards,
    // since url_lower_ views it.
    request.url_lower_heap_.resize(url.size());
    lower = request.url_lower_heap_.data();
  }
  internal::AsciiLowerCopy(url, lower);
  request.url_lower_ = std::string_view(lower, url.size());
  request.url_trigram_bits_ = internal::ByteTrigramBits(request.url_lower_);

  Tokenize(request.url_lower_, false, false, &request.tokens_);
  // The 0 goes in before the keys are made unique, so token_keys() is never empty, even for a URL
  // without tokens.
  request.tokens_.push_back(0);
  request.token_key_count_ = UniqueKeys(request.tokens_, request.token_keys_);
}

}  // namespace adblock
