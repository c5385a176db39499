#pragma once
// The game's window on Qt: one widget per control of the window's definition,
// drawn as the view layer's session reports it. Every input (a click, a line
// clicked, a tick, a closed error box) goes to the session; the window holds
// no rule about what input does.
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/qt/window/hint_box.h"
#include "frontends/qt/window/keyboard.h"
#include "frontends/qt/window/pause_cover.h"
#include "frontends/qt/window/scaled_style.h"
#include "view/comfort.h"
#include "game/form/form1.h"
#include "view/session.h"

namespace magicshop::qt {

class GameWindow : public QWidget, private view::Screen {
 public:
  // Creates the game on `platform` and puts the pictures stored with the
  // window into its images. Only the panel that covers the window at start
  // (the title) gets its widgets now; the controls beneath it get theirs
  // right after the first frame, or as soon as anything asks for them.
  // Every text shows in `language` (one of view::Languages()).
  explicit GameWindow(Platform& platform, QWidget* parent = nullptr,
                      std::string_view language = view::kSourceLanguage);
  ~GameWindow() override;

  TForm1& Form() { return session_.Form(); }
  view::Session& Session() { return session_; }
  // The widget that shows the named control, or null (the timer, the player).
  QWidget* WidgetOf(std::string_view name);
  const QTimer& HeartbeatTimer() const { return timer_; }

  // Runs one handler of the game as an input does.
  void Dispatch(void (TForm1::*handler)()) { session_.Run(handler); }
  // Shows what changed in the model since the last time.
  void Sync();

  // An error for the player that a rule shows itself: it takes the same one
  // error box, opened once the running handler has returned.
  void ReportError(const std::string& message);
  // `left` runs once, when the title's cover is first hidden: the game has
  // begun (a new one or a saved one).
  void OnTitleLeft(std::function<void()> left) { title_left_ = std::move(left); }
  // A text in the window's language, for the boxes' own words.
  QString Translate(std::string_view text) const;
  // `text` as control `index` shows it: the fit check measures with this.
  view::TextSize Measure(std::size_t index, const std::string& text) { return MeasureText(index, text); }
  // The hint on screen, shown or not.
  const HintBox& Hint() const { return hint_; }
  // The error box on screen, or null.
  QMessageBox* ErrorBox() const { return error_box_; }

  // What the player set around the game. Setting it shows the game at its
  // size, full screen or not, with the sound on or off; its language is
  // only kept (the window speaks the one it was made with until the player
  // picks another from the menu).
  const view::Comfort& Comfort() const { return comfort_; }
  void SetComfort(const view::Comfort& comfort);
  // `changed` runs after each change the player makes, to keep it.
  void OnComfortChanged(std::function<void(const view::Comfort&)> changed) { comfort_changed_ = std::move(changed); }
  // The percent the game is shown at: its step's, or a fitted game's.
  int ShownScale() const { return shown_scale_; }
  // Where the game is drawn inside the window (centred in full screen).
  QRect GameArea() const;
  // The window's menu, opened at `global`; the open one or null.
  void OpenMenu(const QPoint& global);
  QMenu* Menu() const { return menu_; }
  const PauseCover& Cover() const { return *pause_cover_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // view::Screen
  void ShowTitle(const std::string& caption) override;
  void ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box, unsigned changes) override;
  void SetHeartbeat(int interval) override;
  void OpenErrorBox(const std::string& caption, const std::string& message) override;
  view::TextSize MeasureText(std::size_t index, const std::string& text) override;
  void ShowFocus(std::optional<std::size_t> index) override;
  void ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) override;
  void ShowHint(std::size_t index, const std::string& hint) override;
  void ShowPaused(bool paused) override;
  // Shows or hides the hint for an event on a control's widget; true when
  // the event is the hint's alone.
  bool TakeHintEvent(QObject* watched, const QEvent& event);
  // A key for the session; true when the window took it.
  bool TakeKey(const QKeyEvent& event);
  // The panel over the whole window at start (null once there is none).
  QWidget* CoverWidget() const;

  // Control `index`'s font: captions are measured on every change, and
  // resolving a font is not cheap.
  const QFont& FontFor(std::size_t index);
  QWidget* CreateWidget(std::size_t index, QWidget* parent);
  void BuildWidgets(bool cover_only);
  void CompleteView();
  void PlaceCentred();

  // A change the player made: shown, then kept.
  void Change(const view::Comfort& comfort);
  void ChangeLanguage(const std::string& language);
  // The scale the comfort asks for on this screen, in percent.
  int WantedScale() const;
  // Every widget's box and font, the window's size and the covers at the
  // wanted scale.
  void Rescale();
  // Control `index` at the shown scale.
  QRect Scaled(const view::Box& box) const;
  QFont ScaledFont(std::size_t index);
  void ScaleWidget(std::size_t index);
  void InstallComfortKeys();
  void StepSize(int direction);
  // A right click on a control that has a meaning of its own is the control's.
  bool OwnsRightClick(QObject* watched) const;

  view::Session session_;
  QWidget* stage_;  // the game's area, which the controls lie on
  std::vector<QWidget*> widgets_;  // by index of the window's definition
  std::vector<std::optional<QFont>> fonts_;  // each control's, resolved when first needed
  QTimer timer_;
  std::string cover_;  // the panel over the whole window at start
  bool complete_ = false;
  QPointer<QMessageBox> error_box_;
  FocusRing* ring_ = nullptr;
  HintBox hint_;
  std::function<void()> title_left_;
  view::Comfort comfort_;
  int shown_scale_ = view::kScaleSteps.front();
  std::function<void(const view::Comfort&)> comfort_changed_;
  QPointer<QMenu> menu_;
  PauseCover* pause_cover_;
  // The style the game's widgets take when the game is shown larger or
  // smaller than its size; at its own size they keep the application's.
  ScaledStyle scaled_style_;
};

}  // namespace magicshop::qt
