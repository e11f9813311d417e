/*
 * Turns the raw bytes of one special-move record into its fields, reading them strictly in file
 * order.
 */
#include "game/game_class_specialmove.h"

#include "platform/files.h"

TSpecialMove TSpecialMove::Decode(const uint8_t* bytes, std::size_t size) {
  platform::ByteReader reader(bytes, size < RecordSize ? size : RecordSize);
  // The layout fills the record exactly: 36 + 4 + 8 * 4 = 72 bytes.
  if (size < RecordSize) reader.Skip(RecordSize);  // throws: the record is short
  TSpecialMove move;
  for (auto& byte : move.Unread) byte = reader.U8();
  move.PowerCost = reader.I32();
  for (int k = 1; k <= StepCount; ++k) {
    move.Steps[k].Kind = reader.I16();
    move.Steps[k].Press = reader.I16();
  }
  return move;
}
