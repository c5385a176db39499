/*
 * Builds the Qt window for the game's form and keeps its widgets in step with the form's controls.
 * Input goes one way: a click, a key or the timer changes the form, mostly through Dispatch, which
 * runs a handler. Output goes the other way: SyncAll asks the mirror what differs and Show applies
 * just those changes to the widgets. The widgets and their fresh flags share the index of
 * WindowControls(), so one number finds a control's definition, face and widget. Construction
 * makes the cover's widgets first, and the first Sync makes the rest.
 */
#include "ui/qt/game_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <future>

#include "ui/qt/classic_look.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/message_boxes.h"
#include "ui/qt/stored_pictures.h"
#include "ui/view/colors.h"
#include "ui/view/input.h"
#include "ui/view/layout.h"

namespace magicshop::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The role a control's caption is painted with.
QPalette::ColorRole CaptionRole(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return QPalette::ButtonText;
    case ControlKind::ListBox: return QPalette::Text;
    default: return QPalette::WindowText;
  }
}

// The classic palette with the control's own caption colour and background.
// A control without a background of its own shows its parent's surface.
void ApplyLook(QWidget& widget, ControlKind kind, const Look& look) {
  QPalette palette = ClassicPalette();
  SetCaptionColor(palette, CaptionRole(kind), view::TextColorOf(look));
  // Auto-fill is turned on only here, so a control whose look resolves to no colour keeps a
  // transparent background.
  if (const auto background = view::ResolveColor(look.background)) {
    palette.setColor(QPalette::Window, ToQColor(*background));
    widget.setAutoFillBackground(true);
  }
  widget.setPalette(palette);
  widget.setFont(FontOf(look));
}

QRect ToRect(const view::Box& box) { return QRect(box.left, box.top, box.width, box.height); }

// The panel that lies over the whole client area at start (the title), or
// empty: the topmost such panel placed directly on the window.
std::string CoverPanel(const TForm1& form) {
  // A later match replaces an earlier one, so the last covering panel in Controls() order wins.
  // Panels may overhang the edges: with a client width of 600, Left -2 and Width 604 reach 602 and
  // still cover it. A panel of Width 0 is hidden and doesn't count.
  std::string cover;
  for (const TControl* control : form.Controls()) {
    if (control->Kind == ControlKind::Panel && control->Parent.empty() && control->Width > 0 && control->Left <= 0 &&
        control->Top <= 0 && control->Left + control->Width >= form.ClientWidth &&
        control->Top + control->Height >= form.ClientHeight) {
      cover = control->Name;
    }
  }
  return cover;
}

}  // namespace

GameWindow::GameWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(std::make_unique<TForm1>(platform)),
      mirror_(*form_),
      widgets_(WindowControls().size(), nullptr),
      fresh_(WindowControls().size(), false) {
  // The stored pictures decode on a second thread while the widgets are made.
  std::future<std::vector<DecodedPicture>> stored = std::async(std::launch::async, DecodeStoredPictures);

  const FormDefinition& definition = WindowForm();
  setFixedSize(form_->ClientWidth, form_->ClientHeight);
  QPalette palette = ClassicPalette();
  if (const auto background = view::ResolveColor(definition.look.background)) {
    palette.setColor(QPalette::Window, ToQColor(*background));
  }
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(FontOf(definition.look));

  // The timer has no widget to carry its handler, so the handler is looked up here; if several
  // timers were defined, the last one's would be used.
  void (TForm1::*on_tick)() = nullptr;
  for (const ControlDefinition& control_definition : WindowControls()) {
    if (control_definition.kind == ControlKind::Timer) on_tick = control_definition.onEvent;
  }
  QObject::connect(&timer_, &QTimer::timeout, this, [this, on_tick] { Dispatch(on_tick); });

  // The first frame shows only the cover, so only its widgets (and their
  // fonts) are made before it; the rest follow once it has been painted.
  cover_ = CoverPanel(*form_);
  BuildWidgets(true);
  // The cover's first paint is the signal to build the rest. With no cover there is no such paint
  // to wait for, so everything is built at once.
  if (QWidget* cover = BuiltWidget(cover_)) {
    cover->installEventFilter(this);
  } else {
    CompleteView();
  }
  // get() blocks until the decoding thread is done, and it rethrows an exception raised there. It
  // comes before SyncAll so that the first sync already works from a form that holds its pictures.
  PutStoredPictures(*form_, stored.get());
  // SyncAll and not Sync, because Sync would complete the view and lose the gain of making only
  // the cover first.
  SyncAll();
  PlaceCentred();
}

GameWindow::~GameWindow() = default;

QWidget* GameWindow::WidgetOf(std::string_view name) {
  // A caller may ask for a widget that lies under the cover before the first paint, so the view is
  // completed first. The result is still null for an unknown name and for controls that have no
  // widget.
  if (!complete_) Sync();
  return BuiltWidget(name);
}

QWidget* GameWindow::BuiltWidget(std::string_view name) const {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    if (definitions[i].name == name) return widgets_[i];
  }
  return nullptr;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !complete_) {
    // Removed at once, so that a second paint before the timer fires doesn't queue another Sync.
    // The event itself is passed on and the cover paints as usual.
    watched->removeEventFilter(this);
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [this] { Sync(); });
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::BuildWidgets(bool cover_only) {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  std::vector<std::string_view> on_cover;  // the cover and what lies on it
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const ControlDefinition& definition = definitions[i];
    // One forward pass finds the whole subtree only because a parent is defined before its
    // children; a child listed earlier would be missed here, and would find no parent widget
    // below.
    if (definition.name == cover_ || std::ranges::find(on_cover, definition.parent) != on_cover.end()) {
      on_cover.push_back(definition.name);
    } else if (cover_only) {
      continue;
    }
    // The second pass meets the cover's widgets again and must keep them.
    if (widgets_[i] != nullptr) continue;
    QWidget* parent_widget = definition.parent.empty() ? this : BuiltWidget(definition.parent);
    widgets_[i] = CreateWidget(i, parent_widget);
    // Marks the widget for a full Show in the next SyncAll. Controls without a widget stay
    // unmarked and get their changes through the mirror's updates.
    fresh_[i] = widgets_[i] != nullptr;
  }
  // Each raise() puts a widget above its siblings, so the last one in the order ends on top. This
  // is repeated after the second pass because new widgets would otherwise lie above the cover.
  for (std::size_t i : view::StackingOrder(definitions)) {
    if (widgets_[i] != nullptr) widgets_[i]->raise();
  }
}

// Widgets made now start hidden, under the cover; the next sync shows them.
void GameWindow::CompleteView() {
  if (complete_) return;
  complete_ = true;
  if (QWidget* cover = BuiltWidget(cover_)) cover->removeEventFilter(this);
  BuildWidgets(false);
}

QWidget* GameWindow::CreateWidget(std::size_t index, QWidget* parent) {
  const ControlDefinition& definition = WindowControls()[index];
  TControl& control = definition.get(*form_);
  void (TForm1::*handler)() = definition.onEvent;

  QWidget* widget = nullptr;
  switch (control.Kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setMargin(0);
      label->setIndent(0);
      widget = label;
      break;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      // Keeps Qt from making the button a dialog's default, which Enter would press.
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, this, [this, handler] { Dispatch(handler); });
      widget = button;
      break;
    }
    case ControlKind::Panel: widget = new PanelWidget(parent); break;
    case ControlKind::Image: widget = new ImageWidget(parent); break;
    case ControlKind::ListBox: {
      auto& list = static_cast<TListBox&>(control);
      auto* box = new GameListBox(list.ItemHeight, parent);
      box->onClick = [this, &list](int row) {
        view::ClickLine(list, row);
        Sync();
      };
      box->onDoubleClick = [this, &list, handler](int row) {
        view::ClickLine(list, row);
        Dispatch(handler);
      };
      // The keys move the line the model's way too.
      QObject::connect(box, &QListWidget::currentRowChanged, this, [this, &list](int row) {
        // Show fills the list and sets its row, which emits this signal too. Without the guard
        // those changes would be written back to the model as if the player had made them, and
        // would start a Sync inside a Sync.
        if (syncing_) return;
        view::ClickLine(list, row);
        Sync();
      });
      widget = box;
      break;
    }
    case ControlKind::RadioButton: {
      auto& radio = static_cast<TRadioButton&>(control);
      auto* button = new GameRadioButton(parent);
      // Qt would otherwise uncheck sibling buttons by itself; here the form decides which buttons
      // are checked and Show copies that.
      button->setAutoExclusive(false);
      // clicked comes from the user only, while setChecked in Show doesn't emit it, so this
      // handler needs no syncing_ guard.
      QObject::connect(button, &QRadioButton::clicked, this, [this, &radio, handler] {
        if (view::CheckRadioButton(*form_, radio)) {
          Dispatch(handler);
        } else {
          Sync();
        }
      });
      widget = button;
      break;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      widget = bar;
      break;
    }
    case ControlKind::Timer:
    case ControlKind::MediaPlayer:
      return nullptr;  // never seen: the timer is timer_, the bell is the platform's
  }
  ApplyLook(*widget, control.Kind, control.Style);
  widget->hide();  // until the first sync places it
  return widget;
}

void GameWindow::Dispatch(void (TForm1::*handler)()) {
  errors_.Run(*form_, handler);
  // What the handler did before a failure stays done and shows behind the box.
  Sync();
  ShowNextErrorBox();
}

void GameWindow::ReportError(const std::string& message) {
  // The zero timer runs from the event loop, so the box opens after the current call has unwound.
  // If the dispatcher has taken the message by then, NextBox decides whether anything is left to
  // show.
  errors_.Report(message);
  // Inside a handler the dispatcher opens it when the handler has returned;
  // this is for a report from anywhere else.
  QTimer::singleShot(0, this, [this] { ShowNextErrorBox(); });
}

void GameWindow::ShowNextErrorBox() {
  const std::optional<std::string> message = errors_.NextBox();
  if (!message) return;
  // Not exec(): the heartbeat's timer fires on under the open box.
  error_box_ = OpenErrorBox(this, windowTitle(), FromUtf8(*message), [this] {
    error_box_ = nullptr;
    errors_.BoxClosed();
  });
}

void GameWindow::Sync() {
  CompleteView();
  SyncAll();
}

void GameWindow::SyncAll() {
  syncing_ = true;
  if (mirror_.CaptionChanged()) setWindowTitle(FromUtf8(form_->Caption));
  // A fresh widget is skipped here even if its control changed: it has never been filled, so a
  // partial update wouldn't do. The loop below gives it everything, from the faces this Refresh
  // has brought up to date.
  for (const view::Mirror::Update& update : mirror_.Refresh()) {
    if (!fresh_[update.index]) Show(update.index, update.changes);
  }
  for (std::size_t i = 0; i < fresh_.size(); ++i) {
    if (fresh_[i]) Show(i, view::kEverything);
    fresh_[i] = false;
  }
  syncing_ = false;
}

void GameWindow::Show(std::size_t index, unsigned changes) {
  const view::ControlFace& face = mirror_.Faces()[index];
  const TControl& control = mirror_.Control(index);
  if (control.Kind == ControlKind::Timer) {
    // Setting another Interval restarts the count, as the game expects.
    if (changes & view::kInterval) {
      if (face.interval > 0) {
        timer_.start(face.interval);
      } else {
        timer_.stop();
      }
    }
    return;
  }
  QWidget* widget = widgets_[index];
  if (widget == nullptr) return;

  QRect geometry = ToRect(face.box);
  bool place = (changes & view::kBox) != 0;
  switch (control.Kind) {
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      if (changes & view::kCaption) label->setText(FromUtf8(face.caption));
      // A new caption can change the label's size even when its box in the form stays the same, so
      // both lead to a new geometry. Widths are rounded up, 52.3 to 53, so that the last letter
      // isn't cut off.
      if (changes & (view::kCaption | view::kBox)) {
        const QFontMetricsF metrics(label->font());
        const view::Box box =
            view::LabelBox(static_cast<const TLabel&>(control), static_cast<int>(std::ceil(metrics.horizontalAdvance(label->text()))),
                           static_cast<int>(std::ceil(metrics.height())));
        geometry = ToRect(box);
        place = true;
      }
      break;
    }
    case ControlKind::Button:
      if (changes & view::kCaption) static_cast<QPushButton*>(widget)->setText(FromUtf8(face.caption));
      break;
    case ControlKind::Panel:
      if (changes & view::kCaption) static_cast<PanelWidget*>(widget)->SetCaption(FromUtf8(face.caption));
      // Such a panel spans its parent, whatever Left, Top and Width the form holds; only its
      // height is taken from there. The form's width still decides below whether it is visible.
      if (static_cast<const TPanel&>(control).AlignTop) {
        geometry = QRect(0, 0, widget->parentWidget()->width(), face.box.height);
      }
      break;
    case ControlKind::Image:
      if (changes & view::kPicture) static_cast<ImageWidget*>(widget)->SetPicture(face.picture);
      break;
    case ControlKind::ListBox: {
      auto* box = static_cast<GameListBox*>(widget);
      if (changes & view::kItems) {
        // Clearing also drops the current row, which is why a change of items sets the selection
        // again below.
        box->clear();
        for (const std::string& line : face.items) box->addItem(FromUtf8(line));
      }
      // The highlight is ItemIndex's line or none, after every change of either.
      if (changes & (view::kItems | view::kSelection)) {
        box->setCurrentRow(face.selection);
        if (face.selection < 0) box->clearSelection();
      }
      break;
    }
    case ControlKind::RadioButton: {
      auto* button = static_cast<GameRadioButton*>(widget);
      if (changes & view::kCaption) button->setText(FromUtf8(face.caption));
      if (changes & view::kChecked) button->setChecked(face.checked);
      break;
    }
    case ControlKind::ProgressBar:
      if (changes & view::kProgress) {
        auto* bar = static_cast<QProgressBar*>(widget);
        // The range goes first because QProgressBar ignores a value outside it: moving from 0..100
        // to 0..200 at 150, the value would be lost if it were set before the range.
        bar->setRange(face.min, face.max);
        bar->setValue(face.position);
      }
      break;
    case ControlKind::Timer:
    case ControlKind::MediaPlayer:
      break;
  }

  if (place) {
    widget->setGeometry(geometry);
    // Visibility follows the form's width, not the geometry just set, so a label of Width 0 stays
    // hidden although its text was measured. Since this runs only when placing, a change of width
    // must arrive as kBox.
    widget->setVisible(face.box.width > 0);  // Width 0 is the game's way to hide
  }
  if (changes & view::kEnabled) widget->setEnabled(face.enabled);
}

void GameWindow::PlaceCentred() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = rect();
  // Centres within the area left free by docks and taskbars. For an area of 1920 by 1040 at the
  // origin, a window of 800 by 600 goes to 560, 220.
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace magicshop::qt
