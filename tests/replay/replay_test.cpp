/*
 * Starts the driver as a separate process and checks what it prints and how it exits. The fixture
 * writes two scenes into a temporary folder; Run adds the steps, starts the program there and
 * reads back both outputs. Each call overwrites these files, so out and err describe the latest
 * run.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace kelvado {
namespace {

/// The driver as a program.
class ReplayProgram : public testing::Test {
 protected:
  ReplayProgram() {
    folder.Write("Main Menu.json", R"({"objects": [{"scripts": {"Quitapp": {}}}]})");
    folder.Write("Toy.json", R"({"objects": [
        {"name": "Host", "scripts": {"Backtomenu": {}}, "sound": {"clip": "ping"},
         "image": {"colour": [1, 0.5, 0, 0.7]}, "text": {"value": "Hi"}, "slider": {},
         "animator": {}}]})");
  }

  int Run(const std::string& arguments, const std::string& steps) {
    folder.Write("steps", steps);
    // Paths go by the environment, so that the shell takes each whole, whatever is in it.
    setenv("FOLDER", folder.Path().c_str(), 1);
    setenv("REPLAY", KELVADO_REPLAY, 1);
    // The cd comes first, so the redirections name files in the folder. The arguments are pasted
    // in unquoted, and the shell splits them into words.
    const std::string command = R"(cd "$FOLDER" && )" KELVADO_EMULATOR R"( "$REPLAY" --scenes . )" +
                                arguments + " <steps >out 2>err";
    const int status = std::system(command.c_str());
    out = ReadFile(folder.Path() / "out");
    err = ReadFile(folder.Path() / "err");
    return WEXITSTATUS(status);
  }

  TempFolder folder;
  std::string out;
  std::string err;
};

TEST_F(ReplayProgram, PrintsEachEventWithItsFrame) {
  EXPECT_EQ(Run("--scene Toy", R"(# A comment.
watch Host
play Host  # Another.
wait 8.3

slide Host 0.25
stop Host
wait 0
slide Host 1
back
wait 1
back
)"),
            0);
  const std::string state =
      R"(state Host {"active":true,"scale":[1.0,1.0,1.0],"colour":[1.0,0.5,0.0,0.7],"text":"Hi",)";
  // At 60 frames a second the wait of 8.3 lasts 498 frames, from 1 to 499, and the wait of 0 lasts
  // one. The slide to 1 prints no state, because the scene is left in that same frame and its
  // watches go with it.
  EXPECT_EQ(out, "0 scene Toy\n1 play ping\n1 " + state + R"("value":0.0,"speed":1.0})" +
                     "\n499 stop ping\n499 " + state + R"("value":0.25,"speed":1.0})" +
                     "\n500 scene Main Menu\n560 quit\n");
}

TEST_F(ReplayProgram, ExitsWithOneForABadStepOrFirstScene) {
  for (const char* step : {"jump", "wait", "wait soon", "wait -1", "wait 1 2", "tap Nobody",
                           "tap 1 nan", "network fast", "call Host Backtomenu.OnFrame"}) {
    EXPECT_EQ(Run("--scene Toy", std::string("wait 1\n") + step), 1) << step;
    EXPECT_THAT(err, testing::HasSubstr("line 2")) << step;
  }
  EXPECT_EQ(Run("--scene ./Toy", ""), 1);
  EXPECT_THAT(err, testing::HasSubstr("./Toy"));
}

}  // namespace
}  // namespace kelvado
