#include "utf8_text.h"

#include <array>

namespace ledgerwick {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Step {
  char32_t character;
  std::size_t length;  // bytes taken from the text
};

// The lead bytes of the multi-byte forms: the bits that mark them, how many
// bytes the form takes and the smallest character it may hold (anything
// less is an overlong form).
struct LeadForm {
  unsigned char mask;
  unsigned char marker;
  std::size_t length;
  char32_t smallest;
};

constexpr std::array<LeadForm, 3> kLeadForms = {{
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
}};

// The character at i; a byte that does not start a valid character is a
// step of one byte giving U+FFFD.
Step stepAt(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) return {lead, 1};
  for (const LeadForm& form : kLeadForms) {
    if ((lead & form.mask) != form.marker) continue;
    if (text.size() - i < form.length) break;
    char32_t c = lead & static_cast<unsigned char>(~form.mask);
    for (std::size_t k = 1; k < form.length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return {kReplacement, 1};
      c = (c << 6) | (next & 0x3F);
    }
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (c < form.smallest || c > 0x10FFFF || surrogate) break;
    return {c, form.length};
  }
  return {kReplacement, 1};
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void appendCodePoint(std::string& out, char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "<U+";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  out += '>';
}

// Appends at most `characters` characters of the text as they are shown;
// gives the number of bytes taken.
std::size_t appendShown(std::string& out, std::string_view text, std::size_t characters) {
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < characters; ++shown) {
    const Step step = stepAt(text, i);
    if (isControl(step.character)) {
      appendCodePoint(out, step.character);
    } else {
      appendUtf8(out, step.character);
    }
    i += step.length;
  }
  return i;
}

}  // namespace

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string quotedForMessage(std::string_view text) {
  std::string quoted = "\"";
  const std::size_t taken = appendShown(quoted, text, kQuotedCharacters);
  quoted += taken < text.size() ? "...\"" : "\"";
  return quoted;
}

std::string withControlCharactersShown(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  appendShown(shown, text, text.size());
  return shown;
}

std::string withoutControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Step step = stepAt(text, i);
    if (!isControl(step.character)) appendUtf8(kept, step.character);
    i += step.length;
  }
  return kept;
}

}  // namespace ledgerwick
