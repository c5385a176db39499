/*
 * Gathers the environment, the start folder and the possible picture places into a StartPlace, has
 * the desktop code choose a folder from it, then creates, locks, links and enters that folder in
 * this order. Failures that arrive as FolderError end in one catch, which tells the player in
 * their language and returns null. On success the caller owns the lock and must keep it while the
 * game runs.
 */
#include "frontends/qt/program/enter_play_folder.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

#include "frontends/qt/desktop/play_folder.h"
#include "frontends/qt/program/start_messages.h"
#include "view/start_texts.h"

#ifndef MAGICSHOP_BUILD_ASSETS_FROM_EXE
// Empty stands for no build tree assets to try.
#define MAGICSHOP_BUILD_ASSETS_FROM_EXE ""
#endif

namespace magicshop::qt {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one both come back as "", which is how StartPlace marks unset.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// With HOME unset or empty the user's entry in the password database is asked. "" is left when
// that has no folder either.
std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

fs::path StartFolder() {
  std::error_code error;
  fs::path start = fs::current_path(error);  // fails when the folder has been removed
  return error ? fs::path() : start;
}

QString Native(const fs::path& path) { return QString::fromStdString(path.string()); }

QString PathLines(const std::vector<fs::path>& paths) {
  QStringList lines;
  for (const fs::path& path : paths) lines << Native(path);
  return lines.join(QLatin1Char('\n'));
}

// Turns the error's kind into translated text, followed by the places concerned, one per line.
// Only kCannotPrepare adds the untranslated detail, in brackets.
QString Explain(const desktop::FolderError& error, const view::Translator& translate) {
  using Kind = desktop::FolderError::Kind;
  const auto said = [&](const char* text) { return QString::fromStdString(translate(text)); };
  switch (error.kind()) {
    case Kind::kNoPictures:
      return said(view::kNoPictures) + QLatin1Char('\n') + PathLines(error.paths());
    case Kind::kNoHome:
      return said(view::kNoHome);
    case Kind::kInstallFolder:
      return said(view::kInstallFolder) + QLatin1Char('\n') + PathLines(error.paths());
    case Kind::kCannotPrepare:
      return said(view::kCannotPrepare) + QLatin1Char('\n') + PathLines(error.paths()) + QStringLiteral("\n(") +
             QString::fromUtf8(error.what()) + QStringLiteral(")");
  }
  // Reached only by a value outside the enumerators; the switch has no default.
  return QString::fromUtf8(error.what());
}

}  // namespace

std::unique_ptr<desktop::FolderLock> EnterPlayFolder(const std::optional<QString>& dir,
                                                     const view::Translator& translate) {
  const QString title = QString::fromStdString(translate(view::kStartTitle));
  desktop::StartPlace place;
  place.start_dir = StartFolder();
  if (dir) place.chosen_dir = fs::path(dir->toStdString());
  place.xdg_data_home = Environment("XDG_DATA_HOME");
  place.home = HomeFolder();
  place.picture_sources = desktop::PictureSources(QCoreApplication::applicationDirPath().toStdString(),
                                                  MAGICSHOP_BUILD_ASSETS_FROM_EXE);
  try {
    const desktop::PlayFolder play = desktop::ChoosePlayFolder(place);
    desktop::CreatePlayFolder(play.folder);
    // The folder must exist before it can be locked, and the lock comes before the links, so a
    // second start leaves the links of a running game alone. Returning null or throwing from here
    // on destroys the lock object.
    auto lock = std::make_unique<desktop::FolderLock>(play.folder);
    switch (lock->outcome()) {
      case desktop::FolderLock::Outcome::kTaken:
        break;
      case desktop::FolderLock::Outcome::kBusy:
        TellPlayer(StartBox::kError, title,
                   QString::fromStdString(translate(view::kFolderBusy)) + QLatin1Char('\n') + Native(play.folder));
        return nullptr;
      case desktop::FolderLock::Outcome::kUnavailable:
        // A folder the game cannot write to: no save can be overwritten there.
        std::fprintf(stderr, "magicshop: cannot lock %s; playing on without the lock\n", play.folder.c_str());
        break;
    }
    desktop::LinkPictures(play);
    std::error_code error;
    // Entered last, because the game reads img/, midi/ and data.dat relative to the current
    // directory. The error code is turned into a FolderError so that the catch below explains it
    // like the others.
    fs::current_path(play.folder, error);
    if (error) {
      throw desktop::FolderError(desktop::FolderError::Kind::kCannotPrepare, {play.folder},
                                 "cannot enter the folder: " + error.message());
    }
    return lock;
  } catch (const desktop::FolderError& error) {
    TellPlayer(StartBox::kError, title, Explain(error, translate));
    return nullptr;
  }
}

}  // namespace magicshop::qt
