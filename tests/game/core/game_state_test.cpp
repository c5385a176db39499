/*
 * Pins the start values of GameState and the numbering that lets its fields be read as one record
 * of 32-bit words. Word maps an index to the address of a field, and ReadByte and WriteByte use
 * the same numbering at byte offset 4 * index. An index that holds text or lies outside the record
 * gives a null pointer, no value or false.
 */
#include "game/core/game_state.h"

#include <gtest/gtest.h>

namespace magicshop {
namespace {

TEST(GameState, StartValues) {
  const GameState s;
  EXPECT_EQ(s.Money, 30);
  EXPECT_EQ(s.Reputation, 40);
  EXPECT_EQ(s.Scene, 10);
  EXPECT_EQ(s.ExploreLeft, 10);
  EXPECT_EQ(s.GuardMaxHp, 200);
  EXPECT_EQ(s.GuardAttack, 10);
  EXPECT_EQ(s.MonsterAttack, 10);
  EXPECT_EQ(s.TaxCountdown, 3000);
  int non_zero = 0;
  for (int w = 0; w < kRecordWords; ++w) {
    // Text words return null here and are skipped, so another field with a non-zero start value
    // would change the count.
    if (const std::int32_t* word = s.Word(w); word != nullptr && *word != 0) ++non_zero;
  }
  EXPECT_EQ(non_zero, 8);  // the eight above, everything else 0
  EXPECT_TRUE(s.BaseDir.empty());
  EXPECT_TRUE(s.ItemName[0].empty());
}

TEST(GameState, WordsAreNumberedAsTheRecord) {
  GameState s;
  EXPECT_EQ(s.Word(0), &s.ItemPrice[0]);
  EXPECT_EQ(s.Word(1024 + 5), &s.ItemAttack[5]);
  EXPECT_EQ(s.Word(4096), &s.ArmorBonus);
  EXPECT_EQ(s.Word(4097), &s.WeaponBonus);
  EXPECT_EQ(s.Word(4098), nullptr);  // ItemName texts
  EXPECT_EQ(s.Word(5122), nullptr);  // BaseDir
  EXPECT_EQ(s.Word(5123), &s.Money);
  EXPECT_EQ(s.Word(5143), &s.GuardWins);
  EXPECT_EQ(s.Word(5152), &s.Costs);
  EXPECT_EQ(s.Word(5153), nullptr);
  EXPECT_EQ(s.Word(-1), nullptr);
  EXPECT_EQ(WordIndexOf(&GameState::Sales), 5151);
  // The named words of the tail are one contiguous run in record order.
  for (int i = 2; i < 32; ++i) EXPECT_EQ(NamedWords()[static_cast<std::size_t>(i)].index, 5121 + i);
}

TEST(GameState, ByteImageIsLittleEndianAcrossWords) {
  GameState s;
  s.Money = 1234;  // D2 04 00 00
  s.MonsterHp = -5;
  // Word 5123 starts at byte 20492. 1234 is 0x04D2, so the low byte D2 comes first.
  const std::size_t money = 4 * 5123;
  EXPECT_EQ(*s.ReadByte(money), 0xD2);
  EXPECT_EQ(*s.ReadByte(money + 1), 0x04);
  EXPECT_EQ(*s.ReadByte(money + 2), 0x00);
  EXPECT_EQ(*s.ReadByte(4 * 5144 + 3), 0xFF);
  // Writing the first byte of the next word leaves the others alone.
  ASSERT_TRUE(s.WriteByte(4 * 5124, 0x28));
  EXPECT_EQ(s.Reputation, 0x28);
  ASSERT_TRUE(s.WriteByte(4 * 5144 + 3, 0x7F));
  // -5 is FFFFFFFB; replacing only its top byte with 7F clears the sign.
  EXPECT_EQ(s.MonsterHp, 0x7FFFFFFB);
  EXPECT_FALSE(s.ReadByte(4 * 5122).has_value());
  EXPECT_FALSE(s.WriteByte(4 * 5153, 1));
}

}  // namespace
}  // namespace magicshop
