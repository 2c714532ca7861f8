/*
 * Switches objects on and off through handlers registered by name in each constructor. The scripts
 * that hide children share `ChildHider`, which does so at once or through one waiting coroutine
 * per child; the list scripts loop over their bound objects in list order.
 */
#include "scene_utilities/toggles.h"

namespace kelvado {

HideAndShowUI::HideAndShowUI() {
  Handler("ShowUI", &HideAndShowUI::ShowUI);
  Handler("HideUI", &HideAndShowUI::HideUI);
}

void HideAndShowUI::ShowUI() { OwnObject().SwitchOn(); }
void HideAndShowUI::HideUI() { OwnObject().SwitchOff(); }

void ChildHider::HideChildren(const ObjectRef& parent) {
  if (!parent.IsSet()) return;
  for (SceneObject* child : parent->Children()) child->SwitchOff();
}

void ChildHider::HideChildrenAfter(float seconds, const ObjectRef& parent) {
  if (!parent.IsSet()) return;
  // The children are taken at the call, so one added during the wait is not hidden.
  for (SceneObject* child : parent->Children()) Start(RemoveAfterSeconds(child, seconds));
}

// The child must outlive the wait, since the coroutine keeps a bare pointer to it.
Routine ChildHider::RemoveAfterSeconds(SceneObject* child, float seconds) {
  co_await Wait(seconds);
  child->SwitchOff();
}

HideObject::HideObject() {
  Field("targetObject", targetObject);
  Handler("Hide_Impact", &HideObject::Hide_Impact);
  Handler("Destroy_Impact", &HideObject::Destroy_Impact);
}

void HideObject::Hide_Impact() { HideChildren(targetObject); }
void HideObject::Destroy_Impact() { HideChildrenAfter(0.25f, targetObject); }

HideObjectsList::HideObjectsList() {
  Field("Hide_List", Hide_List);
  Field("Destroy_List", Destroy_List);
  Handler("HideImpacts", &HideObjectsList::HideImpacts);
}

void HideObjectsList::HideImpacts() {
  for (const ObjectRef& parent : Hide_List) HideChildren(parent);
  for (const ObjectRef& parent : Destroy_List) HideChildrenAfter(1.0f, parent);
}

ShowAndHideList::ShowAndHideList() {
  Field("List_Show", List_Show);
  Field("List_Hide", List_Hide);
  Handler("ListImpact", &ShowAndHideList::ListImpact);
}

void ShowAndHideList::ListImpact() {
  // Meant: it goes by pairs, so with either list empty nothing is switched.
  for (const ObjectRef& shown : List_Show) {
    for (const ObjectRef& hidden : List_Hide) {
      // Order decides for an object in both lists: with X in `List_Show` and X, B in `List_Hide`,
      // X ends on; with B, X it ends off.
      shown->SwitchOn();
      hidden->SwitchOff();
    }
  }
}

ShowList::ShowList() {
  Field("List_Show", List_Show);
  Handler("Show_Impact", &ShowList::Show_Impact);
}

void ShowList::Show_Impact() {
  for (const ObjectRef& shown : List_Show) shown->SwitchOn();
}

}  // namespace kelvado
