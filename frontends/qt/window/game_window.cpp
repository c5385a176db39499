#include "frontends/qt/window/game_window.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QEvent>
#include <QShortcut>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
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
#include "frontends/qt/window/window_menu.h"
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

// Each edge where the game's scale puts it, so that neighbours stay neighbours.
int ScaledEdge(int edge, double scale) { return static_cast<int>(std::lround(edge * scale)); }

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
      stage_(new QWidget(this)),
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
  stage_->setObjectName(QStringLiteral("game"));
  stage_->setGeometry(rect());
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
  ring_ = new FocusRing(stage_);
  InstallHelpKey(*this, [this](std::string_view text) { return session_.Translate(text); },
                 [this] { return session_.Language(); });
  InstallLedgerKey(*this, session_);
  InstallComfortKeys();
  pause_cover_ = new PauseCover(this);
  pause_cover_->clicked = [this] { session_.SetPaused(false); };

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
  Rescale();
  PlaceCentred();
}

GameWindow::~GameWindow() {
  // The scaled style goes before the widgets that use it.
  for (QWidget* widget : findChildren<QWidget*>()) {
    if (widget->style() == &scaled_style_) widget->setStyle(nullptr);
  }
}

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
  if (event->type() == QEvent::ContextMenu) {
    const auto& asked = *static_cast<QContextMenuEvent*>(event);
    if (asked.reason() == QContextMenuEvent::Mouse) {
      if (!OwnsRightClick(watched)) OpenMenu(asked.globalPos());
    } else {
      const QWidget* focused = session_.Focused() ? widgets_[*session_.Focused()] : nullptr;
      const QWidget& at = focused != nullptr && focused->isVisible() ? *focused : *stage_;
      OpenMenu(at.mapToGlobal(at.rect().center()));
    }
    return true;
  }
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
    widgets_[i] = CreateWidget(i, parent ? widgets_[*parent] : stage_);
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
  // Its hint is drawn by the window (TakeHintEvent); a list's hover comes
  // from its lines' area.
  widget->installEventFilter(this);
  if (auto* list = dynamic_cast<GameListBox*>(widget)) list->viewport()->installEventFilter(this);
  widget->hide();  // until it is shown as the session reports it
  widgets_[index] = widget;
  ScaleWidget(index);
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
      [this](std::string_view word) { return Translate(word); }, shown_scale_ / 100.0);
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
    widget->setGeometry(Scaled(box));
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
  // Paused, any key comes back to the game and is spent on that; a modifier
  // alone may begin a shortcut.
  // Esc is no key of the game's window (its boxes' Esc is theirs): it
  // leaves full screen.
  if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && comfort_.full_screen) {
    view::Comfort changed = comfort_;
    changed.full_screen = false;
    Change(changed);
    return true;
  }
  if (!key && session_.Paused()) {
    if (event.key() == Qt::Key_Shift || event.key() == Qt::Key_Control || event.key() == Qt::Key_Alt ||
        event.key() == Qt::Key_Meta || event.key() == Qt::Key_Menu) {
      return false;
    }
    session_.SetPaused(false);
    return true;
  }
  if (!key) return false;
  // Past the last control the focus goes round: the window has nothing else.
  if (!session_.Key(*key) && (*key == view::Key::Tab || *key == view::Key::BackTab)) {
    session_.WrapFocus(*key == view::Key::BackTab);
  }
  return true;
}

void GameWindow::ShowPaused(bool paused) {
  pause_cover_->setVisible(paused);
  if (paused) {
    pause_cover_->raise();
    hint_.hide();
  }
}

QRect GameWindow::GameArea() const { return stage_->geometry(); }

QRect GameWindow::Scaled(const view::Box& box) const {
  const double scale = shown_scale_ / 100.0;
  const int left = ScaledEdge(box.left, scale);
  const int top = ScaledEdge(box.top, scale);
  return QRect(left, top, ScaledEdge(box.left + box.width, scale) - left, ScaledEdge(box.top + box.height, scale) - top);
}

QFont GameWindow::ScaledFont(std::size_t index) { return qt::ScaledFont(FontFor(index), shown_scale_ / 100.0); }

void GameWindow::ScaleWidget(std::size_t index) {
  QWidget* widget = widgets_[index];
  if (widget == nullptr) return;
  const double scale = shown_scale_ / 100.0;
  widget->setFont(ScaledFont(index));
  widget->setGeometry(Scaled(session_.BoxOf(index)));
  // At the game's own size nothing changes: the application's own style.
  QStyle* style = scale == 1 ? nullptr : &scaled_style_;
  std::vector<QWidget*> styled = {widget};
  if (auto* list = dynamic_cast<GameListBox*>(widget)) {
    styled.push_back(list->verticalScrollBar());
    styled.push_back(list->horizontalScrollBar());
  }
  for (QWidget* part : styled) {
    // Set again, so that the widget measures itself anew at the new scale.
    if (part->style() == &scaled_style_) part->setStyle(nullptr);
    if (style != nullptr) part->setStyle(style);
  }
  if (auto* image = dynamic_cast<ImageWidget*>(widget)) image->SetScale(scale);
  if (auto* panel = dynamic_cast<PanelWidget*>(widget)) panel->SetScale(scale);
  if (auto* list = dynamic_cast<GameListBox*>(widget)) list->SetScale(scale);
}

int GameWindow::WantedScale() const {
  const QScreen* shown_on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  if (shown_on == nullptr) return comfort_.scale == view::kFitScale ? view::kScaleSteps.front() : comfort_.scale;
  if (comfort_.full_screen) return view::FitScale(shown_on->geometry().width(), shown_on->geometry().height());
  if (comfort_.scale != view::kFitScale) return comfort_.scale;
  // The frame the window manager draws around the window takes its room too.
  const QSize frame = frameGeometry().size() - size();
  const QSize room = shown_on->availableGeometry().size() - frame;
  return view::FitScale(room.width(), room.height());
}

void GameWindow::Rescale() {
  shown_scale_ = WantedScale();
  const double scale = shown_scale_ / 100.0;
  scaled_style_.SetScale(scale);
  const QSize game(ScaledEdge(Form().ClientWidth, scale), ScaledEdge(Form().ClientHeight, scale));
  if (!comfort_.full_screen) setFixedSize(game);
  QRect area(QPoint(0, 0), game);
  area.moveCenter(rect().center());
  if (!comfort_.full_screen) area.moveTopLeft(QPoint(0, 0));
  stage_->setGeometry(area);
  const QFont font = qt::ScaledFont(FontOf(WindowForm().look, session_.Language()), scale);
  setFont(font);
  for (std::size_t i = 0; i < widgets_.size(); ++i) ScaleWidget(i);
  ring_->SetScale(scale);
  hint_.SetScale(scale);
  pause_cover_->setGeometry(rect());
  pause_cover_->SetWords(Translate(view::ComfortTextOf(view::ComfortWord::kPaused)),
                         Translate(view::ComfortTextOf(view::ComfortWord::kResume)), font, scale);
}

void GameWindow::SetComfort(const view::Comfort& comfort) {
  comfort_ = comfort;
  session_.SetSound(comfort_.sound);
  if (comfort_.full_screen && !isFullScreen()) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else if (!comfort_.full_screen && isFullScreen()) {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  }
  Rescale();
  // Set before the window first shows: centred at its own size.
  if (!isVisible()) PlaceCentred();
}

void GameWindow::Change(const view::Comfort& comfort) {
  if (comfort == comfort_) return;
  SetComfort(comfort);
  if (comfort_changed_) comfort_changed_(comfort_);
}

void GameWindow::ChangeLanguage(const std::string& language) {
  // The fonts follow the language, and the texts are measured in them.
  UseLanguageFonts(language);
  std::ranges::fill(fonts_, std::nullopt);
  session_.SetLanguage(language);
  Rescale();
  FollowLanguage(*this, [this](std::string_view text) { return session_.Translate(text); }, session_.Language());
  view::Comfort changed = comfort_;
  changed.language = language;
  Change(changed);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Full screen comes (and goes) after the window system has resized it.
  if (comfort_.full_screen || stage_->geometry().topLeft() != QPoint(0, 0)) Rescale();
}

void GameWindow::StepSize(int direction) {
  view::Comfort changed = comfort_;
  changed.scale = direction == 0 ? view::kScaleSteps.front() : view::StepScale(shown_scale_, direction);
  changed.full_screen = false;
  Change(changed);
}

void GameWindow::InstallComfortKeys() {
  const auto key = [this](const QKeySequence& sequence, auto pressed) {
    auto* shortcut = new QShortcut(sequence, this);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, pressed);
    return shortcut;
  };
  // Ctrl+= too: on many keyboards plus needs Shift beside it.
  for (const QKeySequence& larger : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}) {
    key(larger, [this] { StepSize(1); });
  }
  key(QKeySequence(QKeySequence::ZoomOut), [this] { StepSize(-1); });
  key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { StepSize(0); });
  key(QKeySequence(kFullScreenKey), [this] {
    view::Comfort changed = comfort_;
    changed.full_screen = !changed.full_screen;
    Change(changed);
  });
  key(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] {
    QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    eventFilter(this, &asked);
  });
}

bool GameWindow::OwnsRightClick(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget != nullptr && std::ranges::find(widgets_, widget) == widgets_.end()) widget = widget->parentWidget();
  return qobject_cast<QAbstractButton*>(widget) != nullptr || dynamic_cast<GameListBox*>(widget) != nullptr;
}

void GameWindow::OpenMenu(const QPoint& global) {
  if (menu_ != nullptr) menu_->close();
  hint_.hide();
  MenuState state{comfort_, session_.Paused(), [this](std::string_view text) { return session_.Translate(text); }};
  state.comfort.language = session_.Language();
  MenuActions actions;
  actions.size = [this](int scale) {
    view::Comfort changed = comfort_;
    changed.scale = scale;
    changed.full_screen = false;
    Change(changed);
  };
  actions.full_screen = [this](bool on) {
    view::Comfort changed = comfort_;
    changed.full_screen = on;
    Change(changed);
  };
  actions.sound = [this](bool on) {
    view::Comfort changed = comfort_;
    changed.sound = on;
    Change(changed);
  };
  actions.pause = [this](bool on) { session_.SetPaused(on); };
  actions.language = [this](const std::string& language) { ChangeLanguage(language); };
  actions.help = [this] {
    OpenHelp(*this, [this](std::string_view text) { return session_.Translate(text); }, session_.Language());
  };
  actions.ledger = [this] { OpenLedger(*this, session_); };
  menu_ = MakeWindowMenu(this, state, actions);
  menu_->setAccessibleName(windowTitle());
  menu_->popup(global);
}

void GameWindow::PlaceCentred() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect frame = rect();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

}  // namespace magicshop::qt
