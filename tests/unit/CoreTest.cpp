#include <gtest/gtest.h>

#include "core/Program.h"
#include "tests/support/ScriptedToolkit.h"

using testing_support::ScriptedToolkit;

TEST(Core, StartsWithFormOneShown) {
  ScriptedToolkit tk;
  tk.start([&] { core::RunProgram(tk); });
  EXPECT_EQ(tk.visibleWindows(), std::vector<std::string>{"Form1"});
}
