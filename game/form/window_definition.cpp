/*
 * Holds the window's layout as constant data: one record for the form itself and one row for each
 * control. A row pairs a control's name with an accessor that finds that control in whichever
 * TForm1 it is given, so the table belongs to no particular window. The order of rows carries
 * meaning: a panel's row comes before the rows that name it as parent, and among rows of one
 * parent a later one lies above an earlier one. Callers reach the data through the functions at
 * the end, and a position found by name is an index into the same list.
 */
#include "game/form/window_definition.h"

#include "game/form/form1.h"

namespace magicshop {

namespace {

// Fills the first two fields of a row, name and get, from one token, so the name cannot drift from
// the member it reaches and a renamed member stops the build here. The accessor is a captureless
// lambda, which converts to a plain function pointer; a pointer to member would not do, since a
// pointer to a TLabel member does not convert to one to a TControl member. The parent column gets
// no such help: it is a plain string, and the compiler accepts a misspelt one.
#define CONTROL(n) #n, [](TForm1& f) -> TControl& { return f.n; }

using K = ControlKind;

// Font height, font colour, bold, background.
constexpr Look Text(int height, Color color, bool bold = false, Color background = kInherit) {
  // The background comes last, so a row that sets it must spell out bold too: Text(12, kYellow,
  // false, kMaroon) is yellow on maroon, not bold. Left out, as in Text(15, kAqua), the background
  // is kInherit.
  return Look{height, color, bold, background};
}
// For panels, which set a background but no font of their own: the height stays 0 and the font
// colour kInherit. Text given to such a panel, like the caption of Panel5, therefore has no size
// or colour named in its row.
constexpr Look Fill(Color background) { return Look{0, kInherit, false, background}; }
// Leaves each field at the default that Look gives it. It suits rows with nothing to say about
// looks, such as the timer and the images, and also labels content with the window's font, such as
// Label18.
constexpr Look kPlain{};

// The values follow the field order of FormDefinition. The client size is what the panels below
// are measured against: Panel1 is exactly 688 wide, Panel2 ends at 344 + 340 = 684 across and 61 +
// 388 = 449 down, 4 short of each edge, and Panel6, at 690 by 457 from the corner, covers the
// whole area and everything listed before it. Panel4 and Panel5 have the same height but width 0,
// so they cover nothing as defined.
const FormDefinition kForm = {
    "ルピナート(フリー版)", 688, 453, Look{12, kWindowText, false, kBlack}, "ＭＳ Ｐゴシック",
};

// Within each parent, bottom to top. Labels and images draw on their parent's
// surface, below the parent's other controls.
const std::vector<ControlDefinition> kControls = {
    // The window itself.
    {CONTROL(Image1), K::Image, "", 72, 72, 200, 200, "", kPlain, nullptr},
    {CONTROL(Label3), K::Label, "", 8, 296, 6, 13, "", Text(13, kWhite, true), nullptr},
    {CONTROL(Label13), K::Label, "", 8, 384, 54, 12, "  ラジオ：  ", Text(12, kYellow, false, kMaroon), nullptr},
    {CONTROL(Label14), K::Label, "", 64, 384, 6, 13, "", Text(13, kTooltipBackground, true), nullptr},
    {CONTROL(Panel1), K::Panel, "", 0, 0, 688, 57, "", Fill(kOlive), nullptr},
    {CONTROL(Panel2), K::Panel, "", 344, 61, 340, 388, "", Fill(kDesktopBackground), nullptr},
    {CONTROL(Button2), K::Button, "", 48, 416, 75, 25, "売る", kPlain, &TForm1::Button2Click},
    {CONTROL(Button3), K::Button, "", 128, 416, 75, 25, "売らない", kPlain, &TForm1::Button3Click},
    {CONTROL(Button5), K::Button, "", 240, 416, 75, 25, "宣伝", kPlain, &TForm1::Button5Click},
    {CONTROL(Button6), K::Button, "", 128, 355, 0, 25, "探索", kPlain, &TForm1::Button6Click},
    {CONTROL(Panel4), K::Panel, "", 0, 0, 0, 457, "", Fill(kOlive), nullptr},
    {CONTROL(Panel5), K::Panel, "", 0, 0, 0, 457, "Panel5", Fill(kPurple), nullptr},
    {CONTROL(Panel6), K::Panel, "", 0, 0, 690, 457, "", Fill(kWindowFrame), nullptr},
    {CONTROL(Timer1), K::Timer, "", 0, 0, 0, 0, "", kPlain, &TForm1::Timer1Timer},

    // The top bar.
    {CONTROL(Label1), K::Label, "Panel1", 8, 8, 45, 15, "所持金", Text(15, kWindowBackground, false, kOlive), nullptr},
    {CONTROL(Label2), K::Label, "Panel1", 64, 8, 5, 15, "", Text(15, kAqua), nullptr},
    {CONTROL(Label6), K::Label, "Panel1", 8, 32, 60, 15, "店の評判", Text(15, kWindowBackground), nullptr},
    {CONTROL(Label7), K::Label, "Panel1", 80, 32, 5, 15, "", Text(15, kAqua), nullptr},
    {CONTROL(Label8), K::Label, "Panel1", 108, 35, 4, 12, "", Text(12, kWindowBackground), nullptr},
    {CONTROL(Button4), K::Button, "Panel1", 240, 8, 75, 25, "森に行く", kPlain, &TForm1::Button4Click},
    {CONTROL(Button7), K::Button, "Panel1", 320, 8, 75, 25, "山に行く", kPlain, &TForm1::Button7Click},
    {CONTROL(Button8), K::Button, "Panel1", 400, 8, 75, 25, "川に行く", kPlain, &TForm1::Button8Click},
    {CONTROL(Button9), K::Button, "Panel1", 480, 8, 0, 25, "遺跡に行く", kPlain, &TForm1::Button9Click},
    {CONTROL(Button10), K::Button, "Panel1", 632, 8, 49, 17, "save", kPlain, &TForm1::Button10Click},
    {CONTROL(Button11), K::Button, "Panel1", 632, 32, 49, 17, "終了", Text(11, kWindowText), &TForm1::Button11Click},

    // The shop's side panel.
    {CONTROL(Label4), K::Label, "Panel2", 24, 8, 48, 12, "陳列商品", Text(12, kSilver), nullptr},
    {CONTROL(Label5), K::Label, "Panel2", 24, 200, 60, 12, "仕入れ商品", Text(12, kSilver), nullptr},
    {CONTROL(Label15), K::Label, "Panel2", 212, 120, 4, 13, "", Text(13, kLime), nullptr},
    {CONTROL(Label16), K::Label, "Panel2", 212, 136, 4, 13, "", Text(13, kYellow), nullptr},
    {CONTROL(Label17), K::Label, "Panel2", 232, 104, 76, 12, "  用心棒装備  ", Text(12, kMaroon, false, kSilver), nullptr},
    {CONTROL(Label18), K::Label, "Panel2", 212, 152, 36, 12, "攻撃力", kPlain, nullptr},
    {CONTROL(Label19), K::Label, "Panel2", 212, 168, 36, 12, "防御力", kPlain, nullptr},
    {CONTROL(Label20), K::Label, "Panel2", 264, 152, 6, 12, "0", Text(12, kAqua), nullptr},
    {CONTROL(Label21), K::Label, "Panel2", 264, 168, 6, 12, "0", Text(12, kAqua), nullptr},
    {CONTROL(Label22), K::Label, "Panel2", 212, 24, 26, 13, "売上", Text(13, kWindowBackground), nullptr},
    {CONTROL(Label23), K::Label, "Panel2", 212, 40, 39, 13, "仕入他", Text(13, kWindowBackground), nullptr},
    {CONTROL(Label24), K::Label, "Panel2", 212, 56, 39, 13, "所得税", Text(13, kWindowBackground), nullptr},
    {CONTROL(Label25), K::Label, "Panel2", 256, 24, 7, 13, "0", Text(13, kNavy), nullptr},
    {CONTROL(Label26), K::Label, "Panel2", 256, 40, 7, 13, "0", Text(13, kNavy), nullptr},
    {CONTROL(Label27), K::Label, "Panel2", 256, 56, 7, 13, "0", Text(13, kYellow), nullptr},
    {CONTROL(Label28), K::Label, "Panel2", 272, 80, 35, 13, "10000", Text(13, kWindowText), nullptr},
    {CONTROL(Label29), K::Label, "Panel2", 212, 80, 46, 12, "納税まで", Text(12, kWhite), nullptr},
    {CONTROL(ListBox1), K::ListBox, "Panel2", 16, 24, 185, 161, "", kPlain, &TForm1::ListBox1DblClick},
    {CONTROL(ListBox2), K::ListBox, "Panel2", 16, 216, 185, 105, "", kPlain, nullptr},
    {CONTROL(RadioButton1), K::RadioButton, "Panel2", 208, 216, 113, 17, "薬草農園", Text(12, kMenuBackground), &TForm1::RadioButton1Click},
    {CONTROL(Button1), K::Button, "Panel2", 80, 344, 75, 25, "仕入れる", kPlain, &TForm1::Button1Click},
    {CONTROL(RadioButton2), K::RadioButton, "Panel2", 208, 240, 113, 17, "(有)ミナミ剣刀", Text(12, kMenuBackground), &TForm1::RadioButton2Click},
    {CONTROL(RadioButton3), K::RadioButton, "Panel2", 208, 264, 113, 17, "駿河屋防具店㈱", Text(12, kMenuBackground), &TForm1::RadioButton3Click},
    {CONTROL(RadioButton4), K::RadioButton, "Panel2", 208, 288, 137, 17, "財団法人　魔法協会", Text(12, kMenuBackground), &TForm1::RadioButton4Click},
    {CONTROL(Panel3), K::Panel, "Panel2", 0, 0, 0, 388, "", Fill(kSilver), nullptr},

    // The battle panel.
    {CONTROL(Image2), K::Image, "Panel3", 168, 200, 100, 100, "", kPlain, nullptr},
    {CONTROL(Image3), K::Image, "Panel3", 80, 55, 100, 100, "", kPlain, nullptr},
    {CONTROL(Label9), K::Label, "Panel3", 152, 336, 54, 15, "LEVEL 3", Text(15, kWindowText), nullptr},
    {CONTROL(ProgressBar1), K::ProgressBar, "Panel3", 80, 304, 193, 16, "", kPlain, nullptr},
    {CONTROL(ProgressBar2), K::ProgressBar, "Panel3", 80, 32, 193, 16, "", kPlain, nullptr},

    // The ending panel.
    {CONTROL(Label10), K::Label, "Panel4", 80, 168, 174, 16, "あなたは魔力を得ました。", Text(16, kWindowBackground), nullptr},
    {CONTROL(Label11), K::Label, "Panel4", 80, 240, 528, 16,
     "そう、念願のルピナートになれたのです。そして、これからが本当の冒険の始まり", Text(16, kWindowBackground), nullptr},
    {CONTROL(Label12), K::Label, "Panel4", 80, 304, 448, 16,
     "です。"
     "　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　　"
     "第1部　完",
     Text(16, kWindowBackground), nullptr},
    {CONTROL(Image5), K::Image, "Panel4", 144, 32, 400, 100, "", kPlain, nullptr},

    // The game-over panel.
    {CONTROL(Image4), K::Image, "Panel5", 152, 32, 400, 400, "", kPlain, nullptr},

    // The title panel.
    {CONTROL(Image6), K::Image, "Panel6", 136, 64, 400, 100, "", kPlain, nullptr},
    {CONTROL(Button12), K::Button, "Panel6", 280, 272, 113, 25, "はじめからスタート", kPlain, &TForm1::Button12Click},
    {CONTROL(Button13), K::Button, "Panel6", 279, 320, 115, 25, "途中からスタート", kPlain, &TForm1::Button13Click},
    {CONTROL(MediaPlayer1), K::MediaPlayer, "Panel6", 224, 408, 29, 30, "", kPlain, nullptr},
    {CONTROL(ListBox3), K::ListBox, "Panel6", 80, 168, 0, 97, "", kPlain, nullptr},
};

#undef CONTROL

}  // namespace

// The record lives as long as the program, and its views point at string literals, so callers may
// keep the reference and the views.
const FormDefinition& WindowForm() { return kForm; }
// The vector is filled during static initialisation, so an initialiser in another source file may
// run before it is built; ask for it once main has started. After that it never changes, and
// indexes, references and row addresses stay good.
const std::vector<ControlDefinition>& WindowControls() { return kControls; }

// Walks the rows from the start, which is enough for a table this small. Positions count across
// all parents, not within one: "Panel2" gives 5, after Image1, Label3, Label13, Label14 and
// Panel1.
std::optional<std::size_t> WindowControlIndex(std::string_view name) {
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    // The match is exact, including case, so "panel2" finds nothing.
    if (kControls[i].name == name) return i;
  }
  // An empty name ends here too, because no row has one. Looking up the parent of a top-level row
  // thus gives nothing, which stands for the window itself, not for a mistake in the table.
  return std::nullopt;
}

}  // namespace magicshop
