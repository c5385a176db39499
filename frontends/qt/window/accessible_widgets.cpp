#include "frontends/qt/window/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLabel>

#include "frontends/qt/window/control_widgets.h"
#include "frontends/qt/window/game_window.h"

namespace magicshop::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What a live label last told a screen reader, replaced in its next event.
constexpr const char* kSaidProperty = "magicshopSaid";

// A container whose children a screen reader sees only while they are shown:
// the controls under a cover are hidden widgets, and must not be read out.
class ShownChildren : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !child->isHidden() && qobject_cast<QFocusFrame*>(child) == nullptr &&
          (!child->property(kExposedProperty).isValid() || child->property(kExposedProperty).toBool())) {
        shown.append(child);
      }
    }
    return shown;
  }
};

// A radio button the game checks itself: Qt reads a checkable button that is
// not auto-exclusive as a check box, so its role, state and action are set
// here.
class RadioButton : public QAccessibleWidget {
 public:
  explicit RadioButton(GameRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList{QAccessibleActionInterface::toggleAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == QAccessibleActionInterface::toggleAction() || action == QAccessibleActionInterface::pressAction()) {
      Button()->click();  // as a click does: the game decides what it checks
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  GameRadioButton* Button() const { return static_cast<GameRadioButton*>(widget()); }
};

// A label, with its text for a screen reader to read by character, as Qt's
// own does not give it: a text-changed event for one without that interface
// never reaches AT-SPI.
class LabelText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelText(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }

  // Read only: no selection, no cursor to move.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override { return Read().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Read().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString Read() const { return text(QAccessible::Name); }
};

// The game's classes carry no meta-object of their own, so they are told
// apart by their C++ type.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* radio = dynamic_cast<GameRadioButton*>(object)) return new RadioButton(radio);
  if (auto* image = dynamic_cast<ImageWidget*>(object)) return new QAccessibleWidget(image, QAccessible::Graphic);
  if (auto* panel = dynamic_cast<PanelWidget*>(object)) return new ShownChildren(panel, QAccessible::Pane);
  // The game's labels; a box's own keep Qt's.
  if (auto* label = qobject_cast<QLabel*>(object); label != nullptr && dynamic_cast<GameWindow*>(label->window())) {
    return new LabelText(label);
  }
  if (auto* window = dynamic_cast<GameWindow*>(object)) return new ShownChildren(window, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibleWidgets() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

std::unique_ptr<QAccessibleEvent> Announcement(QWidget& widget, const view::Accessible& accessible, unsigned changes) {
  // The name is the widget's own text, whose change Qt reports as a new name;
  // a screen reader says nothing for that. Only the texts that matter when
  // they change are announced; the status labels that follow every tick are
  // not.
  if (!(changes & view::kName) || !accessible.exposed || !accessible.live || accessible.name.empty()) return nullptr;
  const QString said = FromUtf8(accessible.name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  return std::make_unique<QAccessibleAnnouncementEvent>(&widget, said);
#else
  const QString before = widget.property(kSaidProperty).toString();
  widget.setProperty(kSaidProperty, said);
  return std::make_unique<QAccessibleTextUpdateEvent>(&widget, 0, before, said);
#endif
}

void ShowAccessible(QWidget& widget, const view::Accessible& accessible, unsigned changes) {
  if (!(changes & view::kName) || !accessible.exposed) return;
  if (accessible.labelled && widget.accessibleName() != FromUtf8(accessible.name)) {
    widget.setAccessibleName(FromUtf8(accessible.name));
  }
  if (const std::unique_ptr<QAccessibleEvent> event = Announcement(widget, accessible, changes)) {
    QAccessible::updateAccessibility(event.get());
  }
}

}  // namespace magicshop::qt
