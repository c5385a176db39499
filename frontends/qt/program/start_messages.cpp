/*
 * Writes a start-up message to standard error, then shows it with its line breaks in a box.
 */
#include "frontends/qt/program/start_messages.h"

#include <QMessageBox>
#include <cstdio>

namespace magicshop::qt {

void TellPlayer(StartBox kind, const QString& title, const QString& text) {
  QString line = text;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  std::fprintf(stderr, "magicshop: %s\n", qUtf8Printable(line));
  // Flushed first, because the box blocks until closed.
  std::fflush(stderr);
  if (kind == StartBox::kError) {
    QMessageBox::critical(nullptr, title, text);
  } else {
    QMessageBox::warning(nullptr, title, text);
  }
}

}  // namespace magicshop::qt
