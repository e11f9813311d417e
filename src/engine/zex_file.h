// The engine's file system: the program folder and its seven standard subfolders, the
// existence test (optionally reported as an error) and the making of file objects.
#pragma once

#include <array>

#include "engine/file_file.h"
#include "engine/zex_object.h"

class ZEXFileSystem : public ZEXObject {
 public:
  explicit ZEXFileSystem(TObject* engine);
  ~ZEXFileSystem() override;

  // 0 the program folder, then its subfolders materials, models, music, shaders, sounds,
  // textures and world; each ends in '/'.
  std::array<ZXStringL, 8> Paths;

  void BuildPaths();
  void Init();
  // True when the file exists; a missing file is reported as "File "<path>" not found!" when
  // report is true.
  bool FileExists(const ZXStringL& path, bool report) const;
  // A new file object, child of this file system, opened as asked. When a handle cannot be
  // opened the object is destroyed again and the ZEXFileError goes to the caller.
  ZEXFile* CreateFile(const ZXStringL& path, int32_t kind);
  ZEXFile* OpenFile(const ZXStringL& path, int32_t kind, int32_t mode, int32_t append);
};
