// The dump tool's line format.
#include <gtest/gtest.h>

#include "riddle/riddle_json.h"
#include "riddle_fixture.h"

namespace riddle::testing {
namespace {

using RiddleJsonTest = RiddleTest;

// The scripted draws fix the riddle, so the whole line can be compared: draws 3, 6 and 0 out of 9
// become digits 4, 7 and 1. Cells hold symbol indexes, not digits, so 2,0,2 sums to 1+4+1 = 6, and
// the last row, with a null between shapes, gives 1+4+7+4 = 16.
TEST_F(RiddleJsonTest, WritesSymbolsCellsWithNullForHiddenShapesSumsAndResult) {
    StartGame(2);
    random.Append({{9, 3}, {6, 0}, {6, 0}, {9, 6}, {6, 1}, {6, 1}, {9, 0}, {6, 2}, {6, 2}});
    random.Append({{3, 2}, {3, 0}, {3, 1}});  // Q
    random.Append({{3, 1}, {3, 2}, {3, 0}, {3, 1}});
    random.Append({{3, 2}, {3, 0}, {3, 1}, {2, 0}});
    random.Append({{3, 0}, {3, 1}, {3, 2}, {2, 0}});
    random.Append({{3, 1}, {3, 0}, {3, 2}});
    game.Generate();
    EXPECT_EQ(RiddleJson(game.State(), memory.Tables().aCells),
              "{\"level\":2,\"digits\":[4,7,1],\"kinds\":[1,5,8],"
              "\"colors\":[255,16711680,65280],"
              "\"cells\":[[2,0,2,null,null,null],[2,2,2,null,null,null],"
              "[2,2,1,null,null,null],[2,0,1,null,0,null]],"
              "\"sums\":[6,3,9],\"result\":16}");
}

}  // namespace
}  // namespace riddle::testing
