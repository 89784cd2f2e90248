#include "platform/key_translation.h"

#include <cstdint>

#include "platform/keyboard.h"
#include "platform/latin_letters.h"

namespace treeloom {

namespace {

constexpr int kEscByte = 27;
constexpr std::size_t kLongestParameters = 16;
constexpr int kF11 = 133;
constexpr int kF12 = 134;

bool IsParameterByte(int byte) { return byte >= 0x30 && byte <= 0x3F; }
bool IsIntermediateByte(int byte) { return byte >= 0x20 && byte <= 0x2F; }
bool IsFinalByte(int byte) { return byte >= 0x40 && byte <= 0x7E; }

std::vector<int> Extended(int second) {
  if (second == 0) return {};
  return {key::kExtended, second};
}

// The first number of the parameters ("1;5" gives 1), 0 when there is none.
int FirstNumber(const std::string& parameters) {
  int number = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > 9999) return 0;
  }
  return number;
}

// "ESC [ n ~" keys (the modified forms end in ^, @ or $ instead on some terminals).
int NumberedKey(int number) {
  switch (number) {
    case 1: case 7: return key::kHome;
    case 2: return key::kInsert;
    case 3: return key::kDelete;
    case 4: case 8: return key::kEnd;
    case 5: return key::kPageUp;
    case 6: return key::kPageDown;
    case 11: case 12: case 13: case 14: case 15: return key::kF1 + (number - 11);
    case 17: case 18: case 19: case 20: case 21: return key::kF1 + 5 + (number - 17);
    case 23: return kF11;
    case 24: return kF12;
    default: return 0;
  }
}

// Keys named by the final byte alone, in CSI and SS3 alike (parameters only add modifiers).
int LetteredKey(char final) {
  switch (final) {
    case 'A': case 'a': return key::kUp;
    case 'B': case 'b': return key::kDown;
    case 'C': case 'c': return key::kRight;
    case 'D': case 'd': return key::kLeft;
    case 'H': return key::kHome;
    case 'F': return key::kEnd;
    case 'P': case 'Q': case 'R': case 'S': return key::kF1 + (final - 'P');
    default: return 0;
  }
}

// The numeric keypad in application mode: SS3 and a letter for each key's character.
int KeypadCharacter(char final) {
  if (final >= 'p' && final <= 'y') return '0' + (final - 'p');
  switch (final) {
    case 'M': return key::kEnter;
    case 'j': return '*';
    case 'k': return '+';
    case 'l': return ',';
    case 'm': return '-';
    case 'n': return '.';
    case 'o': return '/';
    case 'X': return '=';
    default: return 0;
  }
}

}  // namespace

std::vector<int> KeyTranslator::Translate(int byte) {
  if (byte < 0 || byte > 255) return {};
  switch (state_) {
    case State::kGround:
      return Ground(byte);
    case State::kEscape:
      if (byte == '[') {
        state_ = State::kCsi;
      } else if (byte == 'O') {
        state_ = State::kSs3;
      } else if (byte < 32) {
        // ESC then a control key (ESC again, Ctrl-C): the ESC key, then that key.
        state_ = State::kGround;
        std::vector<int> codes{key::kEsc};
        for (int code : Ground(byte)) codes.push_back(code);
        return codes;
      } else {
        // Alt with a character: no key of the program.
        state_ = State::kGround;
      }
      parameters_.clear();
      overlong_ = false;
      return {};
    case State::kCsi:
    case State::kSs3:
      if (state_ == State::kCsi && byte == '[' && parameters_.empty()) {
        state_ = State::kCsiConsole;  // the Linux console's F1..F5: ESC [ [ A..E
        return {};
      }
      if (IsParameterByte(byte) || IsIntermediateByte(byte)) {
        // "$" ends a modified key on some terminals (ESC [ 2 $); elsewhere it is an intermediate.
        if (byte == '$' && !parameters_.empty() && state_ == State::kCsi) return EndSequence('$');
        if (parameters_.size() < kLongestParameters) {
          parameters_.push_back(static_cast<char>(byte));
        } else {
          overlong_ = true;
        }
        return {};
      }
      if (IsFinalByte(byte)) return EndSequence(static_cast<char>(byte));
      // A byte that cannot be part of a sequence ends it unread and counts on its own.
      state_ = State::kGround;
      return Ground(byte);
    case State::kCsiConsole:
      state_ = State::kGround;
      if (byte >= 'A' && byte <= 'E') return Extended(key::kF1 + (byte - 'A'));
      if (IsFinalByte(byte)) return {};
      return Ground(byte);
  }
  return {};
}

std::vector<int> KeyTranslator::Pause() {
  const bool loneEscape = state_ == State::kEscape;
  state_ = State::kGround;
  if (loneEscape) return {key::kEsc};
  return {};
}

std::vector<int> KeyTranslator::Ground(int byte) {
  if (byte < 128) {
    utf8_.Reset();
    if (byte == kEscByte) {
      state_ = State::kEscape;
      return {};
    }
    if (byte == '\n' || byte == '\r') return {key::kEnter};
    if (byte == 127 || byte == 8) return {key::kBackspace};
    // The NUL of Ctrl-Space has no key; as code 0 it would make the next key an extended one.
    if (byte == 0) return {};
    return {byte};
  }
  std::optional<char32_t> codePoint = utf8_.Feed(static_cast<std::uint8_t>(byte));
  if (!codePoint) return {};
  // The letter as the converter writes it into the PAF files ("Á" gives "A"), so that a name
  // is found as it is typed. A typed arrow or note glyph gives nothing: it must not act as ESC
  // or Enter through the control byte that shares its glyph.
  std::vector<int> codes;
  for (char c : TransliterateToCp437(*codePoint)) codes.push_back(static_cast<unsigned char>(c));
  return codes;
}

std::vector<int> KeyTranslator::EndSequence(char final) {
  const bool ss3 = state_ == State::kSs3;
  state_ = State::kGround;
  // Private sequences (mouse reports, terminal answers) and overlong ones are no keys.
  if (overlong_) return {};
  if (!parameters_.empty() && parameters_[0] >= '<' && parameters_[0] <= '?') return {};
  if (!ss3 && (final == '~' || final == '^' || final == '@' || final == '$')) {
    return Extended(NumberedKey(FirstNumber(parameters_)));
  }
  if (ss3 && parameters_.empty()) {
    if (int character = KeypadCharacter(final); character != 0) return {character};
  }
  // A lettered key carries no number but a modifier's leading 1 ("ESC [ 1 ; 5 C"); after SS3 a
  // number is the modifier alone ("ESC O 2 P").
  if (!ss3 && FirstNumber(parameters_) > 1) return {};
  return Extended(LetteredKey(final));
}

}  // namespace treeloom
