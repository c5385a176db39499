// One scripted game on a fixed clock with a fake platform, printed word by
// word: every word of the record and every control's caption, lines and
// numbers, then every shown text again in each language of the catalogues, as
// the view translates it. Built natively and as WebAssembly; the two outputs
// must be equal, so the rules and their translation behave the same in the
// browser as on the desktop.
#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/support/fake_platform.h"
#include "game/form/form1.h"
#include "view/languages.h"

namespace {

using magicshop::TForm1;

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
void Act(TForm1& form, long tick) {
  auto& s = form.State;
  if (form.Panel3.Width > 0 || form.Panel6.Width > 0) return;
  if (s.Scene == 1 && form.Timer1.Interval != 3000) {
    form.Button2Click();
  } else if (s.Scene >= 2 && s.Scene <= 5) {
    if (form.Button6.Width > 0) form.Button6Click();
  } else if (s.Scene == 0) {
    if (tick % 7 == 0 && s.Money >= 20 && form.ListBox1.Items.size() < 4) {
      form.RadioButton1.Checked = true;
      form.RadioButton1Click();
      form.ListBox2.ItemIndex = static_cast<int>(tick % 3);
      form.Button1Click();
    }
    if (tick % 23 == 0 && !form.ListBox1.Items.empty()) {
      form.ListBox1.ItemIndex = static_cast<int>(form.ListBox1.Items.size()) - 1;
      form.ListBox1DblClick();
    }
    if (tick % 97 == 0 && s.Money > 100) form.Button5Click();
    if (tick % 211 == 0 && s.Money >= 200 && form.Button4.Enabled) form.Button4Click();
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
  std::int64_t milliseconds = 0;
  constexpr long kTicks = 4000;
  for (long tick = 1; tick <= kTicks; ++tick) {
    milliseconds += form.Timer1.Interval;
    platform.now = 1700000000 + milliseconds / 1000;
    form.Timer1Timer();
    Act(form, tick);
    platform.pictures_loaded.clear();
    platform.sounds_played.clear();
    if (tick % 1000 == 0) Print(form, tick);
  }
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
