#pragma once
// TForm1: the game's one window, without a toolkit. It owns the state record,
// the random generator and every control of the window's definition; the
// handlers and steps below are the game's rules, each defined in the folder of
// its subsystem under game/ (title/, shop/, expedition/, radio/, save/).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_state.h"
#include "game/core/random.h"
#include "game/form/controls.h"
#include "game/form/platform.h"

namespace magicshop {

class TForm1 {
 public:
  // Creates the controls from the window's definition and the record with its
  // start values, then runs FormCreate.
  explicit TForm1(Platform& platform);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  GameState State;
  RandomGenerator Random;

  // Controls, as the window defines them.
  TLabel Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10;
  TLabel Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20;
  TLabel Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29;
  TButton Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10;
  TButton Button11, Button12, Button13;
  TPanel Panel1, Panel2, Panel3, Panel4, Panel5, Panel6;
  TImage Image1, Image2, Image3, Image4, Image5, Image6;
  TListBox ListBox1, ListBox2, ListBox3;
  TRadioButton RadioButton1, RadioButton2, RadioButton3, RadioButton4;
  TProgressBar ProgressBar1, ProgressBar2;
  TTimer Timer1;
  TMediaPlayer MediaPlayer1;

  // The customer at the counter has named what they want. Kept beside the
  // record, not in it: an arrival whose bell failed leaves a customer who asked
  // for nothing, while BidPrice and WantedIndex still hold the last request
  // (or 0 after a start or a load), and such a customer must not be sold that.
  bool CustomerHasAsked = false;

  // Window caption and client size.
  std::string Caption;
  int ClientWidth = 0;
  int ClientHeight = 0;

  // Every control in definition order (parents before children, bottom to top).
  const std::vector<TControl*>& Controls() const { return controls_; }
  TControl* FindControl(std::string_view name) const;

  Platform& Host() { return platform_; }

  // Shared random routines: reseed from the platform's clock, then draw.
  void Reseed();
  std::int32_t RandomDraw();

  // Loads BaseDir + relative path (with "/" separators, starting with "/") into
  // the image. Throws PlatformError when the file cannot be loaded; the image
  // then keeps its picture.
  void ShowPicture(TImage& image, const std::string& relative_path);

  // Start-up, title and quitting (title/).
  void FormCreate();
  void Button11Click();
  void Button12Click();

  // The heartbeat (shop/).
  void Timer1Timer();
  // Customers (shop/).
  void CustomerArrival();
  void Button2Click();
  void Button3Click();
  void CustomerWalksOut();
  void Button5Click();
  // Suppliers (shop/).
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void Button1Click();
  // Equipment (shop/).
  void ListBox1DblClick();

  // Expeditions (expedition/).
  void Button4Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button6Click();
  void BattleTick();

  // Radio (radio/).
  void RadioBroadcast();

  // Save and load (save/).
  void Button10Click();
  void Button13Click();

 private:
  Platform& platform_;
  std::vector<TControl*> controls_;
};

}  // namespace magicshop
