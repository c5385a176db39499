/*
 * Builds the window's menu from a snapshot of the settings and ties each entry to one of the
 * caller's functions. Nothing here changes a setting: a choice only calls the function, and the
 * checks are set once, while the menu is built. The caller gets the menu back unopened.
 */
#include "frontends/qt/window/window_menu.h"

#include <QActionGroup>

#include "frontends/qt/window/help_window.h"
#include "frontends/qt/window/ledger_window.h"
#include "view/languages.h"

namespace magicshop::qt {

namespace {

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The check is set before the signal is connected; the other way round, building a menu with sound
// on would already call `toggled`.
QAction* Checkable(QMenu& menu, const QString& text, bool checked, std::function<void(bool)> toggled) {
  QAction* action = menu.addAction(text);
  action->setCheckable(true);
  action->setChecked(checked);
  QObject::connect(action, &QAction::toggled, &menu, std::move(toggled));
  return action;
}

}  // namespace

QMenu* MakeWindowMenu(QWidget* parent, const MenuState& state, const MenuActions& actions) {
  // Runs while the menu is built, so state.translate has to be set; `state` itself is not needed
  // after the return.
  const auto word = [&state](view::ComfortWord w) { return FromUtf8(state.translate(view::ComfortTextOf(w))); };
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("window menu"));
  // The menu deletes itself once closed, so the pointer returned is good for one showing.
  menu->setAttribute(Qt::WA_DeleteOnClose);

  QMenu* size = menu->addMenu(word(view::ComfortWord::kSize));
  size->setObjectName(QStringLiteral("size"));
  auto* sizes = new QActionGroup(size);
  const auto add_size = [&](const QString& text, int scale) {
    QAction* action = size->addAction(text);
    action->setCheckable(true);
    action->setChecked(state.comfort.scale == scale);
    action->setData(scale);
    sizes->addAction(action);
    // Listens to triggered, not toggled: in an exclusive group a change toggles two entries, the
    // old one off and the new one on, while triggered comes from the chosen one alone. The
    // function is copied because `actions` may be gone by the time the player chooses.
    QObject::connect(action, &QAction::triggered, size, [scale, set = actions.size] { set(scale); });
  };
  for (int step : view::kScaleSteps) add_size(QStringLiteral("%1 %").arg(step), step);
  add_size(word(view::ComfortWord::kFitToScreen), view::kFitScale);

  QAction* full = Checkable(*menu, word(view::ComfortWord::kFullScreen), state.comfort.full_screen, actions.full_screen);
  full->setShortcut(QKeySequence(kFullScreenKey));
  Checkable(*menu, word(view::ComfortWord::kSound), state.comfort.sound, actions.sound);
  Checkable(*menu, word(view::ComfortWord::kPause), state.paused, actions.pause);

  QMenu* languages = menu->addMenu(word(view::ComfortWord::kLanguage));
  languages->setObjectName(QStringLiteral("language"));
  auto* group = new QActionGroup(languages);
  for (const std::string& language : view::Languages()) {
    QAction* action = languages->addAction(FromUtf8(view::OwnName(language)));
    action->setCheckable(true);
    // Compared by the language's code, not by the name shown.
    action->setChecked(language == state.comfort.language);
    action->setData(FromUtf8(language));
    group->addAction(action);
    QObject::connect(action, &QAction::triggered, languages, [language, set = actions.language] { set(language); });
  }

  menu->addSeparator();
  QAction* help = menu->addAction(word(view::ComfortWord::kHowToPlay), actions.help);
  help->setShortcut(QKeySequence(kHelpKey));
  QAction* ledger = menu->addAction(word(view::ComfortWord::kLedger), actions.ledger);
  ledger->setShortcut(QKeySequence(kLedgerKey));
  return menu;
}

}  // namespace magicshop::qt
