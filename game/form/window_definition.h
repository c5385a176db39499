#pragma once
// The window's definition as a table: every control with its kind, parent,
// place, size, fixed caption, look and the handler its event calls. TForm1's
// constructor walks it to create the controls; each front end walks it to
// create its widgets or elements, in the same order (bottom to top within
// each parent).
#include <optional>
#include <string_view>
#include <vector>

#include "game/form/controls.h"

namespace magicshop {

class TForm1;

struct ControlDefinition {
  std::string_view name;
  TControl& (*get)(TForm1&);
  ControlKind kind;
  std::string_view parent;  // empty: the window
  int left, top, width, height;
  std::string_view caption;
  Look look;
  void (TForm1::*onEvent)();  // OnClick, OnDblClick or OnTimer; null if none
};

struct FormDefinition {
  std::string_view caption;
  int clientWidth;
  int clientHeight;
  Look look;  // the window's font, which controls without their own take over
  std::string_view fontFamily;
};

const FormDefinition& WindowForm();
const std::vector<ControlDefinition>& WindowControls();
// Where control `name` stands in WindowControls(); nothing for an unknown name.
std::optional<std::size_t> WindowControlIndex(std::string_view name);

inline constexpr Color FixedColor(std::uint32_t rgb) { return Color{ColorRole::Fixed, rgb}; }
inline constexpr Color kBlack = FixedColor(0x000000);
inline constexpr Color kWhite = FixedColor(0xFFFFFF);
inline constexpr Color kSilver = FixedColor(0xC0C0C0);
inline constexpr Color kOlive = FixedColor(0x808000);
inline constexpr Color kMaroon = FixedColor(0x800000);
inline constexpr Color kNavy = FixedColor(0x000080);
inline constexpr Color kPurple = FixedColor(0x800080);
inline constexpr Color kAqua = FixedColor(0x00FFFF);
inline constexpr Color kLime = FixedColor(0x00FF00);
inline constexpr Color kYellow = FixedColor(0xFFFF00);
inline constexpr Color kWindowBackground{ColorRole::WindowBackground, 0};
inline constexpr Color kWindowText{ColorRole::WindowText, 0};
inline constexpr Color kTooltipBackground{ColorRole::TooltipBackground, 0};
inline constexpr Color kMenuBackground{ColorRole::MenuBackground, 0};
inline constexpr Color kDesktopBackground{ColorRole::DesktopBackground, 0};
inline constexpr Color kWindowFrame{ColorRole::WindowFrame, 0};
inline constexpr Color kInherit{};

}  // namespace magicshop
