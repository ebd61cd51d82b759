// Reads a city object straight from the JSON text, no document tree built,
// which keeps the batch calculator fast: plain lines with a reader of its
// own, any other through nlohmann's SAX interface.  Both drive the same
// handler.  Unknown keys are skipped, whatever they hold.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "batch/city_json.h"
#include "core/float_text.h"
#include "core/number_text.h"
#include "core/utf8_text.h"

namespace ledgerwick {
namespace {

using nlohmann::json;

enum class Target { Skip, Field, Terrain, Advances, Improvements, Civ };

struct KeyTarget {
  std::string_view key;
  Target target;
  NumericField field;  // for Target::Field
};

constexpr KeyTarget kKeys[] = {
    {"W", Target::Field, NumericField::MapWidth},
    {"H", Target::Field, NumericField::MapHeight},
    {"X", Target::Field, NumericField::CityX},
    {"Y", Target::Field, NumericField::CityY},
    {"CitySize", Target::Field, NumericField::CitySize},
    {"CityNumber", Target::Field, NumericField::CityNumber},
    {"Continent", Target::Field, NumericField::Continent},
    {"ContinentSize", Target::Field, NumericField::ContinentSize},
    {"Techs", Target::Field, NumericField::Techs},
    {"River", Target::Field, NumericField::River},
    {"Roads", Target::Field, NumericField::Roads},
    {"Terrain", Target::Terrain, {}},
    {"Advances", Target::Advances, {}},
    {"Improvements", Target::Improvements, {}},
    {"Civ", Target::Civ, {}},
};

// One JSON scalar as the handler received it.
struct Scalar {
  enum class Kind { Null, Boolean, Number, String } kind;
  std::string_view text;  // numbers as their decimal digits, strings as they are
  bool truth = false;     // booleans, and whether a number is non-zero
};

class CityHandler : public nlohmann::json_sax<json> {
 public:
  CityInputs inputs;
  std::string error;

  bool null() override { return scalar({Scalar::Kind::Null, {}, false}); }
  bool boolean(bool value) override { return scalar({Scalar::Kind::Boolean, {}, value}); }
  bool number_integer(number_integer_t value) override { return wholeNumber(value); }
  bool number_unsigned(number_unsigned_t value) override { return wholeNumber(value); }
  bool number_float(number_float_t value, const string_t&) override {
    return scalar({Scalar::Kind::Number, fixedText(value), value != 0});
  }
  bool string(string_t& value) override { return scalar({Scalar::Kind::String, value, false}); }
  bool binary(binary_t&) override { return fail("holds binary data"); }

  bool start_object(std::size_t) override { return open(false); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(true); }
  bool end_array() override { return close(); }
  bool key(string_t& name) override { return key(std::string_view(name)); }

  // The same calls for the plain reader.
  bool open(bool isArray) {
    ++depth_;
    if (depth_ == 1) {
      if (isArray) {
        error = "a city must be a JSON object";
        return false;
      }
      return true;
    }
    if (depth_ == 2 && current_.target != Target::Skip) {
      if (!isArray || !inListTarget()) {
        return inListTarget() ? listProblem() : fail("must be a number or a string");
      }
      listIndex_ = 0;
      return true;
    }
    if (depth_ == 3 && current_.target != Target::Skip) return listProblem();
    return true;
  }

  bool close() {
    if (depth_ == 2 && inListTarget() && listIndex_ != listLength()) return listProblem();
    --depth_;
    return true;
  }

  bool key(std::string_view name) {
    if (depth_ > 1) return true;  // a key inside a skipped value
    const auto known =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyTarget& target) { return target.key == name; });
    current_ = known == std::end(kKeys) ? KeyTarget{{}, Target::Skip, {}} : *known;
    return true;
  }

  // A whole number as its decimal digits, the way nlohmann hands them over.
  template <typename Whole>
  bool wholeNumber(Whole value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return scalar({Scalar::Kind::Number, std::string_view(digits, static_cast<std::size_t>(end - digits)), value != 0});
  }

  bool scalar(const Scalar& value) {
    if (depth_ == 0) {
      error = "a city must be a JSON object";
      return false;
    }
    if (current_.target == Target::Skip || depth_ > 2) return true;
    if (depth_ == 1) {
      if (inListTarget()) return value.kind == Scalar::Kind::Null || listProblem();
      return current_.target == Target::Civ ? setCiv(value) : setField(current_.field, value);
    }
    // An entry of one of the lists.
    if (listIndex_ >= listLength()) return listProblem();
    const std::size_t i = listIndex_++;
    if (current_.target == Target::Terrain) {
      return setField(tileField(static_cast<TerrainType>(i)), value);
    }
    if (value.kind == Scalar::Kind::String) return fail("must hold flags 0 or 1");
    const int checked = value.truth ? 1 : 0;
    (current_.target == Target::Advances ? inputs.techs[i] : inputs.improvements[i]) = checked;
    return true;
  }

  bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& e) override {
    std::string message = e.what();
    // nlohmann starts its messages with a tag like "[json.exception.parse_error.101] ".
    if (const auto tagEnd = message.find("] ");
        !message.empty() && message.front() == '[' && tagEnd != std::string::npos) {
      message.erase(0, tagEnd + 2);
    }
    // It also quotes the token it stopped at whole and raw, which may be
    // megabytes long or not UTF-8: the message shows only its start.
    const std::string rawToken = "last read: '" + lastToken + "'";
    if (const auto at = message.find(rawToken); at != std::string::npos) {
      message.replace(at, rawToken.size(), "last read: " + quotedForMessage(lastToken));
    }
    error = "not valid JSON: " + message;
    return false;
  }

 private:
  bool fail(std::string_view problem) {
    error = "\"" + std::string(current_.key) + "\" " + std::string(problem);
    return false;
  }

  bool inListTarget() const {
    return current_.target == Target::Terrain || current_.target == Target::Advances ||
           current_.target == Target::Improvements;
  }

  std::size_t listLength() const {
    switch (current_.target) {
      case Target::Terrain:
        return kTerrainCount;
      case Target::Advances:
        return kTechFlagCount;
      case Target::Improvements:
        return kImprovementFlagCount;
      default:
        return 0;
    }
  }

  bool listProblem() { return fail("must be an array of " + std::to_string(listLength()) + " entries"); }

  bool setField(NumericField field, const Scalar& value) {
    if (value.kind == Scalar::Kind::Boolean) return fail("must be a number or a string");
    inputs[field] = value.text;
    return true;
  }

  bool setCiv(const Scalar& value) {
    if (value.kind == Scalar::Kind::Null) {
      inputs.civ = kNoCiv;
      return true;
    }
    const auto position = value.kind == Scalar::Kind::Boolean ? std::nullopt : textToWhole(value.text);
    if (!position || *position < kNoCiv || *position >= kCivCount) {
      return fail("must be a civilization position from -1 to 21");
    }
    inputs.civ = *position;
    return true;
  }

  int depth_ = 0;
  KeyTarget current_{{}, Target::Skip, {}};
  std::size_t listIndex_ = 0;
};

// Nearly every line is plain JSON: strings of printable ASCII without
// escapes, whole numbers of at most 18 digits, little nesting.  This reads
// such a line and makes the same handler calls nlohmann would, much faster.
// It gives up on anything else (an escape, a byte beyond ASCII, a fraction,
// an exponent, a longer number, any mistake, a value the handler refuses),
// and nlohmann reads the line again from the start: it alone words errors.
class PlainJsonReader {
 public:
  PlainJsonReader(std::string_view text, CityHandler& handler)
      : next_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

  bool readCity() {
    skipSpace();
    if (!readValue(0)) return false;
    skipSpace();
    return next_ == end_;
  }

 private:
  // Deeper values are left to nlohmann, which reads them without recursion.
  static constexpr int kMaxDepth = 32;
  // More digits may not fit 64 bits, where nlohmann reads a double.
  static constexpr int kMaxDigits = 18;

  static bool isDigit(char c) { return c >= '0' && c <= '9'; }

  bool at(char c) const { return next_ != end_ && *next_ == c; }

  bool take(char c) {
    if (!at(c)) return false;
    ++next_;
    return true;
  }

  void skipSpace() {
    while (next_ != end_ && (*next_ == ' ' || *next_ == '\t' || *next_ == '\n' || *next_ == '\r')) ++next_;
  }

  bool readValue(int depth) {
    if (next_ == end_) return false;
    switch (*next_) {
      case '{':
        return depth < kMaxDepth && readObject(depth + 1);
      case '[':
        return depth < kMaxDepth && readArray(depth + 1);
      case '"': {
        std::string_view text;
        return readString(text) && handler_.scalar({Scalar::Kind::String, text, false});
      }
      case 't':
        return readWord("true") && handler_.scalar({Scalar::Kind::Boolean, {}, true});
      case 'f':
        return readWord("false") && handler_.scalar({Scalar::Kind::Boolean, {}, false});
      case 'n':
        return readWord("null") && handler_.scalar({Scalar::Kind::Null, {}, false});
      default:
        return readNumber();
    }
  }

  bool readObject(int depth) {
    ++next_;
    if (!handler_.open(false)) return false;
    skipSpace();
    if (take('}')) return handler_.close();
    for (;;) {
      std::string_view name;
      if (!readString(name) || !handler_.key(name)) return false;
      skipSpace();
      if (!take(':')) return false;
      skipSpace();
      if (!readValue(depth)) return false;
      skipSpace();
      if (take('}')) return handler_.close();
      if (!take(',')) return false;
      skipSpace();
    }
  }

  bool readArray(int depth) {
    ++next_;
    if (!handler_.open(true)) return false;
    skipSpace();
    if (take(']')) return handler_.close();
    for (;;) {
      if (!readValue(depth)) return false;
      skipSpace();
      if (take(']')) return handler_.close();
      if (!take(',')) return false;
      skipSpace();
    }
  }

  bool readString(std::string_view& text) {
    if (!take('"')) return false;
    const char* const start = next_;
    while (next_ != end_ && *next_ != '"' && *next_ != '\\' && static_cast<unsigned char>(*next_) >= 0x20 &&
           static_cast<unsigned char>(*next_) < 0x80) {
      ++next_;
    }
    text = std::string_view(start, static_cast<std::size_t>(next_ - start));
    return take('"');
  }

  bool readWord(std::string_view word) {
    if (static_cast<std::size_t>(end_ - next_) < word.size() || std::string_view(next_, word.size()) != word) {
      return false;
    }
    next_ += word.size();
    return true;
  }

  // A whole number's digits, as nlohmann would hand them over: it writes
  // "-0" as "0", which is left to it.
  bool readNumber() {
    const char* const start = next_;
    const bool negative = take('-');
    const char* const digits = next_;
    while (next_ != end_ && isDigit(*next_) && next_ - digits < kMaxDigits) ++next_;
    const auto count = next_ - digits;
    if (count == 0 || (*digits == '0' && (count > 1 || negative))) return false;
    if (next_ != end_ && (isDigit(*next_) || *next_ == '.' || *next_ == 'e' || *next_ == 'E')) return false;
    const std::string_view text(start, static_cast<std::size_t>(next_ - start));
    return handler_.scalar({Scalar::Kind::Number, text, *digits != '0'});
  }

  const char* next_;
  const char* const end_;
  CityHandler& handler_;
};

}  // namespace

CityInputs parseCityJson(std::string_view text) {
  if (CityHandler handler; PlainJsonReader(text, handler).readCity()) return std::move(handler.inputs);
  CityHandler handler;
  if (!json::sax_parse(text, &handler)) throw LedgerwickError(handler.error);
  return std::move(handler.inputs);
}

}  // namespace ledgerwick
