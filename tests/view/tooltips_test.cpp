// The hints on the window's controls: every control a player can use has one,
// each has its English line in the catalogue, and every amount a hint names is
// what the rule then takes.
#include "view/tooltips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/expedition/places.h"
#include "game/form/window_definition.h"
#include "tests/support/fake_platform.h"
#include "tests/support/shown_text_check.h"
#include "view/session.h"

namespace magicshop::view {
namespace {

// msgid → msgstr of a .po file, with the C escapes of its strings undone.
std::map<std::string, std::string> ReadCatalogue(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> entries;
  std::string line, id, str, *into = nullptr;
  const auto unquote = [](const std::string& quoted) {
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
      if (quoted[i] == '\\' && i + 2 < quoted.size()) {
        ++i;
        text += quoted[i] == 'n' ? '\n' : quoted[i];
      } else {
        text += quoted[i];
      }
    }
    return text;
  };
  const auto flush = [&] {
    if (!id.empty()) entries[id] = str;
    id.clear();
    str.clear();
    into = nullptr;
  };
  while (std::getline(in, line)) {
    if (line.rfind("msgid ", 0) == 0) {
      flush();
      id = unquote(line.substr(6));
      into = &id;
    } else if (line.rfind("msgstr ", 0) == 0) {
      str = unquote(line.substr(7));
      into = &str;
    } else if (!line.empty() && line[0] == '"' && into != nullptr) {
      *into += unquote(line);
    }
  }
  flush();
  return entries;
}

std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    if (at + 1 < text.size()) found.push_back(text.substr(at, 2));
  }
  return found;
}

// The amounts a filled-in hint names, in order: the numbers written before "G".
std::vector<std::int32_t> AmountsNamed(const std::string& hint) {
  std::vector<std::int32_t> amounts;
  const std::regex amount("([0-9]+) ?G");
  for (std::sregex_iterator it(hint.begin(), hint.end(), amount), end; it != end; ++it) {
    amounts.push_back(std::stoi((*it)[1]));
  }
  return amounts;
}


// The hints that read otherwise on a touch screen, each in its touch wording.
std::vector<Hint> TouchWordings() {
  std::vector<Hint> touch;
  for (const Hint& hint : Hints()) {
    if (!hint.touch.empty()) touch.push_back({hint.control, hint.touch, hint.values});
  }
  return touch;
}

TEST(Tooltips, EveryControlAPlayerCanUseHasOneWithAnEnglishLine) {
  std::vector<std::string> wanted = {"ListBox2", "Label7", "Label28"};  // no handler, but used or read
  for (const ControlDefinition& definition : WindowControls()) {
    if (definition.onEvent != nullptr && definition.kind != ControlKind::Timer) {
      wanted.emplace_back(definition.name);
    }
  }
  const std::map<std::string, std::string> english = ReadCatalogue(MAGICSHOP_SOURCE_DIR "/po/en.po");
  ASSERT_FALSE(english.empty());
  for (const std::string& name : wanted) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(HintOf(name).empty());
  }
  std::vector<Hint> every = Hints();
  for (const Hint& hint : TouchWordings()) every.push_back(hint);
  for (const Hint& hint : every) {
    SCOPED_TRACE(std::string(hint.control));
    const std::string text(hint.text);
    EXPECT_EQ(Placeholders(text).size(), hint.values.size()) << "a value for each placeholder";
    const auto line = english.find(text);
    ASSERT_NE(line, english.end()) << "no English line for " << text;
    EXPECT_FALSE(line->second.empty());
    EXPECT_EQ(Placeholders(line->second), Placeholders(text)) << "the English takes the same values in order";
  }
}

// The screen gets every hint in the session's language when it is attached,
// and every one again after a change of language: a front end that made its
// controls before the language was chosen shows no hint in another.
TEST(Tooltips, TheScreenGetsEveryHintAtAttachAndAgainInANewLanguage) {
  testing::FakePlatform platform;
  Session session{platform};
  testing::ShownTextCheck screen;
  session.Attach(screen);
  ASSERT_EQ(screen.hints.size(), Hints().size());
  for (const auto& [index, hint] : screen.hints) {
    EXPECT_EQ(hint, HintOf(session.Definition(index).name));
    EXPECT_EQ(hint, session.Tooltip(index));
  }
  screen.japanese.clear();
  session.SetLanguage("en");
  EXPECT_EQ(screen.hints_shown, 2 * static_cast<long>(Hints().size()));
  EXPECT_EQ(screen.japanese, std::vector<std::string>{});
  for (const auto& [index, hint] : screen.hints) EXPECT_EQ(hint, session.Tooltip(index));
  EXPECT_NE(screen.hints.at(*session.IndexOf("Button12")), HintOf("Button12"));
}

// On a touch screen the shelf's hint speaks of a double tap, in every
// language, and the others stay as they are; a mouse again brings the
// double-click back.
TEST(Tooltips, ATouchScreenReadsTheTapWording) {
  testing::FakePlatform platform;
  Session session{platform};
  testing::ShownTextCheck screen;
  session.Attach(screen);
  session.SetLanguage("en");
  screen.japanese.clear();
  const std::map<std::size_t, std::string> mouse = screen.hints;
  ASSERT_FALSE(TouchWordings().empty());
  for (const bool touch : {true, false}) {
    SCOPED_TRACE(touch ? "touch" : "mouse");
    session.SetTouchScreen(touch);
    for (const auto& [index, hint] : screen.hints) {
      const bool tapped = touch && session.Definition(index).name == TouchWordings().front().control;
      EXPECT_EQ(hint != mouse.at(index), tapped) << session.Definition(index).name;
      EXPECT_EQ(hint, session.Tooltip(index));
    }
  }
  const std::size_t shelf = *session.IndexOf(TouchWordings().front().control);
  session.SetTouchScreen(true);
  EXPECT_NE(screen.hints.at(shelf).find("tap"), std::string::npos) << screen.hints.at(shelf);
  EXPECT_EQ(screen.japanese, std::vector<std::string>{});
  session.SetLanguage("ja");
  EXPECT_EQ(screen.hints.at(shelf), std::string(TouchWordings().front().text));
}

// A shop just opened, the ruins' button shown as after the last quest.
struct Shop {
  Shop() {
    session.Click(Index("Button12"));
    session.Form().Button9.Width = 75;
  }
  std::size_t Index(std::string_view name) const { return *session.IndexOf(name); }

  testing::FakePlatform platform;
  Session session{platform};
  GameState& s = session.Form().State;
};

// Each fee a hint names: one less leaves the purse as it was, exactly that
// much is taken. The hints are read through the session, as a front end does.
TEST(Tooltips, FeesNamedAreWhatTheRulesTake) {
  const struct {
    const char* control;
    std::int32_t GameState::*opened;  // what paying the fee opens, or null
  } cases[] = {
      {"Button4", &GameState::Scene},          {"Button7", &GameState::Scene},
      {"Button8", &GameState::Scene},          {"Button9", &GameState::Scene},
      {"RadioButton2", &GameState::Contracts}, {"RadioButton3", &GameState::Contracts},
      {"RadioButton4", &GameState::Contracts}, {"Button5", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const Shop hinted;
    const std::string hint = hinted.session.Tooltip(hinted.Index(c.control));
    const std::vector<std::int32_t> fees = AmountsNamed(hint);
    ASSERT_FALSE(fees.empty()) << hint;
    const std::int32_t fee = fees.front();
    for (const std::int32_t money : {fee - 1, fee}) {
      Shop shop;
      shop.s.Money = money;
      const std::int32_t before = c.opened ? shop.s.*c.opened : 0;
      shop.session.Click(shop.Index(c.control));
      if (money < fee) {
        EXPECT_EQ(shop.s.Money, money) << "too little money takes nothing";
        if (c.opened) {
          EXPECT_EQ(shop.s.*c.opened, before) << "and opens nothing";
        }
      } else {
        EXPECT_EQ(shop.s.Money, 0) << "the named fee is what is taken";
        if (c.opened) {
          EXPECT_NE(shop.s.*c.opened, before);
        }
        // A lost battle there costs the second amount named.
        if (const Place* place = PlaceOfScene(shop.s.Scene)) {
          ASSERT_EQ(fees.size(), 2u) << hint;
          EXPECT_EQ(fees[1], place->fee);
        } else {
          EXPECT_EQ(fees.size(), 1u) << hint;
        }
      }
    }
  }
}

}  // namespace
}  // namespace magicshop::view
