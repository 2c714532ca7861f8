#pragma once

#include "scene/script.h"

// Scripts that show and hide objects, lists of objects and the children of objects.

namespace kelvado {

class HideAndShowUI final : public Script {
 public:
  HideAndShowUI();

  void ShowUI();
  void HideUI();
};

/// Switches off the direct children of a parent, never the parent itself. An empty parent is
/// skipped.
class ChildHider : public Script {
 protected:
  static void HideChildren(const ObjectRef& parent);
  void HideChildrenAfter(float seconds, const ObjectRef& parent);

 private:
  static Routine RemoveAfterSeconds(SceneObject* child, float seconds);
};

class HideObject final : public ChildHider {
 public:
  HideObject();

  void Hide_Impact();
  /// Hides the children a quarter of a second later.
  void Destroy_Impact();

 private:
  ObjectRef targetObject;
};

class HideObjectsList final : public ChildHider {
 public:
  HideObjectsList();

  /// Hides the children of `Hide_List` at once and those of `Destroy_List` a second later.
  void HideImpacts();

 private:
  ObjectList Hide_List;
  ObjectList Destroy_List;
};

class ShowAndHideList final : public Script {
 public:
  ShowAndHideList();

  void ListImpact();

 private:
  ObjectList List_Show;
  ObjectList List_Hide;
};

using ShowAndHideBuckleList = ShowAndHideList;

class ShowList final : public Script {
 public:
  ShowList();

  void Show_Impact();

 private:
  ObjectList List_Show;
};

}  // namespace kelvado
