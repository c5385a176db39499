#pragma once
// The shop's books in a window of their own beside the game, which keeps
// running: money over time, each period's takings and outgoings, what sells,
// and the latest entries. The charts are drawn with Qt Charts; each has a
// table beside it, which is what a screen reader reads. The figures are the
// view's (view/ledger_figures.h); this window only draws them.
#include <QWidget>
#include <cstdint>
#include <string>

#include "view/session.h"

class QChartView;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace magicshop::qt {

class LedgerWindow : public QWidget {
 public:
  explicit LedgerWindow(QWidget* parent, const view::Session& session);

  // Draws the books again if anything was booked, or the language changed,
  // since they were last drawn.
  void Refresh();

 private:
  void Draw(const view::LedgerFigures& figures);

  const view::Session& session_;
  std::uint64_t drawn_revision_ = 0;
  std::string drawn_language_;
  bool drawn_ = false;
  QTabWidget* tabs_;
  QChartView* money_chart_;
  QChartView* period_chart_;
  QChartView* item_chart_;
  QTableWidget* money_table_;
  QTableWidget* period_table_;
  QTableWidget* item_table_;
  QTimer* timer_;
};

inline constexpr auto kLedgerKey = Qt::Key_F2;

// Opens the one books window of `window`, or brings it to the front.
void OpenLedger(QWidget& window, const view::Session& session);
// F2 on `window` does that.
void InstallLedgerKey(QWidget& window, const view::Session& session);

}  // namespace magicshop::qt
