/*
 * Shows the session's books as charts and tables on three tabs, and keeps them current while the
 * window is open. A timer calls Refresh, which compares the books' revision and the language with
 * those last drawn and calls Draw only when one has changed. Draw works from a single set of
 * figures: it replaces the three charts, refills the tables beneath them and sets every caption
 * anew, so a change of language needs no path of its own.
 */
#include "frontends/qt/window/ledger_window.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScatterSeries>
#include <QShortcut>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <vector>

#include "view/ledger_tables.h"

namespace magicshop::qt {

namespace {

using view::LedgerFigures;
using view::LedgerWord;

constexpr int kWidth = 720;
constexpr int kHeight = 560;
// How often an open window looks whether anything new was booked.
constexpr int kRefreshMs = 1000;
// Best sellers drawn in the chart; the table lists them all.
constexpr std::size_t kChartedItems = 8;

QString FromView(const std::string& text) { return QString::fromStdString(text); }

QTableWidget* NewTable(QWidget* parent) {
  auto* table = new QTableWidget(parent);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

void Fill(QTableWidget* table, const view::LedgerTable& shown) {
  // Clearing drops the old cells and headings but keeps the table's size, so both counts are set
  // afterwards.
  table->clear();
  table->setColumnCount(static_cast<int>(shown.headings.size()));
  table->setRowCount(static_cast<int>(shown.rows.size()));
  QStringList labels;
  for (const std::string& heading : shown.headings) labels << FromView(heading);
  table->setHorizontalHeaderLabels(labels);
  for (std::size_t r = 0; r < shown.rows.size(); ++r) {
    for (std::size_t c = 0; c < shown.rows[r].size(); ++c) {
      const std::string& text = shown.rows[r][c];
      auto* cell = new QTableWidgetItem(FromView(text));
      // Figures go to the right so that their digits line up; other text stays on the left.
      cell->setTextAlignment((view::IsFigure(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // The table owns the cell from here on and deletes it at the next clear.
      table->setItem(static_cast<int>(r), static_cast<int>(c), cell);
    }
  }
  table->resizeColumnsToContents();
  table->setAccessibleName(FromView(shown.name));
}

QChartView* NewChartView(QWidget* parent) {
  auto* view = new QChartView(new QChart, parent);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumHeight(220);
  view->setFocusPolicy(Qt::NoFocus);  // the table beside it is what the keyboard reaches
  return view;
}

// A fresh chart for `view`, titled, with its legend at the bottom.
QChart* FreshChart(QChartView* view, const std::string& title) {
  auto* chart = new QChart;
  chart->setTitle(FromView(title));
  chart->legend()->setAlignment(Qt::AlignBottom);
  // setChart hands the old chart back to the caller, who must delete it or one would leak at each
  // redraw. Its series and axes go with it, so no pointer to them may be kept between calls of
  // Draw.
  QChart* old = view->chart();
  view->setChart(chart);
  delete old;
  view->setAccessibleName(FromView(title));
  return chart;
}

// Hands back the chart view and the table through its reference parameters; both belong to the
// page. The chart gets three fifths of the stretch, the table two.
QWidget* Page(QWidget* parent, QChartView*& chart, QTableWidget*& table) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  chart = NewChartView(page);
  table = NewTable(page);
  layout->addWidget(chart, 3);
  layout->addWidget(table, 2);
  return page;
}

}  // namespace

LedgerWindow::LedgerWindow(QWidget* parent, const view::Session& session) : QWidget(parent), session_(session) {
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);
  // OpenLedger finds an open window by this name, which keeps it to one per game window.
  setObjectName(QStringLiteral("ledger"));
  resize(kWidth, kHeight);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  // The tabs start without text. Draw names them by position, so their order here must match the
  // indices 0, 1 and 2 there.
  tabs_->addTab(Page(tabs_, money_chart_, money_table_), QString());
  tabs_->addTab(Page(tabs_, period_chart_, period_table_), QString());
  tabs_->addTab(Page(tabs_, item_chart_, item_table_), QString());
  money_table_->setObjectName(QStringLiteral("latest"));
  period_table_->setObjectName(QStringLiteral("periods"));
  item_table_->setObjectName(QStringLiteral("items"));
  layout->addWidget(tabs_);
  auto* close = new QPushButton(this);
  close->setObjectName(QStringLiteral("close"));
  layout->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  timer_ = new QTimer(this);
  connect(timer_, &QTimer::timeout, this, &LedgerWindow::Refresh);
  timer_->start(kRefreshMs);
  // The first drawing can't wait for the timer, or the window would stand empty for a second. It
  // comes after all widgets are made, because Draw uses the tabs, the charts, the tables and the
  // close button.
  Refresh();
  tabs_->setFocus();
}

void LedgerWindow::Refresh() {
  const view::Ledger& books = session_.Books();
  // drawn_ lets the first call through, when there is no drawn revision or language to compare
  // with yet.
  if (drawn_ && books.Revision() == drawn_revision_ && session_.Language() == drawn_language_) return;
  drawn_ = true;
  drawn_revision_ = books.Revision();
  drawn_language_ = session_.Language();
  Draw(session_.BookFigures());
}

void LedgerWindow::Draw(const LedgerFigures& f) {
  const auto word = [&f](LedgerWord w) { return f.Word(w); };
  // The tables come in another order than the tabs: 0 holds the periods, 1 the items and 2 the
  // latest money entries.
  const std::vector<view::LedgerTable> tables = view::TablesOf(f);
  setWindowTitle(FromView(word(LedgerWord::Title)));
  tabs_->setTabText(0, FromView(word(LedgerWord::MoneyChart)));
  tabs_->setTabText(1, FromView(word(LedgerWord::PeriodsChart)));
  tabs_->setTabText(2, FromView(word(LedgerWord::BestSellers)));
  // Found by the name the constructor gave it; renaming the button there alone would make this a
  // null pointer.
  findChild<QPushButton*>(QStringLiteral("close"))->setText(FromView(word(LedgerWord::Close)));

  // Money over time, the tax days marked on the line.
  {
    QChart* chart = FreshChart(money_chart_, word(LedgerWord::MoneyChart));
    auto* money = new QLineSeries;
    money->setName(FromView(word(LedgerWord::Money)));
    auto* taxDays = new QScatterSeries;
    taxDays->setName(FromView(word(LedgerWord::TaxDay)));
    taxDays->setMarkerSize(9);
    // Starting both at zero keeps the zero line within the chart, whether the money stays above it
    // or falls below.
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::size_t next_tax = 0;
    for (const LedgerFigures::MoneyPoint& p : f.money) {
      money->append(static_cast<qreal>(p.tick), static_cast<qreal>(p.money));
      low = std::min(low, p.money);
      high = std::max(high, p.money);
      // A tax day's dot where the tax left the money: the last point at its tick.
      const bool last_at_tick = &p == &f.money.back() || (&p + 1)->tick != p.tick;
      // Walks the tax days alongside the money points, so both must be in ascending order of tick.
      // With points at 10, 10 and 20 and tax days 10 and 15, the first point is passed over, the
      // second gets the dot for 10, and 15 is dropped at 20 because no point lies on it.
      while (last_at_tick && next_tax < f.taxDays.size() && f.taxDays[next_tax] <= p.tick) {
        if (f.taxDays[next_tax] == p.tick) taxDays->append(static_cast<qreal>(p.tick), static_cast<qreal>(p.money));
        ++next_tax;
      }
    }
    chart->addSeries(money);
    chart->addSeries(taxDays);
    auto* x = new QValueAxis;
    x->setTitleText(FromView(word(LedgerWord::Heartbeat)));
    x->setLabelFormat(QStringLiteral("%d"));
    // back() needs at least one money point. If the only one is at tick 0, the axis still runs
    // from 0 to 1.
    x->setRange(0, std::max<qreal>(1, static_cast<qreal>(f.money.back().tick)));
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%d"));
    // Keeps the range at least 10 high: low 0 and high 0 give 0 to 10, low -5 and high 0 give -5
    // to 5.
    y->setRange(static_cast<qreal>(low), static_cast<qreal>(std::max<std::int64_t>(high, low + 10)));
    // Rounds the range as it stands, so it has to come after setRange.
    x->applyNiceNumbers();
    y->applyNiceNumbers();
    // An axis must belong to the chart before a series can attach to it; the same goes for the
    // series, added above.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(money), static_cast<QAbstractSeries*>(taxDays)}) {
      s->attachAxis(x);
      s->attachAxis(y);
    }
    Fill(money_table_, tables[2]);
  }

  // Each period: takings up, outgoings and tax down.
  {
    QChart* chart = FreshChart(period_chart_, word(LedgerWord::PeriodsChart));
    auto* bars = new QStackedBarSeries;
    auto* takings = new QBarSet(FromView(word(LedgerWord::Takings)));
    std::vector<QBarSet*> outgoings;
    // One set per kind of outgoing, in the order of the enum, so that outgoings[k] here and
    // p.outgoings[k] below mean the same kind.
    for (std::size_t k = 0; k < view::kOutgoingCount; ++k) {
      outgoings.push_back(new QBarSet(FromView(word(view::WordOf(static_cast<view::Outgoing>(k))))));
    }
    auto* tax = new QBarSet(FromView(word(LedgerWord::Tax)));
    QStringList names;
    for (const LedgerFigures::PeriodRow& p : f.periods) {
      names << FromView(p.name);
      *takings << static_cast<qreal>(p.takings);
      // Negative values stack downward from zero: takings of 100, outgoings of 30 and tax of 20
      // give a bar from -50 to 100.
      for (std::size_t k = 0; k < view::kOutgoingCount; ++k) *outgoings[k] << -static_cast<qreal>(p.outgoings[k]);
      *tax << -static_cast<qreal>(p.tax);
    }
    bars->append(takings);
    for (QBarSet* set : outgoings) bars->append(set);
    bars->append(tax);
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(names);
    x->setTitleText(FromView(word(LedgerWord::Period)));
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // Attached before the range is set: the axis takes its first range from the bars, and the line
    // below widens that one.
    bars->attachAxis(x);
    bars->attachAxis(y);
    // Never an empty range: nice numbers of nothing are no numbers.
    y->setRange(std::min(-1.0, y->min()), std::max(1.0, y->max()));
    y->applyNiceNumbers();
    Fill(period_table_, tables[0]);
  }

  // What sells, and what its stock earned.
  {
    QChart* chart = FreshChart(item_chart_, word(LedgerWord::BestSellers));
    auto* bars = new QHorizontalBarSeries;
    auto* takings = new QBarSet(FromView(word(LedgerWord::Takings)));
    auto* spent = new QBarSet(FromView(word(LedgerWord::Spent)));
    QStringList names;
    // With fewer items than the limit, all of them are drawn.
    const std::size_t charted = std::min(f.items.size(), kChartedItems);
    // Drawn bottom up: the best seller goes on top.
    for (std::size_t i = charted; i-- > 0;) {
      // With three items i runs 2, 1, 0. With none the loop ends at its first test, before the
      // unsigned index could be used. Names and values are added in the same pass, so each bar
      // keeps its own label.
      names << FromView(f.items[i].item);
      *takings << static_cast<qreal>(f.items[i].takings);
      *spent << static_cast<qreal>(f.items[i].spent);
    }
    bars->append(takings);
    bars->append(spent);
    chart->addSeries(bars);
    auto* y = new QBarCategoryAxis;
    y->append(names);
    y->setTruncateLabels(false);
    auto* x = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    bars->attachAxis(y);
    // Starts at zero and reaches at least 1, so the axis has a length even when there are no
    // items. The upper end is read after attaching, as for the periods.
    x->setRange(0, std::max(1.0, x->max()));
    x->applyNiceNumbers();
    Fill(item_table_, tables[1]);
  }
}

void OpenLedger(QWidget& window, const view::Session& session) {
  auto* books = window.findChild<LedgerWindow*>(QStringLiteral("ledger"), Qt::FindDirectChildrenOnly);
  if (books == nullptr) {
    books = new LedgerWindow(&window, session);
    // Beside the game, which goes on, rather than over it.
    const QRect game = window.frameGeometry();
    // With the game at 100 and 900 wide, the ledger goes to 1000. Its 720 pixels fit a screen 1920
    // wide; on one 1600 wide they don't, so the left side is tried: 100 - 720 is off the screen
    // and becomes its left edge. Only a new window is placed; one already open stays where the
    // player put it.
    const QRect screen = window.screen()->availableGeometry();
    const int right = game.right() + 1;
    books->move(right + books->width() <= screen.right() ? right : std::max(screen.left(), game.left() - books->width()),
                game.top());
  }
  books->show();
  books->raise();
  books->activateWindow();
}

void InstallLedgerKey(QWidget& window, const view::Session& session) {
  auto* key = new QShortcut(QKeySequence(kLedgerKey), &window);
  key->setContext(Qt::WindowShortcut);
  // Both are captured by reference. The shortcut is the window's child and goes with it, but the
  // session must live as long as the shortcut can fire.
  QObject::connect(key, &QShortcut::activated, &window, [&window, &session] { OpenLedger(window, session); });
}

}  // namespace magicshop::qt
