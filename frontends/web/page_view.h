#pragma once
// The window on a web page: one element per control of the window's
// definition, made in one walk of that table and, after every event, changed
// where the model changed. Every decision about what a control shows comes from
// the view layer (ui/view/); the page itself only draws.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "game/form/form1.h"
#include "view/error_boxes.h"
#include "view/mirror.h"

namespace magicshop::web {

class PageView {
 public:
  PageView(TForm1& form, view::ErrorBoxes& errors);

  // Creates every element, then shows the model as it is.
  void Build();
  // Mirrors what changed since the last call and opens a waiting error box.
  void Show();

  // The player's input, by index into the window's definition.
  void Click(std::size_t index);
  void ClickLine(std::size_t index, int row);
  void DoubleClickLine(std::size_t index, int row);
  // One heartbeat: the timer's handler, then the mirror.
  void Tick();
  void ErrorBoxClosed() { errors_.BoxClosed(); }
  // The web font arrived: captions are measured again.
  void FontsChanged();

  // A save file from the player's disk: checked as a load checks it, then put
  // into the slot unchanged. False (and the slot as it was) when refused.
  bool Import(std::span<const std::uint8_t> bytes);

 private:
  void Run(void (TForm1::*handler)());
  void Apply(std::size_t index, unsigned changes);
  void PlaceLabel(std::size_t index);
  // Copies the slot to the browser's storage when the save file changed.
  void KeepSlotIfChanged();

  TForm1& form_;
  view::ErrorBoxes& errors_;
  view::Mirror mirror_;
  void (TForm1::*tick_)() = nullptr;
  std::vector<std::string> fonts_;       // CSS font of each control
  std::vector<int> caption_width_;       // of labels: the caption measured
  std::vector<int> caption_height_;
  bool built_ = false;
  struct stat slot_ {};
  bool slot_seen_ = false;
};

}  // namespace magicshop::web
