#pragma once
// The sound effects SoundManager plays, by their stored numbers.

#include <string_view>

namespace game {

enum class FxTypes { BUTTONPRESS = 0, COINFX = 1, GAMEWIN = 2 };

inline std::string_view EnumName(FxTypes type) {
  switch (type) {
    case FxTypes::BUTTONPRESS:
      return "BUTTONPRESS";
    case FxTypes::COINFX:
      return "COINFX";
    case FxTypes::GAMEWIN:
      return "GAMEWIN";
  }
  return "";
}

}  // namespace game
