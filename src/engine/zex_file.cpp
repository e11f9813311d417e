/*
 * Builds the program's folder paths, checks whether files exist and hands out opened ZEXFile
 * objects. Each of those is made as a child of this file system, yet the caller receives the
 * pointer and destroys it when done.
 */
#include "engine/zex_file.h"

#include <memory>

#include "engine/zex_console.h"
#include "engine/zex_main.h"
#include "platform/files.h"

ZEXFileSystem::ZEXFileSystem(TObject* engine)
    : ZEXObject(engine, "ZEX Engine File System", "ZEXFileSystem") {
  BuildPaths();
}

ZEXFileSystem::~ZEXFileSystem() {
  // File objects still open are children and go first (base destruction); then the engine
  // forgets this file system so that nothing writes through it afterwards.
  FreeChildren();
  // Only the engine's current file system is unhooked; if another has taken its place, that one
  // stays.
  if (EngineInstance != nullptr && EngineInstance->FileSystem == this) EngineInstance->FileSystem = nullptr;
}

void ZEXFileSystem::BuildPaths() {
  const std::string root = platform::ProgramFolder();
  static const char* const kFolders[8] = {"",        "materials/", "models/",   "music/",
                                          "shaders/", "sounds/",   "textures/", "world/"};
  // The loop runs to the size of Paths, so Paths must not have more entries than kFolders.
  for (std::size_t i = 0; i < Paths.size(); ++i) Paths[i] = root + kFolders[i];
}

void ZEXFileSystem::Init() { EngineLine("ZEX Engine: File System initialized!"); }

bool ZEXFileSystem::FileExists(const ZXStringL& path, bool report) const {
  const bool exists = platform::FileExists(path.str());
  if (!exists && report && EngineInstance != nullptr) {
    EngineInstance->Error(zex::ModuleFile, "File \"" + path.str() + "\" not found!");
  }
  return exists;
}

ZEXFile* ZEXFileSystem::CreateFile(const ZXStringL& path, int32_t kind) {
  auto file = std::make_unique<ZEXFile>(this);
  file->CreateNew(path, kind);
  // Until this release the unique_ptr owns the object, so a throw from CreateNew destroys it and
  // the caller gets nothing.
  return file.release();
}

ZEXFile* ZEXFileSystem::OpenFile(const ZXStringL& path, int32_t kind, int32_t mode, int32_t append) {
  auto file = std::make_unique<ZEXFile>(this);
  // Reading a missing file does not throw: the caller still gets an object, with Kind at fkClosed
  // and no handle.
  file->Open(path, kind, mode, append);
  return file.release();
}
