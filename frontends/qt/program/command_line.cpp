/*
 * Declares the options, has Qt's parser read the arguments, then checks what that parser lets
 * through: stray words and languages the game does not have. A rejected command line ends the
 * process with status 1 instead of returning, so a caller that gets a result can rely on an
 * absolute dir and a known language. Whether the folder exists is not checked here.
 */
#include "frontends/qt/program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontends/qt/window/comfort_settings.h"
#include "view/languages.h"

#ifndef MAGICSHOP_VERSION
#error "MAGICSHOP_VERSION comes from the build's project version"
#endif

namespace magicshop::qt {

CommandLine ReadCommandLine(int argc, char* argv[]) {
  // A plain core application needs no display; it is gone before the real
  // application is made.
  const QCoreApplication core(argc, argv);
  // Name and version are static in Qt, so they outlive core; --version prints both.
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QCoreApplication::setApplicationVersion(QStringLiteral(MAGICSHOP_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "ルピナート: a shop of magic goods.\n\n"
      "Plays in the current folder when it holds the game's pictures in img/, else in\n"
      "$XDG_DATA_HOME/magicshop (~/.local/share/magicshop), where the save data.dat is\n"
      "kept. One game at a time plays in a folder; a second start there is refused\n"
      "(exit status 1)."));
  // -platform like the rest of Qt's programs, so one-dash words are options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.addHelpOption();
  parser.addVersionOption();
  // Naming a value makes one required: --dir with nothing after it is a parser error.
  const QCommandLineOption dir(QStringLiteral("dir"),
                               QStringLiteral("Play in <folder>: the save is kept there, and it is given links to the "
                                              "installed pictures unless it has an img/ folder of its own."),
                               QStringLiteral("folder"));
  parser.addOption(dir);
  // Joined as "a|b" for two languages, without a leading bar; both the help text and the error for
  // an unknown language show it.
  QString languages;
  for (const std::string& language : view::Languages()) {
    languages += (languages.isEmpty() ? "" : "|") + QString::fromStdString(language);
  }
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("Show the game in <language> (%1). Without it the game follows "
                                               "LANGUAGE, LC_ALL, LC_MESSAGES and LANG, and is in Japanese "
                                               "when none of them names a language it has.")
                                    .arg(languages),
                                QStringLiteral("language"));
  parser.addOption(lang);
  QCommandLineOption platform(QStringLiteral("platform"), QStringLiteral("Qt's window system plugin."),
                              QStringLiteral("name"));
  // It has to be declared, though hidden, or the parser would refuse it as unknown.
  platform.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(platform);

  parser.process(core);  // exits for --help, --version and errors
  // The parser collects words that are not options without complaint, so they are refused here.
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "magicshop: unexpected argument '%s'; see magicshop --help\n",
                 qUtf8Printable(parser.positionalArguments().first()));
    std::exit(1);
  }
  CommandLine result;
  // Started in /home/a/b, "../c" becomes /home/a/c. An absolute path is only tidied, and links are
  // not resolved.
  if (parser.isSet(dir)) result.dir = QDir::cleanPath(QDir::current().absoluteFilePath(parser.value(dir)));
  // Empty when not given; the display check in main then falls back to QT_QPA_PLATFORM.
  result.platform = parser.value(platform);
  if (parser.isSet(lang)) {
    const std::string wanted = parser.value(lang).toStdString();
    const std::vector<std::string> have = view::Languages();
    // The match is exact, including case.
    if (std::find(have.begin(), have.end(), wanted) == have.end()) {
      std::fprintf(stderr, "magicshop: no language '%s'; the game has %s\n", wanted.c_str(),
                   qUtf8Printable(languages));
      std::exit(1);
    }
    result.language = wanted;
  }
  return result;
}

}  // namespace magicshop::qt
