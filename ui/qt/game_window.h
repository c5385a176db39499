#pragma once
// The game's window on Qt. It owns the toolkit-free TForm1 and one widget per
// control of the window's definition; every event (click, tick, answered
// question) runs its handler through one dispatcher and then copies the model
// onto the widgets. The view holds no game rule.
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "ui/form1.h"
#include "ui/window_definition.h"

namespace magicshop::qt {

class GameWindow : public QWidget {
 public:
  // Creates the game on `platform` and puts the pictures stored with the
  // window into its images.
  explicit GameWindow(Platform& platform, QWidget* parent = nullptr);
  ~GameWindow() override;

  TForm1& Form() { return *form_; }
  // The widget that shows the named control, or null (the timer, the player).
  QWidget* WidgetOf(std::string_view name) const;
  const QTimer& HeartbeatTimer() const { return timer_; }

  // Runs one handler of the game: a platform failure ends it and is shown in
  // the error box; then the view follows the model.
  void Dispatch(void (TForm1::*handler)());
  // Copies every control of the model onto its widget.
  void Sync();

 private:
  struct Binding {
    const ControlDefinition* definition;
    TControl* control;
    QWidget* widget;  // null for controls without a widget
  };

  QWidget* CreateWidget(const ControlDefinition& definition, TControl& control, QWidget* parent);
  void SyncControl(const Binding& binding);
  void SyncTimer(const TTimer& timer);
  void RadioClicked(TRadioButton& clicked, void (TForm1::*handler)());
  void PlaceCentred();

  Platform& platform_;
  std::unique_ptr<TForm1> form_;
  std::vector<Binding> bindings_;
  QTimer timer_;
  bool syncing_ = false;
};

}  // namespace magicshop::qt
