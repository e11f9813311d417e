#include "engine/zex_object.h"

#include <algorithm>
#include <string>

#include "engine/zex_console.h"
#include "engine/zex_main.h"

int32_t NextObjectID = 0;
int64_t LiveObjectCount = 0;

ZEXObject::ZEXObject(TObject* parent, std::string_view name, const char* className) : className_(className) {
  LiveObjectCount += 1;
  UniqueChildren = true;
  Children.clear();
  NextObjectID += 1;
  ID = NextObjectID;
  Name = name;
  SetParent(parent);
  LogObject("OBJECT_CREATE: ");
}

ZEXObject::~ZEXObject() {
  FreeChildren();
  Children.shrink_to_fit();
  DetachFromParent();
  LogObject("OBJECT_DELETE: ");
  LiveObjectCount -= 1;
}

void ZEXObject::SetParent(TObject* parent) {
  if (parent == this) parent = nullptr;
  if (parent == Parent) return;
  DetachFromParent();
  Parent = parent;
  if (ZEXObject* engineParent = ParentObject()) engineParent->AddChild(this);
}

void ZEXObject::AddChild(ZEXObject* child) {
  if (child == nullptr) return;
  if (UniqueChildren && HasChild(child)) return;
  Children.push_back(child);
  Children.shrink_to_fit();
}

void ZEXObject::RemoveChild(ZEXObject* child) {
  const auto found = std::find(Children.begin(), Children.end(), child);
  if (found != Children.end()) Children.erase(found);
  Children.erase(std::remove(Children.begin(), Children.end(), nullptr), Children.end());
  Children.shrink_to_fit();
}

void ZEXObject::FreeChildren() {
  // The last registered child goes first; it is taken off the list before it is destroyed, so
  // its own unregistering finds nothing left to do.
  while (!Children.empty()) {
    ZEXObject* child = Children.back();
    Children.pop_back();
    delete child;
  }
  Children.clear();
}

bool ZEXObject::HasChild(const ZEXObject* child) const {
  return std::find(Children.begin(), Children.end(), child) != Children.end();
}

void ZEXObject::DetachFromParent() {
  if (ZEXObject* engineParent = ParentObject()) engineParent->RemoveChild(this);
}

ZXStringL ZEXObject::Describe() const {
  return ZXStringL("ID " + std::to_string(ID) + ": \"" + Name.str() + "\" (" + className_ + ")");
}

void ZEXObject::LogObject(const char* what) const {
  ZEXEngine* engine = EngineInstance;
  if (engine == nullptr || !engine->LogObjects || engine->Console == nullptr) return;
  // The console's own file objects are not logged: logging them would write a line, which
  // makes another file object, and so on without end.
  if (engine->Console->Writing()) return;
  engine->Console->AddLine(ZXStringL(std::string(what) + Describe().str()));
}
