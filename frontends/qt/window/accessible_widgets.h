#pragma once
// The game's widgets as Qt's accessibility interface (AT-SPI on Linux) shows
// them to screen readers. Qt's own widgets bring their roles and states
// (buttons, radio buttons, lists with their lines, bars with their value,
// labels as static text); here the rest: pictures as graphics with a name,
// panels and the window listing only the controls that are shown, the names
// the view gives controls without a caption, and the texts that are read out
// when they change.
#include <QAccessibleEvent>
#include <QWidget>
#include <memory>

#include "view/accessibility.h"

namespace magicshop::qt {

// The property of a control's widget that is false while the view does not
// expose it (under a cover panel).
inline constexpr const char* kExposedProperty = "magicshopExposed";

// Makes Qt ask us for the interfaces of the game's own widget classes. Once
// per program, before any screen reader asks.
void InstallAccessibleWidgets();

// Tells `widget`'s screen-reader side what the view reports for its control.
void ShowAccessible(QWidget& widget, const view::Accessible& accessible, unsigned changes);

// The event that has a screen reader say a live text's change (an
// announcement, or where this Qt has none a text change), or none; the
// widget keeps what it said, for the next.
std::unique_ptr<QAccessibleEvent> Announcement(QWidget& widget, const view::Accessible& accessible, unsigned changes);

}  // namespace magicshop::qt
