#pragma once
// One key at a time, without echo, in PC key codes: an ordinary key is its code page 437 byte;
// an extended key is the code 0 followed, on the next read, by its second code.

namespace treeloom {

namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEsc = 27;
inline constexpr int kExtended = 0;
// Second codes of extended keys.
inline constexpr int kF1 = 59;  // F2..F10 are 60..68
inline constexpr int kHome = 71;
inline constexpr int kUp = 72;
inline constexpr int kPageUp = 73;
inline constexpr int kLeft = 75;
inline constexpr int kRight = 77;
inline constexpr int kEnd = 79;
inline constexpr int kDown = 80;
inline constexpr int kPageDown = 81;
inline constexpr int kInsert = 82;
inline constexpr int kDelete = 83;
}  // namespace key

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for the next key code (0..255). The terminal backend shows the screen first, with the
  // cursor where the screen placed it.
  virtual int ReadKey() = 0;
};

}  // namespace treeloom
