#pragma once
// The window's controls without a toolkit: plain structs whose fields carry the
// property names the rules read and write. The view layer's session mirrors
// them to the front end (Qt widgets, the web page's elements) after every event.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/form/platform.h"

namespace magicshop {

enum class ControlKind { Label, Button, Panel, Image, ListBox, RadioButton, ProgressBar, Timer, MediaPlayer };

// A colour as the window defines it: one of the fixed colours, or a role that
// the desktop's palette fills in, or "take the parent's".
enum class ColorRole {
  Inherit,
  Fixed,
  WindowBackground,
  WindowText,
  TooltipBackground,
  MenuBackground,
  DesktopBackground,
  WindowFrame,
};

struct Color {
  ColorRole role = ColorRole::Inherit;
  std::uint32_t rgb = 0;  // 0xRRGGBB, for ColorRole::Fixed
};

// Font and colours of a control. A font height of 0 takes the window's font.
struct Look {
  int fontHeight = 0;
  Color fontColor;
  bool bold = false;
  Color background;
};

struct TControl {
  std::string Name;
  std::string Parent;  // empty: the window itself
  ControlKind Kind = ControlKind::Label;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool Enabled = true;
  Look Style;
  virtual ~TControl() = default;
};

struct TLabel : TControl {
  std::string Caption;
};

struct TButton : TControl {
  std::string Caption;
};

struct TPanel : TControl {
  std::string Caption;
  bool AlignTop = false;
};

struct TImage : TControl {
  // Null until the front end puts the picture stored with the window in, or a
  // rule loads one from a file.
  std::shared_ptr<const magicshop::Picture> Picture;
};

struct TListBox : TControl {
  std::vector<std::string> Items;
  int ItemIndex = -1;
  int ItemHeight = 12;
};

struct TRadioButton : TControl {
  std::string Caption;
  bool Checked = false;
};

struct TProgressBar : TControl {
  int Min = 0;
  int Max = 100;
  int Position = 100;
};

struct TTimer : TControl {
  int Interval = 500;
};

struct TMediaPlayer : TControl {
  std::string FileName;
};

}  // namespace magicshop
