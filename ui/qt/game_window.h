#pragma once
// The game's window on Qt. It owns the toolkit-free TForm1 and one widget per
// control of the window's definition; every event (click, tick, answered
// question) runs its handler through one dispatcher, then shows on the widgets
// what the model changed, and then the error box if the handler failed. The
// view holds no game rule.
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form1.h"
#include "ui/view/error_boxes.h"
#include "ui/view/mirror.h"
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

  // Runs one handler of the game: a failure ends it; the view follows the
  // model, and then the failure's error box opens (unless one is open).
  void Dispatch(void (TForm1::*handler)());
  // Shows on the widgets what changed in the model since the last time.
  void Sync();

  // An error for the player that a rule shows itself: it takes the same one
  // error box, opened once the running handler has returned.
  void ReportError(const std::string& message);
  // The error box on screen, or null.
  QMessageBox* ErrorBox() const { return error_box_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* CreateWidget(std::size_t index, QWidget* parent);
  QWidget* BuiltWidget(std::string_view name) const;
  void BuildWidgets(bool cover_only);
  void CompleteView();
  void SyncAll();
  void Show(std::size_t index, unsigned changes);
  void ShowNextErrorBox();
  void PlaceCentred();

  std::unique_ptr<TForm1> form_;
  view::Mirror mirror_;
  view::ErrorBoxes errors_;
  std::vector<QWidget*> widgets_;  // by index of the window's definition
  std::vector<bool> fresh_;        // built since the last sync: shown in full
  QTimer timer_;
  std::string cover_;  // the panel over the whole window at start
  bool complete_ = false;
  bool syncing_ = false;
  QPointer<QMessageBox> error_box_;
};

}  // namespace magicshop::qt
