// The window's colours come from the classic scheme, never from the desktop:
// a dark desktop changes nothing, and disabled controls show grey captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <optional>

#include "tests/frontends/qt/window/game_window_fixture.h"
#include "view/colors.h"

namespace magicshop {
namespace {

QRgb Rgb(std::uint32_t rgb) { return 0xFF000000u | rgb; }

QImage Shot(QWidget* widget) {
  QCoreApplication::processEvents();  // a list lays out its lines later
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The darkest grey level within `area` of the picture.
int Darkest(const QImage& image, const QRect& area) {
  int darkest = 255;
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  }
  return darkest;
}

int CountColour(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  }
  return count;
}

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The pixel that stands out most from the picture's corner (the background):
// the heart of the caption's strokes.
QRgb Strongest(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  QRgb strongest = background;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Distance(image.pixel(x, y), background) > Distance(strongest, background)) strongest = image.pixel(x, y);
    }
  }
  return strongest;
}

// A point of `panel` with no child over it, away from its bevel.
std::optional<QPoint> BarePoint(QWidget* panel) {
  for (int y = 4; y < panel->height() - 4; y += 3) {
    for (int x = 4; x < panel->width() - 4; x += 3) {
      if (panel->childAt(x, y) == nullptr) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

class DarkDesktop {
 public:
  DarkDesktop() : saved_(QApplication::palette()) {
    QPalette dark;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase}) {
      dark.setColor(role, QColor(0x20, 0x20, 0x24));
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      dark.setColor(role, QColor(0xEE, 0xEE, 0xEE));
    }
    dark.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    QApplication::setPalette(dark);
  }
  ~DarkDesktop() { QApplication::setPalette(saved_); }

 private:
  QPalette saved_;
};

// The desktop turns dark before the window is made.
struct OnDarkDesktop {
  DarkDesktop desktop;
};
class DarkDesktopWindowTest : public OnDarkDesktop, public GameWindowTest {};

TEST_F(DarkDesktopWindowTest, ChangesNoColour) {
  Click("Button12");
  form.ListBox1.Items = {"薬草", "白キノコ"};
  form.ListBox1.ItemIndex = -1;
  window.Sync();

  // The shelf: white with black lines.
  auto* shelf = Widget<QListWidget>("ListBox1");
  const QImage list = Shot(shelf->viewport());
  EXPECT_EQ(list.pixel(list.width() - 3, list.height() - 3), Rgb(0xFFFFFF));
  EXPECT_LT(Darkest(list, shelf->visualItemRect(shelf->item(0))), 0x40);

  // The side panel in its teal, the money strip olive with white text, and a
  // label without a colour of its own in black on its parent.
  QWidget* side = window.WidgetOf("Panel2");
  const std::optional<QPoint> bare = BarePoint(side);
  ASSERT_TRUE(bare);
  EXPECT_EQ(Shot(side).pixel(*bare), Rgb(0x008080));
  const QImage money = Shot(window.WidgetOf("Label1"));
  EXPECT_EQ(money.pixel(0, money.height() - 1), Rgb(0x808000));
  EXPECT_GT(CountColour(money, Rgb(0xFFFFFF)), 0);
  EXPECT_LT(Darkest(Shot(window.WidgetOf("Label28")), QRect(0, 0, 100, 100)), 0x40);

  // The toolkit's controls paint with the classic scheme.
  const view::SystemScheme& scheme = view::ClassicScheme();
  const QPalette button = window.WidgetOf("Button2")->palette();
  EXPECT_EQ(button.color(QPalette::Button).rgb(), Rgb(scheme.buttonFace));
  EXPECT_EQ(button.color(QPalette::ButtonText).rgb(), Rgb(scheme.buttonText));
  const QPalette bar = window.WidgetOf("ProgressBar1")->palette();
  EXPECT_EQ(bar.color(QPalette::Highlight).rgb(), Rgb(scheme.highlight));
  EXPECT_EQ(bar.color(QPalette::Base).rgb(), Rgb(scheme.windowBackground));
}

// A disabled button or radio button has a grey caption; enabled, its own
// colour (black on the buttons, silver on the radio buttons over the teal).
TEST_F(GameWindowTest, DisabledControlsShowGreyCaptions) {
  Click("Button12");
  const QRgb grey = Rgb(view::ClassicScheme().grayText);
  const struct {
    TControl* control;
    QPalette::ColorRole role;
    QRgb caption;
    int text_left;  // where the caption starts, past a radio button's indicator
  } cases[] = {
      {&form.Button2, QPalette::ButtonText, Rgb(0x000000), 4},
      {&form.Button4, QPalette::ButtonText, Rgb(0x000000), 4},
      {&form.RadioButton1, QPalette::WindowText, Rgb(0xC0C0C0), 20},
  };
  for (const auto& c : cases) {
    QWidget* widget = window.WidgetOf(c.control->Name);
    // As the player sees it: on its parent's surface.
    const QRect caption = QRect(widget->pos(), widget->size()).adjusted(c.text_left, 3, -4, -3);
    auto shot = [&] {
      QCoreApplication::processEvents();
      return Shot(widget->parentWidget()).copy(caption);
    };

    c.control->Enabled = true;
    window.Sync();
    // Antialiasing leaves the strokes' hearts within a few steps of the colour.
    EXPECT_LE(Distance(Strongest(shot()), c.caption), 0x30) << c.control->Name;

    c.control->Enabled = false;
    window.Sync();
    EXPECT_FALSE(widget->isEnabled()) << c.control->Name;
    EXPECT_EQ(widget->palette().color(QPalette::Disabled, c.role).rgb(), grey) << c.control->Name;
    EXPECT_LE(Distance(Strongest(shot()), grey), 0x30) << c.control->Name;
    c.control->Enabled = true;
    window.Sync();
  }
}

}  // namespace
}  // namespace magicshop
