#pragma once
// The window's controls without a toolkit: plain structs whose fields carry the
// property names the rules read and write. The view layer's session mirrors
// them to the front end (Qt widgets, the web page's elements) after every event.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/form/platform.h"
#include "game/form/tracked.h"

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

// Every property a front end shows is a tracked field (game/form/tracked.h):
// the rules write it as a plain field, and a write that changes it bumps the
// control's Changes, so showing the window passes over unchanged controls.
struct TControl {
  TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  ChangeCount Changes;
  std::string Name;
  std::string Parent;  // empty: the window itself
  ControlKind Kind = ControlKind::Label;
  Tracked<int> Left{Changes};
  Tracked<int> Top{Changes};
  Tracked<int> Width{Changes};
  Tracked<int> Height{Changes};
  Tracked<bool> Enabled{Changes, true};
  Look Style;
};

struct TLabel : TControl {
  TrackedText Caption{Changes};
};

struct TButton : TControl {
  TrackedText Caption{Changes};
};

struct TPanel : TControl {
  TrackedText Caption{Changes};
  bool AlignTop = false;
};

struct TImage : TControl {
  // Null until the front end puts the picture stored with the window in, or a
  // rule loads one from a file.
  Tracked<std::shared_ptr<const magicshop::Picture>> Picture{Changes};
};

struct TListBox : TControl {
  TrackedLines Items{Changes};
  Tracked<int> ItemIndex{Changes, -1};
  int ItemHeight = 12;
};

struct TRadioButton : TControl {
  TrackedText Caption{Changes};
  Tracked<bool> Checked{Changes};
};

struct TProgressBar : TControl {
  Tracked<int> Min{Changes};
  Tracked<int> Max{Changes, 100};
  Tracked<int> Position{Changes, 100};
};

struct TTimer : TControl {
  Tracked<int> Interval{Changes, 500};
};

struct TMediaPlayer : TControl {
  std::string FileName;
};

}  // namespace magicshop
