/*
 * Turns codec strings into a VideoType. VP9 and AV1 strings are split at dots and their leading
 * fields checked for exact width and range, while an AVC string's tail is read as one hexadecimal
 * number. Each parser finishes its checks before it first writes to the type, so a refused string
 * leaves the caller's type as it was.
 */
#include "media/base/video_codecs.h"

#include <string>
#include <vector>

#include "base/strings/string_split.h"
#include "base/strings/string_util.h"

namespace media {
namespace {

// A field of exactly `digits` decimal digits.
bool ParseDecimalField(std::string_view field, size_t digits, int* out) {
  // The callers ask for one or two digits, so the fixed width also keeps the sum below from
  // overflowing.
  if (field.size() != digits) {
    return false;
  }
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  *out = value;
  return true;
}

bool IsValidBitDepth(int depth) {
  return depth == 8 || depth == 10 || depth == 12;
}

}  // namespace

bool ParseNewStyleVp9CodecID(std::string_view codec_id, VideoType* type) {
  std::vector<std::string_view> fields = base::SplitStringPiece(
      codec_id, ".", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  if (fields.size() < 4 || fields.size() > 9 || fields[0] != "vp09") {
    return false;
  }
  int profile, level, depth;
  if (!ParseDecimalField(fields[1], 2, &profile) || profile > 3 ||
      !ParseDecimalField(fields[2], 2, &level) ||
      !ParseDecimalField(fields[3], 2, &depth) || !IsValidBitDepth(depth)) {
    return false;
  }
  for (size_t i = 4; i < fields.size(); ++i) {
    int ignored;
    if (!ParseDecimalField(fields[i], 2, &ignored)) {
      return false;
    }
  }
  type->codec = VideoCodec::kVP9;
  // Relies on the four VP9 profiles being numbered in a row: profile 2 gives 12 + 2 = 14,
  // VP9PROFILE_PROFILE2.
  type->profile = static_cast<VideoCodecProfile>(VP9PROFILE_PROFILE0 + profile);
  type->level = level;
  type->color_space.bit_depth = static_cast<uint8_t>(depth);
  return true;
}

bool ParseAv1CodecId(std::string_view codec_id, VideoType* type) {
  std::vector<std::string_view> fields = base::SplitStringPiece(
      codec_id, ".", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  if (fields.size() < 4 || fields.size() > 10 || fields[0] != "av01") {
    return false;
  }
  int profile, level, depth;
  if (!ParseDecimalField(fields[1], 1, &profile) || profile > 2 ||
      fields[2].size() != 3 ||
      !ParseDecimalField(fields[2].substr(0, 2), 2, &level) ||
      (fields[2][2] != 'M' && fields[2][2] != 'H') ||
      !ParseDecimalField(fields[3], 2, &depth) || !IsValidBitDepth(depth)) {
    return false;
  }
  type->codec = VideoCodec::kAV1;
  type->profile =
      static_cast<VideoCodecProfile>(AV1PROFILE_PROFILE_MAIN + profile);
  // The tier letter is checked but not stored, so "04M" and "04H" both give level 4.
  type->level = level;
  type->color_space.bit_depth = static_cast<uint8_t>(depth);
  return true;
}

bool ParseAVCCodecId(std::string_view codec_id, VideoType* type) {
  if (codec_id.size() != 11 ||
      (!codec_id.starts_with("avc1.") && !codec_id.starts_with("avc3."))) {
    return false;
  }
  uint32_t value = 0;
  for (char c : codec_id.substr(5)) {
    if (!base::IsHexDigit(c)) {
      return false;
    }
    value = value << 4 | base::HexDigitToInt(c);
  }
  // For "avc1.42E01E" the value is 0x42E01E: the top byte 0x42 is 66, baseline, and the low byte
  // 0x1E is level 30. The middle byte is not used.
  uint8_t profile_idc = value >> 16;
  VideoCodecProfile profile;
  switch (profile_idc) {
    case 66:
      profile = H264PROFILE_BASELINE;
      break;
    case 77:
      profile = H264PROFILE_MAIN;
      break;
    case 100:
      profile = H264PROFILE_HIGH;
      break;
    default:
      return false;
  }
  type->codec = VideoCodec::kH264;
  type->profile = profile;
  type->level = value & 0xff;
  // An AVC string carries no bit depth, so a reused type is put back to the default of 8.
  type->color_space = {};
  return true;
}

}  // namespace media
