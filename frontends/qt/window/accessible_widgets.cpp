#include "frontends/qt/window/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>

#include "frontends/qt/window/control_widgets.h"
#include "frontends/qt/window/game_window.h"

namespace magicshop::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

// The game's classes carry no meta-object of their own, so they are told
// apart by their C++ type.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* radio = dynamic_cast<GameRadioButton*>(object)) return new RadioButton(radio);
  if (auto* image = dynamic_cast<ImageWidget*>(object)) return new QAccessibleWidget(image, QAccessible::Graphic);
  if (auto* panel = dynamic_cast<PanelWidget*>(object)) return new ShownChildren(panel, QAccessible::Pane);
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

void ShowAccessible(QWidget& widget, const view::Accessible& accessible, unsigned changes) {
  if (!(changes & view::kName) || !accessible.exposed) return;
  if (accessible.labelled) {
    if (widget.accessibleName() != FromUtf8(accessible.name)) widget.setAccessibleName(FromUtf8(accessible.name));
    return;
  }
  // The name is the widget's own text. Only the texts that matter when they
  // change are announced; the status labels that follow every tick are not.
  if (accessible.live && !accessible.name.empty()) {
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace magicshop::qt
