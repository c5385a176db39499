#include "frontends/qt/window/comfort_settings.h"

#include <QSettings>
#include <QString>

namespace magicshop::qt {

namespace {

QSettings File() {
  // In the place the system keeps each user's settings: on Linux a text
  // file a player can read.
  return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

QString Key(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

}  // namespace

view::Comfort ReadComfort() {
  const QSettings settings = File();
  return view::ComfortFrom([&settings](std::string_view name) -> std::optional<std::string> {
    const QVariant value = settings.value(Key(name));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
  });
}

void KeepComfort(const view::Comfort& comfort) {
  QSettings settings = File();
  view::StoreComfort(comfort, [&settings](std::string_view name, const std::string& value) {
    settings.setValue(Key(name), QString::fromStdString(value));
  });
}

}  // namespace magicshop::qt
