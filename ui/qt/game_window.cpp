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

#include "ui/qt/control_widgets.h"
#include "ui/qt/look.h"
#include "ui/qt/stored_pictures.h"

namespace magicshop::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Labels and images are drawn on their parent's surface, under its windowed
// controls.
bool DrawnOnParent(ControlKind kind) { return kind == ControlKind::Label || kind == ControlKind::Image; }

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  if (!color.isValid()) return;
  QPalette palette = widget.palette();
  palette.setColor(role, color);
  widget.setPalette(palette);
}

void SetBackground(QWidget& widget, const Color& background) {
  const QColor color = ResolveColor(background);
  if (!color.isValid()) return;  // a label without its own colour shows its parent's
  SetColor(widget, QPalette::Window, color);
  widget.setAutoFillBackground(true);
}

// The panel that lies over the whole client area at start (the title), or
// empty: the topmost such panel placed directly on the window.
std::string CoverPanel(const TForm1& form) {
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
      platform_(platform),
      form_(std::make_unique<TForm1>(platform)) {
  // The stored pictures decode on a second thread while the widgets are made.
  std::future<std::vector<DecodedPicture>> stored = std::async(std::launch::async, DecodeStoredPictures);

  const FormDefinition& definition = WindowForm();
  setFixedSize(form_->ClientWidth, form_->ClientHeight);
  setFont(WindowFont(definition.look.fontHeight, definition.look.bold));
  SetBackground(*this, definition.look.background);

  void (TForm1::*on_tick)() = nullptr;
  for (const ControlDefinition& control_definition : WindowControls()) {
    TControl& control = control_definition.get(*form_);
    bindings_.push_back({&control_definition, &control, nullptr, std::nullopt, {}});
    if (control.Kind == ControlKind::Timer) on_tick = control_definition.onEvent;
  }
  QObject::connect(&timer_, &QTimer::timeout, this, [this, on_tick] { Dispatch(on_tick); });

  // The first frame shows only the cover, so only its widgets (and their
  // fonts) are made before it; the rest follow once it has been painted.
  cover_ = CoverPanel(*form_);
  BuildWidgets(true);
  if (QWidget* cover = BuiltWidget(cover_)) {
    cover->installEventFilter(this);
  } else {
    CompleteView();
  }
  PutStoredPictures(*form_, stored.get());
  SyncAll();
  PlaceCentred();
}

GameWindow::~GameWindow() = default;

QWidget* GameWindow::WidgetOf(std::string_view name) {
  if (!complete_) Sync();
  return BuiltWidget(name);
}

QWidget* GameWindow::BuiltWidget(std::string_view name) const {
  for (const Binding& binding : bindings_) {
    if (binding.definition->name == name) return binding.widget;
  }
  return nullptr;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !complete_) {
    watched->removeEventFilter(this);
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [this] { Sync(); });
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::BuildWidgets(bool cover_only) {
  std::vector<std::string_view> on_cover;  // the cover and what lies on it
  for (Binding& binding : bindings_) {
    const ControlDefinition& definition = *binding.definition;
    if (definition.name == cover_ || std::ranges::find(on_cover, definition.parent) != on_cover.end()) {
      on_cover.push_back(definition.name);
    } else if (cover_only) {
      continue;
    }
    if (binding.widget != nullptr) continue;
    QWidget* parent_widget = definition.parent.empty() ? this : BuiltWidget(definition.parent);
    binding.widget = CreateWidget(definition, *binding.control, parent_widget);
  }
  Restack();
}

// Stacking within each parent: the drawn controls first, then the windowed
// ones, each in the definition's order from bottom to top.
void GameWindow::Restack() {
  for (bool drawn : {true, false}) {
    for (const Binding& binding : bindings_) {
      if (binding.widget != nullptr && DrawnOnParent(binding.control->Kind) == drawn) binding.widget->raise();
    }
  }
}

// Widgets made now start hidden, under the cover; the next sync shows them.
void GameWindow::CompleteView() {
  if (complete_) return;
  complete_ = true;
  if (QWidget* cover = BuiltWidget(cover_)) cover->removeEventFilter(this);
  BuildWidgets(false);
}

QWidget* GameWindow::CreateWidget(const ControlDefinition& definition, TControl& control, QWidget* parent) {
  const Look& look = control.Style;
  const QFont font = WindowFont(FontHeightOf(look), look.bold);
  const QColor text_color = FontColorOf(look);
  void (TForm1::*handler)() = definition.onEvent;

  switch (control.Kind) {
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setMargin(0);
      label->setIndent(0);
      label->setFont(font);
      SetColor(*label, QPalette::WindowText, text_color);
      SetBackground(*label, look.background);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      button->setFont(font);
      SetColor(*button, QPalette::ButtonText, text_color);
      QObject::connect(button, &QPushButton::clicked, this, [this, handler] { Dispatch(handler); });
      return button;
    }
    case ControlKind::Panel: {
      auto* panel = new PanelWidget(parent);
      panel->setFont(font);
      SetColor(*panel, QPalette::WindowText, text_color);
      SetBackground(*panel, look.background);
      return panel;
    }
    case ControlKind::Image:
      return new ImageWidget(parent);
    case ControlKind::ListBox: {
      auto& list = static_cast<TListBox&>(control);
      auto* box = new GameListBox(list.ItemHeight, parent);
      box->setFont(font);
      QObject::connect(box, &QListWidget::currentRowChanged, this, [this, &list](int row) {
        if (!syncing_) list.ItemIndex = row;
      });
      box->onDoubleClick = [this, &list, handler](int row) {
        if (row >= 0) list.ItemIndex = row;
        Dispatch(handler);
      };
      return box;
    }
    case ControlKind::RadioButton: {
      auto& radio = static_cast<TRadioButton&>(control);
      auto* button = new GameRadioButton(parent);
      button->setAutoExclusive(false);
      button->setFont(font);
      SetColor(*button, QPalette::WindowText, text_color);
      QObject::connect(button, &QRadioButton::clicked, this,
                       [this, &radio, handler] { RadioClicked(radio, handler); });
      return button;
    }
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(parent);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::Timer:
    case ControlKind::MediaPlayer:
      return nullptr;  // never seen: the timer is timer_, the bell is the platform's
  }
  return nullptr;
}

void GameWindow::Dispatch(void (TForm1::*handler)()) {
  if (handler != nullptr) {
    try {
      ((*form_).*handler)();
    } catch (const std::exception& error) {
      // What the handler did before the failure stays done and is shown
      // behind the error box; the game goes on with the next event.
      Sync();
      platform_.ShowError(error.what());
    }
  }
  Sync();
}

void GameWindow::RadioClicked(TRadioButton& clicked, void (TForm1::*handler)()) {
  if (clicked.Checked) {
    Sync();
    return;
  }
  for (const Binding& binding : bindings_) {
    if (binding.control->Kind == ControlKind::RadioButton && binding.control->Parent == clicked.Parent) {
      static_cast<TRadioButton*>(binding.control)->Checked = binding.control == &clicked;
    }
  }
  Dispatch(handler);
}

void GameWindow::Sync() {
  CompleteView();
  SyncAll();
}

void GameWindow::SyncAll() {
  syncing_ = true;
  if (title_ != form_->Caption) {
    title_ = form_->Caption;
    setWindowTitle(FromUtf8(*title_));
  }
  for (Binding& binding : bindings_) SyncControl(binding);
  syncing_ = false;
}

void GameWindow::SyncTimer(const TTimer& timer) {
  if (!timer.Enabled || timer.Interval <= 0) {
    timer_.stop();
    return;
  }
  // Setting another Interval restarts the count, as the game expects.
  if (!timer_.isActive() || timer_.interval() != timer.Interval) timer_.start(timer.Interval);
}

void GameWindow::SyncControl(Binding& binding) {
  const TControl& control = *binding.control;
  if (control.Kind == ControlKind::Timer) {
    SyncTimer(static_cast<const TTimer&>(control));
    return;
  }
  QWidget* widget = binding.widget;
  if (widget == nullptr) return;

  // True once per new caption: the only time it is converted and set.
  auto caption_changed = [&binding](const std::string& caption) {
    if (binding.caption == caption) return false;
    binding.caption = caption;
    return true;
  };
  QRect geometry(control.Left, control.Top, control.Width, control.Height);
  switch (control.Kind) {
    case ControlKind::Label: {
      const std::string& caption = static_cast<const TLabel&>(control).Caption;
      if (caption_changed(caption)) {
        auto* label = static_cast<QLabel*>(widget);
        const QString text = FromUtf8(caption);
        label->setText(text);
        const QFontMetricsF metrics(label->font());
        binding.captionSize = QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                                    static_cast<int>(std::ceil(metrics.height())));
      }
      if (!caption.empty()) {
        // The label grows with its caption, to the right, never clipped.
        geometry.setWidth(binding.captionSize.width());
        geometry.setHeight(std::max(control.Height, binding.captionSize.height()));
      }
      break;
    }
    case ControlKind::Button: {
      const std::string& caption = static_cast<const TButton&>(control).Caption;
      if (caption_changed(caption)) static_cast<QPushButton*>(widget)->setText(FromUtf8(caption));
      break;
    }
    case ControlKind::Panel: {
      const auto& panel = static_cast<const TPanel&>(control);
      if (caption_changed(panel.Caption)) static_cast<PanelWidget*>(widget)->SetCaption(FromUtf8(panel.Caption));
      if (panel.AlignTop) geometry = QRect(0, 0, widget->parentWidget()->width(), control.Height);
      break;
    }
    case ControlKind::Image:
      static_cast<ImageWidget*>(widget)->SetPicture(static_cast<const TImage&>(control).Picture);
      break;
    case ControlKind::ListBox: {
      const auto& list = static_cast<const TListBox&>(control);
      auto* box = static_cast<GameListBox*>(widget);
      if (box->shown != list.Items) {
        box->clear();
        for (const std::string& line : list.Items) box->addItem(FromUtf8(line));
        box->shown = list.Items;
      }
      const int row = list.ItemIndex >= 0 && list.ItemIndex < box->count() ? list.ItemIndex : -1;
      if (box->currentRow() != row) {
        if (row < 0) {
          box->setCurrentRow(-1);
          box->clearSelection();
        } else {
          box->setCurrentRow(row);
        }
      }
      break;
    }
    case ControlKind::RadioButton: {
      const auto& radio = static_cast<const TRadioButton&>(control);
      auto* button = static_cast<GameRadioButton*>(widget);
      if (caption_changed(radio.Caption)) button->setText(FromUtf8(radio.Caption));
      if (button->isChecked() != radio.Checked) button->setChecked(radio.Checked);
      break;
    }
    case ControlKind::ProgressBar: {
      const auto& progress = static_cast<const TProgressBar&>(control);
      auto* bar = static_cast<QProgressBar*>(widget);
      if (bar->minimum() != progress.Min || bar->maximum() != progress.Max) bar->setRange(progress.Min, progress.Max);
      // Qt ignores a value outside the range; the bar shows it at the nearer end.
      const int position = std::clamp(progress.Position, bar->minimum(), std::max(bar->minimum(), bar->maximum()));
      if (bar->value() != position) bar->setValue(position);
      break;
    }
    case ControlKind::Timer:
    case ControlKind::MediaPlayer:
      break;
  }

  if (widget->geometry() != geometry) widget->setGeometry(geometry);
  const bool visible = control.Width > 0;  // Width 0 is the game's way to hide
  if (widget->isHidden() == visible) widget->setVisible(visible);
  if (widget->testAttribute(Qt::WA_Disabled) == control.Enabled) widget->setEnabled(control.Enabled);
}

void GameWindow::PlaceCentred() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace magicshop::qt
