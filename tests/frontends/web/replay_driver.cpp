// One scripted game on a fixed clock with a fake platform, printed word by
// word: every word of the record and every control's caption, lines and
// numbers, then every shown text again in each language of the catalogues, as
// the view translates it; after each tax day and at the end, the books'
// figures in every language, as the ledger shows them. Built natively and as
// WebAssembly; the two outputs must be equal, so the rules, their translation
// and the books behave the same in the browser as on the desktop.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"
#include "view/books.h"
#include "view/languages.h"
#include "view/ledger_figures.h"

namespace {

using magicshop::TForm1;
using Handler = void (TForm1::*)();

// The latest entries the printed books list, as many as the panels show.
constexpr std::size_t kLatestShown = 30;

// Runs `handler` as an input the books watch, as the session does.
void Run(TForm1& form, magicshop::view::Books& books, Handler handler) {
  books.Begin(form, handler, handler == &TForm1::Timer1Timer);
  (form.*handler)();
  books.End(form);
}

// The books' figures as the ledger shows them in `language`; the money over
// time, which no language changes, only with the rules' own.
void PrintFigures(const magicshop::view::Ledger& ledger, const std::string& language) {
  using magicshop::view::LedgerFigures;
  const LedgerFigures f =
      magicshop::view::FiguresOf(ledger, magicshop::view::TranslatorFor(language), kLatestShown);
  std::printf("-- books %s\n", language.c_str());
  for (const std::string& word : f.words) std::printf("word [%s]\n", word.c_str());
  if (language == magicshop::view::kSourceLanguage) {
    std::printf("money");
    for (std::size_t i = 0; i < f.money.size(); ++i) {
      std::printf("%s%lld:%lld", i % 16 == 0 ? "\n " : " ", static_cast<long long>(f.money[i].tick),
                  static_cast<long long>(f.money[i].money));
    }
    std::printf("\ntax days");
    for (std::int64_t day : f.taxDays) std::printf(" %lld", static_cast<long long>(day));
    std::printf("\n");
  }
  for (const LedgerFigures::PeriodRow& p : f.periods) {
    std::printf("period [%s] %lld", p.name.c_str(), static_cast<long long>(p.takings));
    for (std::int64_t out : p.outgoings) std::printf(" %lld", static_cast<long long>(out));
    std::printf(" %lld %lld %lld\n", static_cast<long long>(p.tax), static_cast<long long>(p.other),
                static_cast<long long>(p.profit));
  }
  for (const LedgerFigures::ItemRow& i : f.items) {
    std::printf("item [%s] %lld %lld %lld %lld %lld\n", i.item.c_str(), static_cast<long long>(i.sold),
                static_cast<long long>(i.takings), static_cast<long long>(i.bought), static_cast<long long>(i.spent),
                static_cast<long long>(i.earned));
  }
  for (const LedgerFigures::EntryRow& e : f.latest) {
    std::printf("entry %d %lld [%s] [%s] %lld %lld\n", e.period, static_cast<long long>(e.tick), e.what.c_str(),
                e.detail.c_str(), static_cast<long long>(e.amount), static_cast<long long>(e.balance));
  }
}

void PrintBooks(const magicshop::view::Ledger& ledger, long tick) {
  std::printf("== books at tick %ld: %lld from %lld, period %d\n", tick, static_cast<long long>(ledger.Money()),
              static_cast<long long>(ledger.StartMoney()), ledger.Period());
  for (const std::string& language : magicshop::view::Languages()) PrintFigures(ledger, language);
}

// The shown texts in `language`, one control a line; the others' numbers are
// in the Japanese print already.
void PrintShown(const TForm1& form, const std::string& language) {
  const magicshop::view::Translator translate = magicshop::view::TranslatorFor(language);
  std::printf("-- %s [%s]\n", language.c_str(), translate(form.Caption).c_str());
  for (const magicshop::TControl* control : form.Controls()) {
    switch (control->Kind) {
      case magicshop::ControlKind::Label:
        std::printf("%s [%s]\n", control->Name.c_str(),
                    translate(static_cast<const magicshop::TLabel*>(control)->Caption).c_str());
        break;
      case magicshop::ControlKind::Button:
        std::printf("%s [%s]\n", control->Name.c_str(),
                    translate(static_cast<const magicshop::TButton*>(control)->Caption).c_str());
        break;
      case magicshop::ControlKind::RadioButton:
        std::printf("%s [%s]\n", control->Name.c_str(),
                    translate(static_cast<const magicshop::TRadioButton*>(control)->Caption).c_str());
        break;
      case magicshop::ControlKind::ListBox:
        std::printf("%s", control->Name.c_str());
        for (const std::string& line : static_cast<const magicshop::TListBox*>(control)->Items) {
          std::printf(" |%s", translate(line).c_str());
        }
        std::printf("\n");
        break;
      default: break;
    }
  }
}

void Print(const TForm1& form, long tick) {
  std::printf("== tick %ld\n", tick);
  for (int w = 0; w < magicshop::kRecordWords; ++w) {
    if (const std::int32_t* word = form.State.Word(w)) std::printf("W%d %d\n", w, *word);
  }
  for (std::size_t slot = 0; slot < form.State.ItemName.size(); ++slot) {
    if (!form.State.ItemName[slot].empty()) std::printf("T%zu %s\n", slot, form.State.ItemName[slot].c_str());
  }
  std::printf("BaseDir %s\n", form.State.BaseDir.c_str());
  for (const magicshop::TControl* control : form.Controls()) {
    std::printf("%s %d %d %d %d %d", control->Name.c_str(), control->Left.value(), control->Top.value(),
                control->Width.value(), control->Height.value(), control->Enabled ? 1 : 0);
    switch (control->Kind) {
      case magicshop::ControlKind::Label:
        std::printf(" [%s]", static_cast<const magicshop::TLabel*>(control)->Caption.c_str());
        break;
      case magicshop::ControlKind::Button:
        std::printf(" [%s]", static_cast<const magicshop::TButton*>(control)->Caption.c_str());
        break;
      case magicshop::ControlKind::RadioButton:
        std::printf(" %d", static_cast<const magicshop::TRadioButton*>(control)->Checked ? 1 : 0);
        break;
      case magicshop::ControlKind::ListBox: {
        const auto* list = static_cast<const magicshop::TListBox*>(control);
        std::printf(" %d", list->ItemIndex.value());
        for (const std::string& line : list->Items) std::printf(" |%s", line.c_str());
        break;
      }
      case magicshop::ControlKind::ProgressBar:
        std::printf(" %d", static_cast<const magicshop::TProgressBar*>(control)->Position.value());
        break;
      case magicshop::ControlKind::Timer:
        std::printf(" %d", static_cast<const magicshop::TTimer*>(control)->Interval.value());
        break;
      default: break;
    }
    std::printf("\n");
  }
  for (const std::string& language : magicshop::view::Languages()) {
    if (language != magicshop::view::kSourceLanguage) PrintShown(form, language);
  }
}

// Between ticks, as a player would: buy herbs, sell to every customer, equip
// what the shelf offers, set out to the forest and explore it.
void Act(TForm1& form, magicshop::view::Books& books, long tick) {
  auto& s = form.State;
  if (form.Panel3.Width > 0 || form.Panel6.Width > 0) return;
  if (s.Scene == 1 && form.Timer1.Interval != 3000) {
    Run(form, books, &TForm1::Button2Click);
  } else if (s.Scene >= 2 && s.Scene <= 5) {
    if (form.Button6.Width > 0) Run(form, books, &TForm1::Button6Click);
  } else if (s.Scene == 0) {
    if (tick % 7 == 0 && s.Money >= 20 && form.ListBox1.Items.size() < 4) {
      form.RadioButton1.Checked = true;
      Run(form, books, &TForm1::RadioButton1Click);
      form.ListBox2.ItemIndex = static_cast<int>(tick % 3);
      Run(form, books, &TForm1::Button1Click);
    }
    if (tick % 23 == 0 && !form.ListBox1.Items.empty()) {
      form.ListBox1.ItemIndex = static_cast<int>(form.ListBox1.Items.size()) - 1;
      Run(form, books, &TForm1::ListBox1DblClick);
    }
    if (tick % 97 == 0 && s.Money > 100) Run(form, books, &TForm1::Button5Click);
    if (tick % 211 == 0 && s.Money >= 200 && form.Button4.Enabled) Run(form, books, &TForm1::Button4Click);
  }
}

}  // namespace

int main() {
  magicshop::testing::FakePlatform platform;
  platform.now = 1700000000;
  TForm1 form(platform);
  form.Button12Click();
  // A full purse, so the script reaches suppliers, expeditions and battles.
  form.State.Money = 3000;
  // The books begin with the first tick, with that purse.
  magicshop::view::Books books(platform.slot);
  std::int64_t milliseconds = 0;
  constexpr long kTicks = 4000;
  for (long tick = 1; tick <= kTicks; ++tick) {
    milliseconds += form.Timer1.Interval;
    platform.now = 1700000000 + milliseconds / 1000;
    const std::int32_t period = books.Current().Period();
    Run(form, books, &TForm1::Timer1Timer);
    if (books.Current().Period() != period) PrintBooks(books.Current(), tick);
    Act(form, books, tick);
    platform.pictures_loaded.clear();
    platform.sounds_played.clear();
    if (tick % 1000 == 0) Print(form, tick);
  }
  PrintBooks(books.Current(), kTicks);
  std::printf("questions %zu errors %zu\n", platform.questions.size(), platform.errors.size());
  // The boxes' texts as each language shows them.
  for (const std::string& language : magicshop::view::Languages()) {
    const magicshop::view::Translator translate = magicshop::view::TranslatorFor(language);
    for (const auto& question : platform.questions) {
      std::printf("%s question [%s] [%s]\n", language.c_str(), translate(question.caption).c_str(),
                  translate(question.text).c_str());
    }
    for (const std::string& error : platform.errors) std::printf("%s error [%s]\n", language.c_str(), translate(error).c_str());
  }
  return 0;
}
