/*
 * Runs switching scripts over a small tree of objects and compares own flags with the expected
 * list. The first test looks twice, just before a delay is over and one frame later, so immediate
 * handlers give the same list both times. The second covers a script that works through two lists,
 * where the order of entries decides the outcome.
 */
#include <string>

#include "support/press_cases.h"

namespace kelvado {
namespace {

TEST(Toggles, SwitchWhatTheirFieldsName) {
  const std::string all = "Host P P1 Deep P2 Q Q1 X Y";
  const std::string untouched = "Host P P1 Deep P2 Q Q1";
  // Hiding P switches off its direct children P1 and P2, while P and Deep keep their flags. An
  // unbound targetObject, or a null in the lists of HideObjectsList, passes silently. A null in
  // List_Show is reported and ends the press, so Y stays off.
  const struct {
    std::string className, handler, fields, atOnce, later, emptyField = "";
  } cases[]{
      {"HideAndShowUI", "HideUI", "", "P P1 Deep P2 Q Q1", "P P1 Deep P2 Q Q1"},
      {"HideObject", "Hide_Impact", R"("targetObject": "P")", "Host P Deep Q Q1",
       "Host P Deep Q Q1"},
      {"HideObject", "Destroy_Impact", R"("targetObject": "P")", untouched, "Host P Deep Q Q1"},
      {"HideObject", "Destroy_Impact", "", untouched, untouched},
      {"HideObjectsList", "HideImpacts", R"("Hide_List": [null, "Q"], "Destroy_List": ["P", null])",
       "Host P P1 Deep P2 Q", "Host P Deep Q"},
      {"HideObjectsList", "HideImpacts", R"("Hide_List": ["Q"])", "Host P P1 Deep P2 Q",
       "Host P P1 Deep P2 Q", "Destroy_List"},
      {"ShowList", "Show_Impact", R"("List_Show": ["X", null, "Y"])", untouched + " X",
       untouched + " X", "List_Show"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.className + " " + each.fields);
    Stage stage(R"({"name": "Host", "scripts": {")" + each.className + "\": {" + each.fields +
                R"(}}},
        {"name": "P", "children": [{"name": "P1", "children": [{"name": "Deep"}]}, {"name": "P2"}]},
        {"name": "Q", "children": [{"name": "Q1"}]},
        {"name": "X", "active": false}, {"name": "Y", "active": false})");
    const std::string delay = each.className == "HideObject" ? "0.25" : "1";
    EXPECT_EQ(stage.Run("call Host " + each.className + "." + each.handler + "; wait " + delay),
              each.emptyField.empty() ? "" : "0 " + EmptyField(each.className, each.emptyField));
    EXPECT_EQ(stage.OnAmong(all), each.atOnce);
    stage.Run("wait 0");
    EXPECT_EQ(stage.OnAmong(all), each.later);
  }
}

TEST(Toggles, ListImpactGoesByPairs) {
  // The results fit pairing each shown entry with each hidden one in turn, on before off. With
  // ["X", "H"] hidden, the last pair is X and H, so X ends on; with ["H", "X"], X meets itself
  // last and ends off. An empty list makes no pair, so nothing changes. A null ends the press with
  // S already on.
  const std::pair<const char*, const char*> cases[]{
      {R"("List_Show": ["S", "X"], "List_Hide": ["H"])", "S X"},
      {R"("List_Show": ["S"], "List_Hide": [])", "H"},
      {R"("List_Show": [], "List_Hide": ["H"])", "H"},
      {R"("List_Show": ["S", "X"], "List_Hide": ["X", "H"])", "S X"},
      {R"("List_Show": ["S", "X"], "List_Hide": ["H", "X"])", "S"},
      {R"("List_Show": ["S", "X"], "List_Hide": [null, "H"])", "S H"},
  };
  for (const auto& [fields, after] : cases) {
    Stage stage(std::string(R"({"name": "S", "active": false}, {"name": "X", "active": false},
        {"name": "H", "scripts": {"ShowAndHideBuckleList": {)") +
                fields + "}}}");
    stage.Run("call H ShowAndHideBuckleList.ListImpact");
    EXPECT_EQ(stage.OnAmong("S X H"), after) << fields;
  }
}

}  // namespace
}  // namespace kelvado
