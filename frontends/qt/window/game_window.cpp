#include "frontends/qt/window/game_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <utility>

#include "frontends/qt/window/accessible_widgets.h"
#include "frontends/qt/window/classic_look.h"
#include "frontends/qt/window/control_widgets.h"
#include "files/file_slot.h"
#include "frontends/qt/window/help_window.h"
#include "frontends/qt/window/hint_box.h"
#include "frontends/qt/window/ledger_window.h"
#include "frontends/qt/window/message_boxes.h"
#include "view/colors.h"
#include "view/layout.h"
#include "view/stored_pictures.h"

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
  if (const auto background = view::ResolveColor(look.background)) {
    palette.setColor(QPalette::Window, ToQColor(*background));
    widget.setAutoFillBackground(true);
  }
  widget.setPalette(palette);
}

QRect ToRect(const view::Box& box) { return QRect(box.left, box.top, box.width, box.height); }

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

GameWindow::GameWindow(Platform& platform, QWidget* parent, std::string_view language)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(platform),
      widgets_(WindowControls().size(), nullptr),
      fonts_(WindowControls().size()) {
  // The stored pictures decode on a second thread while the widgets are made.
  std::future<std::vector<media::DecodedPicture>> stored =
      std::async(std::launch::async, [] { return media::Decode(media::StoredPictures()); });
  // The shop's books live beside a save file, wherever the platform keeps it.
  if (const auto* file = dynamic_cast<const FileSaveSlot*>(&platform.Slot())) {
    session_.KeepBooksBeside(*file);
  }
  // The language before any font: the fonts follow it.
  session_.SetLanguage(language);

  const FormDefinition& definition = WindowForm();
  setFixedSize(Form().ClientWidth, Form().ClientHeight);
  QPalette palette = ClassicPalette();
  if (const auto background = view::ResolveColor(definition.look.background)) {
    palette.setColor(QPalette::Window, ToQColor(*background));
  }
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(FontOf(definition.look, session_.Language()));
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { session_.Tick(); });
  InstallAccessibleWidgets();
  // The window takes the keys when no control has the focus; the controls'
  // keys come to it too (eventFilter), so Qt's own Tab and arrows never move
  // a focus the session does not know.
  setFocusPolicy(Qt::StrongFocus);
  installEventFilter(this);
  ring_ = new FocusRing(this);
  InstallHelpKey(*this, [this](std::string_view text) { return session_.Translate(text); }, std::string(language));
  InstallLedgerKey(*this, session_);

  // The first frame shows only the cover, so only its widgets (and their
  // fonts) are made before it; the rest follow once it has been painted.
  cover_ = CoverPanel(Form());
  BuildWidgets(true);
  if (const std::optional<std::size_t> cover = session_.IndexOf(cover_); cover && widgets_[*cover] != nullptr) {
    widgets_[*cover]->installEventFilter(this);
  } else {
    CompleteView();
  }
  view::PutPictures(session_, stored.get());
  session_.Attach(*this);
  PlaceCentred();
}

GameWindow::~GameWindow() = default;

QWidget* GameWindow::CoverWidget() const {
  const std::optional<std::size_t> cover = session_.IndexOf(cover_);
  return cover ? widgets_[*cover] : nullptr;
}

QWidget* GameWindow::WidgetOf(std::string_view name) {
  CompleteView();
  const std::optional<std::size_t> index = session_.IndexOf(name);
  return index ? widgets_[*index] : nullptr;
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (TakeHintEvent(watched, *event)) return true;
  if (event->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(event))) return true;
  // A widget takes the focus only once its window is shown.
  if (watched == this && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
    ShowFocus(session_.Focused());
  }
  // The cover's first paint; the window and the controls keep this filter
  // for their keys.
  if (event->type() == QEvent::Paint && !complete_ && watched == CoverWidget()) {
    watched->removeEventFilter(this);
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, [this] { CompleteView(); });
  }
  return QWidget::eventFilter(watched, event);
}

void GameWindow::BuildWidgets(bool cover_only) {
  const std::vector<ControlDefinition>& definitions = WindowControls();
  std::vector<std::string_view> on_cover;  // the cover and what lies on it
  std::vector<std::size_t> built;
  for (std::size_t i = 0; i < definitions.size(); ++i) {
    const ControlDefinition& definition = definitions[i];
    if (definition.name == cover_ || std::ranges::find(on_cover, definition.parent) != on_cover.end()) {
      on_cover.push_back(definition.name);
    } else if (cover_only) {
      continue;
    }
    if (widgets_[i] != nullptr) continue;
    const std::optional<std::size_t> parent = session_.ParentOf(i);
    widgets_[i] = CreateWidget(i, parent ? widgets_[*parent] : this);
    if (widgets_[i] != nullptr) built.push_back(i);
  }
  for (std::size_t i : view::StackingOrder(definitions)) {
    if (widgets_[i] != nullptr) widgets_[i]->raise();
  }
  // Widgets made after the session first drew show what it drew then.
  for (std::size_t i : built) {
    ShowControl(i, session_.Face(i), session_.BoxOf(i), view::kEverything);
    ShowAccessible(i, session_.AccessOf(i), view::kAllAccess);
    ShowHint(i, session_.Tooltip(i));
  }
  ShowFocus(session_.Focused());
}

// Widgets made now start hidden, under the cover, and show the model at once.
void GameWindow::CompleteView() {
  if (complete_) return;
  complete_ = true;
  if (QWidget* cover = CoverWidget()) cover->removeEventFilter(this);
  BuildWidgets(false);
}

const QFont& GameWindow::FontFor(std::size_t index) {
  if (!fonts_[index]) fonts_[index] = FontOf(WindowControls()[index].look, session_.Language());
  return *fonts_[index];
}

QWidget* GameWindow::CreateWidget(std::size_t index, QWidget* parent) {
  const ControlDefinition& definition = WindowControls()[index];
  const TControl& control = definition.get(Form());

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
      button->setAutoDefault(false);
      button->setFocusPolicy(Qt::TabFocus);
      QObject::connect(button, &QPushButton::clicked, this, [this, index] { session_.Click(index); });
      widget = button;
      break;
    }
    case ControlKind::Panel: {
      auto* panel = new PanelWidget(parent);
      const view::Bevel bevel = view::PanelBevel(control.Style);
      panel->SetBevel(ToQColor(bevel.lit), ToQColor(bevel.shade));
      widget = panel;
      break;
    }
    case ControlKind::Image: widget = new ImageWidget(parent); break;
    case ControlKind::ListBox: {
      auto* box = new GameListBox(static_cast<const TListBox&>(control).ItemHeight, parent);
      box->setFocusPolicy(Qt::TabFocus);
      box->onClick = [this, index](int row) { session_.ClickLine(index, row); };
      box->onDoubleClick = [this, index](int row) { session_.DoubleClickLine(index, row); };
      widget = box;
      break;
    }
    case ControlKind::RadioButton: {
      auto* button = new GameRadioButton(parent);
      button->setAutoExclusive(false);
      button->setFocusPolicy(Qt::TabFocus);
      QObject::connect(button, &QRadioButton::clicked, this, [this, index] { session_.Click(index); });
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
  widget->setFont(FontFor(index));
  // Its hint is drawn by the window (TakeHintEvent); a list's hover comes
  // from its lines' area.
  widget->installEventFilter(this);
  if (auto* list = dynamic_cast<GameListBox*>(widget)) list->viewport()->installEventFilter(this);
  widget->hide();  // until it is shown as the session reports it
  return widget;
}

void GameWindow::ReportError(const std::string& message) { session_.Report(message); }

void GameWindow::OpenErrorBox(const std::string& caption, const std::string& message) {
  // Not exec(): the heartbeat's timer fires on under the open box.
  error_box_ = qt::OpenErrorBox(
      this, FromUtf8(caption), FromUtf8(message),
      [this] {
        error_box_ = nullptr;
        session_.ErrorBoxClosed();
      },
      [this](std::string_view word) { return Translate(word); });
}

QString GameWindow::Translate(std::string_view text) const { return FromUtf8(session_.Translate(text)); }

void GameWindow::Sync() {
  CompleteView();
  session_.Show();
}

void GameWindow::ShowTitle(const std::string& caption) { setWindowTitle(FromUtf8(caption)); }

void GameWindow::SetHeartbeat(int interval) {
  // Setting another Interval restarts the count, as the game expects.
  if (interval > 0) {
    timer_.start(interval);
  } else {
    timer_.stop();
  }
}

view::TextSize GameWindow::MeasureText(std::size_t index, const std::string& text) {
  const QFontMetricsF metrics(FontFor(index));
  return {static_cast<int>(std::ceil(metrics.horizontalAdvance(FromUtf8(text)))),
          static_cast<int>(std::ceil(metrics.height()))};
}

void GameWindow::ShowControl(std::size_t index, const view::ControlFace& face, const view::Box& box,
                             unsigned changes) {
  QWidget* widget = widgets_[index];
  if (widget == nullptr) return;  // not built yet: shown in full when it is
  switch (WindowControls()[index].kind) {
    case ControlKind::Label:
      if (changes & view::kCaption) static_cast<QLabel*>(widget)->setText(FromUtf8(face.caption));
      break;
    case ControlKind::Button:
      if (changes & view::kCaption) static_cast<QPushButton*>(widget)->setText(FromUtf8(face.caption));
      break;
    case ControlKind::Panel:
      if (changes & view::kCaption) static_cast<PanelWidget*>(widget)->SetCaption(FromUtf8(face.caption));
      break;
    case ControlKind::Image:
      if (changes & view::kPicture) static_cast<ImageWidget*>(widget)->SetPicture(face.picture);
      break;
    case ControlKind::ListBox: {
      auto* list = static_cast<GameListBox*>(widget);
      if (changes & view::kItems) {
        list->clear();
        for (const std::string& line : face.items) list->addItem(FromUtf8(line));
      }
      // The highlight is ItemIndex's line or none, after every change of either.
      if (changes & (view::kItems | view::kSelection)) {
        list->setCurrentRow(face.selection);
        if (face.selection < 0) list->clearSelection();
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
        bar->setRange(face.min, face.max);
        bar->setValue(face.position);
      }
      break;
    case ControlKind::Timer:
    case ControlKind::MediaPlayer:
      break;
  }
  if (changes & view::kBox) {
    widget->setGeometry(ToRect(box));
    widget->setVisible(box.width > 0);  // Width 0 is the game's way to hide
    if (ring_->Target() == widget) ring_->Refresh();
    if (box.width == 0 && title_left_ && widget == CoverWidget()) std::exchange(title_left_, nullptr)();
  }
  if (changes & view::kEnabled) widget->setEnabled(face.enabled);
}

void GameWindow::ShowAccessible(std::size_t index, const view::Accessible& accessible, unsigned changes) {
  QWidget* widget = widgets_[index];
  if (widget == nullptr) return;
  // A control under a cover stays a shown widget (the cover hides it from
  // the eye); screen readers are told to pass it by.
  if (changes & view::kExposed) widget->setProperty(kExposedProperty, accessible.exposed);
  qt::ShowAccessible(*widget, accessible, changes);
}

// A widget keeps its hint as its tooltip too: a screen reader reads that as
// the control's description.
void GameWindow::ShowHint(std::size_t index, const std::string& hint) {
  if (QWidget* widget = widgets_[index]) widget->setToolTip(FromUtf8(hint));
}

bool GameWindow::TakeHintEvent(QObject* watched, const QEvent& event) {
  switch (event.type()) {
    case QEvent::ToolTip: {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget == nullptr || std::ranges::find(widgets_, widget) == widgets_.end()) return false;
      if (widget->toolTip().isEmpty()) {
        hint_.hide();
      } else {
        const std::optional<std::size_t> kept = session_.HintKeepsClearOf();
        hint_.ShowFor(*widget, widget->toolTip(), kept ? widgets_[*kept] : nullptr);
      }
      return true;  // not Qt's own tooltip, under the mouse
    }
    case QEvent::Leave:
    case QEvent::Hide:
      if (watched == hint_.Control()) hint_.hide();
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
      if (hint_.isVisible()) hint_.hide();
      return false;
    default: return false;
  }
}

void GameWindow::ShowFocus(std::optional<std::size_t> index) {
  QWidget* widget = index ? widgets_[*index] : nullptr;
  if (widget == nullptr) {
    ring_->Follow(nullptr, {});
    setFocus(Qt::OtherFocusReason);
    return;
  }
  ring_->Follow(widget, view::FocusRingOf(WindowControls()[*index].kind));
  widget->setFocus(Qt::OtherFocusReason);
}

bool GameWindow::TakeKey(const QKeyEvent& event) {
  const std::optional<view::Key> key = KeyOf(event);
  if (!key) return false;
  // Past the last control the focus goes round: the window has nothing else.
  if (!session_.Key(*key) && (*key == view::Key::Tab || *key == view::Key::BackTab)) {
    session_.WrapFocus(*key == view::Key::BackTab);
  }
  return true;
}

void GameWindow::PlaceCentred() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace magicshop::qt
