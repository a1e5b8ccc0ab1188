/*
 * Pins the cipher's output to fixed texts, since changed output would make existing ones
 * unreadable, and checks round trips and the error for unreadable input.
 */
#include "foundation/string_utils.h"

#include <gtest/gtest.h>

#include "engine/core/context.h"

namespace pellora {
namespace {

TEST(StringCipher, GivesTheKnownTextsAndReadsItsOwn) {
  engine::Context context;
  EXPECT_EQ(StringUtils::Encrypt("player_pref"), "2g0lFPSr+IoBA8JVHBlv4g==");
  EXPECT_EQ(StringUtils::Encrypt(""), "0yrsXNpAYwE=");
  // Covers no bytes, exactly eight, multi-byte characters and zero bytes, which must not end the
  // text early.
  for (const std::string& text :
       {std::string(), std::string("8 bytes!"), std::string("żółw 🐢"), std::string(5000, '\0')}) {
    EXPECT_EQ(StringUtils::Decrypt(StringUtils::Encrypt(text)), text);
  }
}

TEST(StringCipher, RefusesWhatItDidNotWrite) {
  engine::Context context;
  for (const char* text : {"", "not base64!", "2g0lFPSr+Io", "2g0lFPSr", "AAAAAAAAAAA="}) {
    EXPECT_THROW(StringUtils::Decrypt(text), CipherError) << text;
  }
}

}  // namespace
}  // namespace pellora
