// The books' window: F2 opens it beside the game, which goes on; its tables
// list what was booked; Escape closes it.
#include <QApplication>
#include <QTableWidget>

#include "frontends/qt/window/ledger_window.h"
#include "tests/frontends/qt/window/game_window_fixture.h"

namespace magicshop {
namespace {

using LedgerWindowTest = GameWindowTest;

TEST_F(LedgerWindowTest, F2OpensTheBooksBesideTheGameAndEscapeClosesThem) {
  Click("Button12");
  form.State.Reputation = 50;
  Click("Button5");  // advertising: 5 G booked
  QTest::keyClick(&window, Qt::Key_F2);
  auto* books = window.findChild<qt::LedgerWindow*>("ledger");
  ASSERT_NE(books, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(books));
  EXPECT_TRUE(books->isWindow());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the game goes on";
  auto* latest = books->findChild<QTableWidget*>("latest");
  ASSERT_NE(latest, nullptr);
  ASSERT_EQ(latest->rowCount(), 1);
  EXPECT_EQ(latest->item(0, 4)->text(), "-5");
  EXPECT_EQ(latest->item(0, 5)->text(), QString::number(form.State.Money));

  // Booked while it is open: shown at its next look.
  Click("Button5");
  books->Refresh();
  EXPECT_EQ(latest->rowCount(), 2);

  // A second F2 brings the same window back.
  QTest::keyClick(&window, Qt::Key_F2);
  EXPECT_EQ(window.findChildren<qt::LedgerWindow*>("ledger").size(), 1);

  QPointer<qt::LedgerWindow> open(books);
  QTest::keyClick(books, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(open == nullptr || !open->isVisible());
}

}  // namespace
}  // namespace magicshop
