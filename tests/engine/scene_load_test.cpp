/*
 * Feeds faulty scene texts to a stage and checks that construction throws a SceneError whose
 * message tells where to look. The first test plants one mistake at a time in a small scene of two
 * objects; the second breaks the text as a whole.
 */
#include <string>

#include <gmock/gmock.h>

#include "support/stage.h"

namespace kelvado {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Mistakes in unnamed children are blamed on Culprit, the nearest object with a name. The word
// "with" is expected both for a missing argument and for one given to a handler that takes none.
TEST(SceneLoad, RefusesABadFileNamingTheFileTheObjectAndTheWord) {
  // The rest of an object named Culprit, and the word to blame.
  const std::pair<std::string, std::string> cases[]{
      {R"("colur": 1)", "colur"},
      {R"("sound": {"lop": true})", "lop"},
      {R"("active": 1)", "active"},
      {R"("rect": [0, 0, 1])", "rect"},
      {R"("rect": [0, 0, 1, 1e300])", "rect"},
      {R"("children": [3])", "children"},
      {R"("children": [{"text": {"align": "middle"}}])", "middle"},
      {R"("children": [{"name": "Culprit"}])", "twice"},
      {R"("scripts": {"Nonesuch": {}})", "Nonesuch"},
      {R"("scripts": {"AwakeUI": {"Ui": "Plain"}})", "Ui"},
      {R"("scripts": {"AwakeUI": {"UI": 3}})", "UI"},
      {R"("scripts": {"AwakeUI": {"UI": "Nobody"}})", "Nobody"},
      {R"("scripts": {"ShowList": {"List_Show": "Plain"}})", "List_Show"},
      {R"("scripts": {"SoundAwake": {"run": "Plain"}})", "Plain"},
      {R"("scripts": {"StopAnim": {"animator": "Plain"}})", "animator"},
      {R"("scripts": {"LongPressButton": {}})", "LongPressButton"},
      {R"("button": {"onClick": [{"toggle": "Plain"}]})", "toggle"},
      {R"("button": {"onClick": [{"on": "Plain", "off": "Plain"}]})", "off"},
      {R"("button": {"onClick": [{"play": "Plain"}]})", "Plain"},
      {R"("button": {"onClick": [{"call": "CreateObj.Cre_obj"}]})", "of"},
      {R"("button": {"onClick": [{"call": "CreateObj.ShowDummy", "of": "Plain"}]})", "ShowDummy"},
      {R"("button": {"onClick": [{"call": "ShowList.Show_Impact", "of": "Plain"}]})", "ShowList"},
      {R"("button": {"onClick": [{"call": "Loadscene.LoadScene", "of": "Plain"}]})", "with"},
      {R"("slider": {"onChange": [{"call": "CreateObj.Cre_obj", "of": "Plain", "with": ""}]})",
       "with"},
  };
  for (const auto& [rest, word] : cases) {
    // Plain has just these two scripts and no sound or image, so references to it fail for what it
    // lacks.
    const std::string objects = R"({"name": "Culprit", )" + rest + R"(},
        {"name": "Plain", "scripts": {"CreateObj": {}, "Loadscene": {}}})";
    // The lambda delays construction until the matcher can catch the exception.
    EXPECT_THAT([&] { Stage{objects}; },
                ThrowsMessage<SceneError>(
                    AllOf(HasSubstr("Test.json"), HasSubstr("Culprit"), HasSubstr(word))))
        << rest;
  }
}

TEST(SceneLoad, RefusesWhatIsNoSceneAtAll) {
  // The text is well-formed, with as many closings as openings, so its depth is the reason left
  // for refusing it.
  std::string deep;
  for (int i = 0; i < 50'000; ++i) deep += R"({"children": [)";
  for (int i = 0; i < 50'000; ++i) deep += "]}";

  // The second text closes the list of objects it is placed in and opens another under an unknown
  // key.
  const std::pair<std::string, std::string> cases[]{
      {"{", "bad JSON"},
      {R"(], "things": [)", "things"},
      {R"({"name": "Two words"})", "Two words"},
      {deep, "too deeply"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Stage{each.first}; },
                ThrowsMessage<SceneError>(AllOf(HasSubstr("Test.json"), HasSubstr(each.second))));
  }
}

}  // namespace
}  // namespace kelvado
