// The root classes of the engine: TObject, the root of every object that can be another's
// parent (the main window included), and ZEXObject, the base of every engine and input object.
// An engine object has a number, a display name, a parent (any object) and the list of engine
// objects that registered with it as their parent; destroying it destroys those children.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/zex_constant.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

// Number of the engine object created last (the first object of the program is number 1).
extern int32_t NextObjectID;
// Engine objects created and not yet destroyed.
extern int64_t LiveObjectCount;

class ZEXObject : public TObject {
 public:
  // className is the name shown in Describe (the class of the object being built).
  ZEXObject(TObject* parent, std::string_view name, const char* className = "ZEXObject");
  ~ZEXObject() override;
  ZEXObject(const ZEXObject&) = delete;
  ZEXObject& operator=(const ZEXObject&) = delete;

  int32_t ID = 0;
  ZXStringS Name;
  TObject* Parent = nullptr;            // not owned
  std::vector<ZEXObject*> Children;     // registered children, owned
  bool UniqueChildren = true;

  virtual TObject* GetParent() const { return Parent; }
  virtual bool HasParent() const { return Parent != nullptr; }
  // Sets the parent and registers with it when it is an engine object. An object that had an
  // engine-object parent first unregisters from it, so no list keeps a child it no longer has.
  virtual void SetParent(TObject* parent);
  virtual void ReservedHookA() {}
  virtual void ReservedHookB() {}

  void AddChild(ZEXObject* child);
  void RemoveChild(ZEXObject* child);
  // Destroys every registered child, the last registered first, and empties the list.
  void FreeChildren();
  int32_t ChildHigh() const { return static_cast<int32_t>(Children.size()) - 1; }
  bool HasChild(const ZEXObject* child) const;
  void DetachFromParent();

  // The parent as an engine object, or nothing when it is none.
  ZEXObject* ParentObject() const { return dynamic_cast<ZEXObject*>(Parent); }
  // True when the parent is set and is a T or derived from it.
  template <typename T>
  bool ParentIs() const {
    return dynamic_cast<const T*>(Parent) != nullptr;
  }

  const ZXStringS& GetName() const { return Name; }
  void SetName(std::string_view name) { Name = name; }
  int32_t GetID() const { return ID; }
  void SetID(int32_t id) { ID = id; }
  const char* ClassName() const { return className_; }

  // "ID <n>: "<name>" (<class>)", for log lines.
  ZXStringL Describe() const;

 private:
  void LogObject(const char* what) const;

  const char* className_;
};
