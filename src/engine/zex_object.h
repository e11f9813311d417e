// The root of every object that can be another's parent (the main window included).
#pragma once

class TObject {
 public:
  virtual ~TObject() = default;
};
