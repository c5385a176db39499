/*
 * Walks the game's text tables and gathers what a translator must see into one list. GameTexts
 * makes a List and passes it to one filling function after another, each reading its own tables
 * and adding whole texts, single words or patterns with named slots. The List drops what needs no
 * translation and merges repeats, so the functions need not know what the others added. Their
 * order still matters: it sets the order of the result, and the first note given for a text is the
 * one kept.
 */
#include "tools/texts/game_texts.h"

#include <algorithm>
#include <string_view>

#include "frontends/web/page_words.h"
#include "view/help_page.h"
#include "view/import_texts.h"
#include "view/tooltips.h"
#include "game/core/catalogue.h"
#include "game/expedition/expedition_controls.h"
#include "game/expedition/places.h"
#include "game/form/window_definition.h"
#include "game/radio/radio_programme.h"
#include "game/save/save_texts.h"
#include "game/shop/counter_lines.h"
#include "game/shop/quest_table.h"
#include "game/shop/supplier_table.h"
#include "media/load_messages.h"
#include "view/accessibility.h"
#include "view/box_words.h"
#include "view/comfort.h"
#include "view/ledger_figures.h"
#include "view/start_texts.h"
#include "view/translation.h"

namespace magicshop::texts {

namespace {

// Keeps the texts in the order they were first added, with one entry for each pair of context and
// id. The same id under two contexts stays two entries, so it can be translated differently in
// each.
class List {
 public:
  // Adds a text, or only a further place when the entry is already there. `word` switches off the
  // filter that drops plain ASCII texts.
  void Add(std::string_view context, std::string_view id, std::string_view shown_in, std::string_view note = {},
           bool word = false) {
    const std::string text(id);
    // A pattern such as "{item},{figures}" is wholly ASCII, yet its order and punctuation may
    // change in translation, so a brace lets it through. "LEVEL 3" has neither a brace nor a
    // character beyond ASCII and is dropped here.
    if (!word && !NeedsTranslation(text) && text.find('{') == std::string::npos) return;
    auto found = std::find_if(texts_.begin(), texts_.end(),
                              [&](const GameText& t) { return t.context == context && t.id == text; });
    if (found == texts_.end()) {
      texts_.push_back(GameText{std::string(context), text, std::string(note), {}});
      // push_back may move the vector's storage, which would leave the old iterator dangling, so
      // the new entry is looked up again from the end.
      found = texts_.end() - 1;
    }
    // The first note that is not empty stays. A later add can supply a missing note but never
    // replaces one.
    if (found->note.empty()) found->note = note;
    if (std::find(found->shownIn.begin(), found->shownIn.end(), shown_in) == found->shownIn.end()) {
      found->shownIn.emplace_back(shown_in);
    }
  }
  void Text(std::string_view id, std::string_view shown_in, std::string_view note = {}) { Add({}, id, shown_in, note); }
  // A word the rules write in ASCII that a language may still want in its own
  // form ("save" beside "Quit").
  void Word(std::string_view id, std::string_view shown_in, std::string_view note = {}) {
    Add({}, id, shown_in, note, true);
  }

  // Moves the entries out, so this comes last: the list is not to be used afterwards.
  std::vector<GameText> Take() { return std::move(texts_); }

 private:
  std::vector<GameText> texts_;
};

// A string and a string_view do not join with +, so the patterns below turn their constant parts
// into strings first.
std::string S(std::string_view text) { return std::string(text); }

// Captions are listed under their control's own name, which ties each text to the control it has
// to fit.
void WindowTexts(List& list) {
  list.Text(WindowForm().caption, "title", "The window's title.");
  for (const ControlDefinition& control : WindowControls()) list.Text(control.caption, control.name);
  // The loop above goes through the filter, which drops a caption in plain ASCII. Word lists this
  // one regardless, and if the loop did add it, only the missing note is filled in.
  if (const std::optional<std::size_t> save = WindowControlIndex("Button10")) {
    list.Word(WindowControls()[*save].caption, "Button10", "The save button, beside the quit button.");
  }
}

// Each name goes in under the item context with three places, which merge into one entry.
void ItemNames(List& list) {
  for (std::string_view line : CatalogueLines()) {
    const std::string name = ParseCatalogueLine(line).name;
    for (const char* where : {"ListBox1", "Label15", "Label16"}) list.Add(view::kItemContext, name, where, "An item.");
  }
  list.Text("{item},{figures}", "ListBox3", "The hidden catalogue list: name,price=attack.defence-rank.");
  // A supplier's line is the item, a gap and "＠" with the price in full-width digits.
  for (const Supplier& supplier : kSuppliers) {
    for (const SupplierGoods& goods : supplier.goods) {
      // What follows the shelf name is the gap, the sign and the price. The cut ends after the
      // whole sign, counted in bytes, so a rest of " ＠１２０" gives "{item} ＠{price}". Goods with the
      // same gap give the same pattern and share one entry, while a different gap makes another.
      const std::string_view rest = goods.line.substr(goods.shelfName.size());
      const std::size_t at = rest.find("＠");
      list.Text("{item}" + S(rest.substr(0, at + std::string_view("＠").size())) + "{price}", "ListBox2",
                "A supplier's goods: the item and its price.");
    }
  }
}

// Patterns are joined from the same constants the counter's lines are made of, so rewording a
// constant changes the id here too, and a translation kept under the old id no longer matches.
void CounterTexts(List& list) {
  const std::string item = "{item}";
  const std::string price = "{price}";
  list.Text(kOutOfStock, "Label3");
  list.Text(item + S(kRequestWo) + price + S(kRequestPlease), "Label3", "A customer asks for an item at a price.");
  list.Text(S(kStudentPrefix) + item + S(kRequestWo) + price + S(kStudentPlease), "Label3",
            "A student asks for a student's price.");
  list.Text(item + S(kBigEaterServing) + price + S(kBigEaterThanks), "Label3", "A big eater wants a large helping.");
  list.Text(item + S(kHiddenPrice), "Label3", "A customer who hides the price.");
  // Opens like the plain request above, but the count slot after the shared piece makes it a
  // separate pattern.
  list.Text(item + S(kRequestWo) + "{count}" + S(kBulkPieces) + price + S(kBulkPrepared), "Label3",
            "A customer buys several pieces at once, for a price for all of them.");
  list.Text(S(kHaggleFirst) + price + S(kHaggleAsk), "Label3", "The customer haggles after the sale was agreed.");
  list.Text(kTooFew, "Label3");
  list.Text(kThanks, "Label3");
  list.Text(kPlea, "Label3");
  list.Text(S(kRaiseFirst) + price + S(kRaiseAsk), "Label3", "Refused, the customer offers more.");
  for (std::string_view line : kJokeLines) list.Text(line, "Label3", "A joker's order.");
  for (std::string_view line : kRefusalLines) list.Text(line, "Label3", "A refused customer leaves.");
  for (std::string_view line : kWalkOutLines) list.Text(line, "Label3", "A customer who waited too long leaves.");
  for (const QuestStage& stage : kQuestChain) {
    list.Text(stage.request, "Label3", "A hero asks for an item.");
    list.Text(stage.thanks, "Label3", "The hero thanks the shop.");
    list.Text(stage.regret, "Label3", "The hero leaves without the item.");
  }
  for (const Supplier& supplier : kSuppliers) list.Text(supplier.feeQuestion, "box", "A supplier asks a fee.");
  list.Text(kContractCaption, "box");
}

void ExpeditionTexts(List& list) {
  for (const Place& place : Places()) {
    list.Text(place.question, "box", "The bodyguard's fee for an expedition.");
    list.Text(place.caption, "box");
    list.Text(place.treatmentMessage, "Label3", "The bodyguard lost a battle; its treatment was paid.");
  }
  list.Text(S(kLeftPrefix) + "{left}" + S(kLeftSuffix), "Label8", "Explorations left.");
  list.Text("{item}" + S(kFoundSuffix), "Label3", "Found while exploring.");
  list.Text(kNothingFound, "Label3");
}

// The three word lists have a context each, so a word found in two of them is not merged.
void RadioTexts(List& list) {
  for (std::string_view word : SubjectWords()) list.Add(view::kSubjectContext, word, "Label14", "Who the radio talks of.");
  for (std::string_view word : StateWords()) list.Add(view::kStateContext, word, "Label14", "How someone is, on the radio.");
  for (std::string_view word : ActionWords()) list.Add(view::kActionContext, word, "Label14", "What someone does, on the radio.");
  for (const RadioTemplate& programme : RadioTemplates()) {
    std::string line;
    // Rebuilds the line piece by piece, with fixed text copied and each slot written as its name.
    // A subject, the text "は" and an action become "{subject}は{action}". An empty slot adds
    // nothing.
    for (const RadioPiece& piece : programme.pieces) {
      switch (piece.slot) {
        case RadioSlot::None: break;
        case RadioSlot::Text: line += piece.text; break;
        case RadioSlot::Subject: line += "{subject}"; break;
        case RadioSlot::State: line += "{state}"; break;
        case RadioSlot::Action: line += "{action}"; break;
      }
    }
    list.Text(line, "Label14", "A line of the nonsense radio programme.");
  }
}

void MessageTexts(List& list) {
  list.Text(kSaveQuestion, "box");
  // Added as words because the filter would drop a caption written in plain ASCII.
  list.Word(kSaveCaption, "box", "The title of the save question's box.");
  list.Word(kLoadCaption, "box", "The title of the load question's box.");
  list.Text(kLoadQuestion, "box");
  list.Text(view::kImportQuestion, "box", "Asked on the web page when a save file is imported during a game.");
  list.Text(kSaveFailedMessage, "box");
  list.Text(kSaveDamagedMessage, "box");
  using media::Asset;
  using media::LoadFault;
  // Two assets with five faults each are asked for twice, with a reason and without. The slot
  // names are passed as if they were the file and the reason, so they land where the real ones
  // would. Combinations that give the same message merge.
  for (Asset asset : {Asset::Picture, Asset::Bell}) {
    for (LoadFault fault :
         {LoadFault::CannotOpen, LoadFault::NotAFile, LoadFault::TooLarge, LoadFault::Unreadable, LoadFault::WrongKind}) {
      list.Text(media::LoadFailureMessage(asset, fault, "{file}", "{reason}"), "box",
                "A picture or the bell could not be loaded: the file, and why.");
      list.Text(media::LoadFailureMessage(asset, fault, "{file}"), "box", "A picture or the bell could not be loaded.");
    }
  }
  list.Text(media::kEmptyFileReason, "box", "Why a picture could not be read.");
  for (const char* text : view::kStartTexts) {
    list.Text(text, "start",
              "Said at the desktop's start when the game cannot play; folders follow on lines of their own.");
  }
  list.Text(web::kNoGameFolder, "box");
  list.Text(web::kNoSlotFolder, "box");
  for (const char* word : {view::kYesWord, view::kNoWord, view::kOkWord}) list.Text(word, "box", "A box's answer.");
  for (const web::PageWord& word : web::kPageWords) list.Text(word.text, "page", word.note);
  for (const view::Hint& hint : view::Hints()) {
    // The note names the control. When two controls share a hint's text, the entry keeps the note
    // of the first.
    list.Text(hint.text, "hint",
              "The hint of " + std::string(hint.control) +
                  ". %d is an amount the rules charge, %s a reputation letter; keep them in this order.");
    if (!hint.touch.empty()) {
      list.Text(hint.touch, "hint", "The hint of " + std::string(hint.control) + " on a touch screen.");
    }
  }
  list.Text(view::kHelpTitle, "help", "The title of the how-to-play window.");
  for (const view::LedgerText& word : view::kLedgerTexts) list.Text(word.text, "ledger", word.note);
  for (const view::ComfortText& word : view::kComfortTexts) list.Text(word.text, "comfort", word.note);
  for (const view::FixedName& name : view::FixedNames()) {
    list.Text(name.text, name.control, "What a screen reader calls this control, which shows no text of its own.");
  }
}

}  // namespace

// In UTF-8 every byte of a character beyond ASCII is 0x80 or more, so one such byte decides. The
// cast is needed where char is signed: those bytes would be negative there and the comparison
// would never hold. An empty text gives false.
bool NeedsTranslation(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Reads the tables afresh on each call and keeps nothing between calls.
std::vector<GameText> GameTexts() {
  List list;
  WindowTexts(list);
  ItemNames(list);
  CounterTexts(list);
  ExpeditionTexts(list);
  RadioTexts(list);
  MessageTexts(list);
  return list.Take();
}

}  // namespace magicshop::texts
