#pragma once
// The game's window on Qt. It owns the toolkit-free TForm1 and one widget per
// control of the window's definition; every event (click, tick, answered
// question) runs its handler through one dispatcher and then copies the model
// onto the widgets. The view holds no game rule.
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form1.h"
#include "ui/window_definition.h"

namespace magicshop::qt {

class GameWindow : public QWidget {
 public:
  // Creates the game on `platform` and puts the pictures stored with the
  // window into its images. Only the panel that covers the window at start
  // (the title) gets its widgets now; the controls beneath it get theirs
  // right after the first frame, or as soon as anything asks for them.
  explicit GameWindow(Platform& platform, QWidget* parent = nullptr);
  ~GameWindow() override;

  TForm1& Form() { return *form_; }
  // The widget that shows the named control, or null (the timer, the player).
  QWidget* WidgetOf(std::string_view name);
  const QTimer& HeartbeatTimer() const { return timer_; }

  // Runs one handler of the game: a platform failure ends it and is shown in
  // the error box; then the view follows the model.
  void Dispatch(void (TForm1::*handler)());
  // Copies every control of the model onto its widget, touching only what
  // changed since the last copy.
  void Sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Binding {
    const ControlDefinition* definition;
    TControl* control;
    QWidget* widget;  // null for controls without a widget, or not yet built
    // What was last copied onto the widget, so an unchanged caption costs
    // neither a conversion nor a text measurement.
    std::optional<std::string> caption;
    QSize captionSize;  // a label's caption, measured in its font
  };

  QWidget* CreateWidget(const ControlDefinition& definition, TControl& control, QWidget* parent);
  QWidget* BuiltWidget(std::string_view name) const;
  void BuildWidgets(bool cover_only);
  void Restack();
  void CompleteView();
  void SyncAll();
  void SyncControl(Binding& binding);
  void SyncTimer(const TTimer& timer);
  void RadioClicked(TRadioButton& clicked, void (TForm1::*handler)());
  void PlaceCentred();

  Platform& platform_;
  std::unique_ptr<TForm1> form_;
  std::vector<Binding> bindings_;
  QTimer timer_;
  std::string cover_;  // the panel over the whole window at start
  bool complete_ = false;
  std::optional<std::string> title_;
  bool syncing_ = false;
};

}  // namespace magicshop::qt
