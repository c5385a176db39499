#pragma once
// The one place where a player's input meets the game, for every front end.
// A session owns the toolkit-free window, the mirror of what a front end last
// showed and the error-box policy. A front end forwards each input (a click on
// a control, a click or double-click on a list line, a tick, a closed error
// box) by the control's index in the window's definition, and draws what the
// session reports back through its Screen. Neither front end decides what input
// does: a disabled or hidden control ignores clicks here, a radio button comes
// on alone in its group here, a click below a list's last line changes nothing
// here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/form/form1.h"
#include "view/accessibility.h"
#include "view/books.h"
#include "view/comfort.h"
#include "view/ledger_figures.h"
#include "view/error_boxes.h"
#include "view/focus.h"
#include "view/layout.h"
#include "view/mirror.h"
#include "view/translating_platform.h"
#include "view/translation.h"

namespace magicshop::view {

struct TextSize {
  int width = 0;
  int height = 0;
};

struct Hint;

// What a front end draws. The session calls it after every input with only
// what changed.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void ShowTitle(const std::string& caption) = 0;
  // Control `index` shows `face` at `box` (Width 0 hides); `changes` holds the
  // Change bits of what differs from the last call for it.
  virtual void ShowControl(std::size_t index, const ControlFace& face, const Box& box, unsigned changes) = 0;
  // The heartbeat's period in milliseconds; 0 stops it. A call restarts the
  // count, as setting Timer1's Interval does.
  virtual void SetHeartbeat(int interval) = 0;
  // Opens the error box and returns at once; the front end calls
  // Session::ErrorBoxClosed when the player has closed it.
  virtual void OpenErrorBox(const std::string& caption, const std::string& message) = 0;
  // `text` in control `index`'s font; a label's box grows with its caption.
  virtual TextSize MeasureText(std::size_t index, const std::string& text) = 0;
  // The control that has the keyboard now (nothing: none can take it). The
  // front end gives its widget or element the focus and draws the focus
  // rectangle (FocusRingOf) on it.
  virtual void ShowFocus(std::optional<std::size_t> /*index*/) {}
  // What a screen reader is told about control `index` changed (`changes`:
  // AccessChange bits). A control that is not exposed is hidden from it (and
  // lies under a panel or is hidden, so the eye misses nothing either).
  virtual void ShowAccessible(std::size_t /*index*/, const Accessible& /*accessible*/, unsigned /*changes*/) {}
  // Control `index`'s hint, in the session's language, shown on hover (or a
  // long press on a touch screen) where view/hint_place.h puts it. Every hint
  // comes at Attach and again after each change of language; a control that
  // gets none has none.
  virtual void ShowHint(std::size_t /*index*/, const std::string& /*hint*/) {}
  // The game was paused or goes on: the front end covers it with the paused
  // words (ComfortWord::kPaused, kResume) or takes the cover away. Input goes
  // on reaching the session, which resumes on it.
  virtual void ShowPaused(bool /*paused*/) {}
};

class Session {
 public:
  // Creates the game on `platform`. Nothing is shown until Attach.
  explicit Session(Platform& platform, ErrorBoxes::LogLine log = {});
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The screen to draw on; shows everything once.
  void Attach(Screen& screen);

  // The language every shown text is put into on its way to the screen (one
  // of Languages(); the rules' own Japanese for any other). Once attached,
  // everything is shown again in it.
  void SetLanguage(std::string_view language);
  const std::string& Language() const { return translator_.Language(); }
  // Whether the player's pointer is a finger: the hints then speak of taps
  // where they would speak of clicks. Once attached, every hint is shown again.
  void SetTouchScreen(bool touch);
  // A text in the session's language, for a front end's own words.
  std::string Translate(std::string_view text) const { return translator_(text); }

  // Pause: the heartbeat stops until the player comes back. Any click, line
  // or key while paused only resumes, so the input that lifts the cover
  // presses nothing under it. No rule sees a pause but as ticks that did not
  // come, and nothing is saved differently. While a question waits (an input
  // runs) the game is not paused: its box is the player's to answer first.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // The bell on or off; the rules go on asking for it.
  void SetSound(bool on) { platform_.SetSound(on); }
  bool Sound() const { return platform_.Sound(); }

  TForm1& Form() { return *form_; }
  const TForm1& Form() const { return *form_; }

  // Input, by index into the window's definition. Out-of-range indexes and
  // controls of other kinds are ignored.
  void Click(std::size_t index);                      // a button or a radio button
  void ClickLine(std::size_t index, int row);         // row -1: below the last line
  void DoubleClickLine(std::size_t index, int row);
  void Tick();
  void ErrorBoxClosed();
  // A key for the control that has the focus: Tab and BackTab move it, Space
  // and Enter press a button or choose a radio button, Enter on a list box is
  // a double-click on its selected line, Up and Down move a list box's
  // selection as a click on the line would, and the arrows take the focus
  // round a radio button's group without choosing. False when the key did
  // nothing: Tab past the last control (BackTab before the first) leaves the
  // focus where it is, for the front end to go round or leave the window.
  //
  // A focused control that is disabled or hidden keeps the focus, unused,
  // until it can take it again or the player moves it: handed on to the next
  // control, a held Space would press something the player never aimed at
  // (the save button, when a battle disables "探索"). Tab from there goes on
  // from its place, round to the first control past the last.
  bool Key(Key key);
  // The focus to the first control that can take it (the last, `backwards`).
  void WrapFocus(bool backwards);
  // The control that has the keyboard now; nothing while the focus waits on
  // one that cannot take it.
  std::optional<std::size_t> Focused() const;
  // Whether control `index` can be seen (shown, and under no panel), as the
  // session last found it; the model changes only in an input, which ends by
  // finding that again where some control moved.
  bool Seen(std::size_t index) const;
  // What a screen reader is told about control `index`, as last reported.
  const Accessible& AccessOf(std::size_t index) const { return access_[index]; }

  // An error for the player from outside a handler (a rule's own go through
  // the platform's ShowError, which a front end passes here too). The box opens
  // once the running input is over, or now when none runs.
  void Report(std::string_view message);

  // The front end's fonts changed: every label is measured again.
  void FontsChanged();

  // Where a control is, by name; nothing for an unknown name.
  std::optional<std::size_t> IndexOf(std::string_view name) const;
  // The index of a control's parent; nothing for the window itself.
  std::optional<std::size_t> ParentOf(std::size_t index) const { return parents_[index]; }
  std::size_t ControlCount() const { return mirror_.Faces().size(); }
  const ControlDefinition& Definition(std::size_t index) const { return mirror_.Definition(index); }
  const TControl& Control(std::size_t index) const { return mirror_.Control(index); }
  // What control `index` shows now (in the session's language), and where, as
  // last reported.
  const ControlFace& Face(std::size_t index) const { return shown_[index]; }
  const Box& BoxOf(std::size_t index) const { return boxes_[index]; }
  // The hint control `index` shows on hover; empty for none (view/tooltips.h).
  std::string Tooltip(std::size_t index) const;
  // The control whose text no hint may cover now (view::kHintKeepsClearOf),
  // while it can be seen and shows a line; nothing otherwise.
  std::optional<std::size_t> HintKeepsClearOf() const;
  bool ErrorBoxOpen() const { return errors_.BoxOpen(); }

  // A save file from the player's disk (the web page's import): checked as a
  // load checks it, then put into the slot unchanged; during a game (past the
  // title) only once the player has said yes. False (and the slot as it was,
  // the reason in the error box) when refused or not wanted.
  bool Import(std::span<const std::uint8_t> bytes);

  // The shop's books, kept from the first input on.
  const Ledger& Books() const { return books_.Current(); }
  // What the books show, in the session's language (view/ledger_figures.h).
  LedgerFigures BookFigures() const { return FiguresOf(books_.Current(), translator_); }
  // Keeps the books in a file beside the slot's file `file`: a save writes
  // them, a load reads them back. Without it they last as long as the session.
  void KeepBooksBeside(const FileSaveSlot& file) { books_.KeepBeside(file); }

  // Reports what changed in the model since the last time; every input does
  // this itself. For a model changed from outside (tests, benchmarks).
  void Show();

  // Runs one of the game's handlers as an input: a failure ends it, the
  // screen follows the model, then the error box opens. For inputs that have
  // no control (a benchmark's ticks, a front end's own buttons).
  void Run(void (TForm1::*handler)());

 private:
  // Usable: shown (Width above 0) and enabled.
  bool Usable(std::size_t index) const;
  TListBox* UsableList(std::size_t index);
  void ShowControl(std::size_t index, unsigned changes);
  Box PlaceOf(std::size_t index, bool measure);
  void OpenWaitingBox();
  // Takes the focus to `index` when it can take it.
  void FocusOn(std::size_t index);
  // The focus to a control that can take it, then what changed for screen
  // readers, reported.
  void ShowFocusAndAccess();
  // What changed for screen readers about control `index`, reported.
  void ShowAccessOf(std::size_t index);
  // Every control's hint, to the screen.
  void ShowHints();
  // `hint` in the session's language; on a touch screen (`touch`) in its
  // touch wording where it has one.
  std::string Translated(const Hint& hint, bool touch) const;
  // Finds again which controls cannot be seen (hidden, or under a panel) and
  // which are out of sight because of others, tells the mirror how much of
  // each to read, and adds to `updates` what it left unread and now reads.
  void FindUnseen(std::vector<Mirror::Update>& updates);

  Translator translator_;
  bool touch_ = false;
  view::Books books_;
  TranslatingPlatform platform_;  // the rules' questions pass through the translator
  std::unique_ptr<TForm1> form_;
  Mirror mirror_;
  std::vector<ControlFace> shown_;  // the mirror's faces with their texts translated
  ErrorBoxes errors_;
  Screen* screen_ = nullptr;
  std::vector<std::optional<std::size_t>> parents_;
  std::vector<Box> boxes_;
  std::vector<TextSize> measured_;  // labels' captions
  void (TForm1::*tick_)() = nullptr;
  std::size_t timer_ = 0;  // the heartbeat's control
  bool paused_ = false;
  // Resumes when paused; true when it did, and the input is spent on that.
  bool Resumed();
  int running_ = 0;  // inputs under way: a question's ticks run inside a click
  std::optional<std::size_t> focus_;
  std::optional<std::size_t> focus_seen_;  // focus_ when the focus was last shown
  std::optional<std::size_t> shown_focus_;
  bool focus_shown_ = false;
  std::vector<Accessible> access_;
  bool access_shown_ = false;
  // What a control that cannot be seen has not been shown yet, by index, and
  // the controls that have some.
  static constexpr unsigned kDeferrable = kCaption | kChecked | kItems | kSelection | kProgress | kPicture;
  std::vector<unsigned> deferred_;
  std::vector<std::size_t> waiting_;
  // Nonzero for the controls that cannot be seen, by index; found again only
  // when some control's place changed.
  std::vector<std::uint8_t> unseen_;
  // Show's working lists and ShowAccessOf's new description, kept from one
  // input to the next rather than made afresh: no allocation at a tick, and no
  // local that a throw would have to destroy, which in the web build sends
  // every call under it out through JavaScript and back. Show is not entered
  // again while it runs: the screen's calls take no input.
  std::vector<Mirror::Update> updates_;
  std::vector<std::size_t> touched_;
  Accessible access_now_;
};

}  // namespace magicshop::view
