// Reading state dumps in tests: a field found by its path, and a missing or mistyped field failing the
// test instead of reading as 0.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace quillane::testing {
namespace {

const char* const kDump = R"({"Score": 120, "Paused": false, "Hero": {"Lives": 2}, "LevelPassword": "ABC"})";

TEST(StateDump, FieldsReadByPath) {
    EXPECT_EQ(StateNumber(kDump, "Score"), 120);
    EXPECT_EQ(StateNumber(kDump, "Hero.Lives"), 2);
    EXPECT_EQ(StateField(kDump, "Paused"), "false");
    EXPECT_EQ(StateField(kDump, "LevelPassword"), "\"ABC\"");
}

TEST(StateDump, AMissingOrMistypedFieldThrows) {
    for (const char* path : {"Lives", "Hero.Ammo", "Score.Lives", "Paused", "LevelPassword"}) {
        SCOPED_TRACE(path);
        EXPECT_ANY_THROW(StateNumber(kDump, path));
    }
    EXPECT_ANY_THROW(StateField("{\"Score\": ", "Score")) << "not JSON";
}

}  // namespace
}  // namespace quillane::testing
