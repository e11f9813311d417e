// Special-move records of the heroes, read from data/char<n>.smv: six records of 72 bytes per
// hero, decoded field by field (little-endian). Bytes 0-35 of a record are kept but unused.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/zex_table.h"

struct TSpecialMoveStep {
  int16_t Kind = 0;   // input kind 1-11; 0 ends the sequence
  int16_t Press = 0;  // 0 or 1: the state the input must have
};

struct TSpecialMove {
  static constexpr int RecordSize = 72;
  static constexpr int StepCount = 8;

  std::array<uint8_t, 36> Unread{};
  int32_t PowerCost = 0;
  FixedTable<TSpecialMoveStep, StepCount> Steps;

  // Decodes one 72-byte record; throws std::out_of_range when fewer bytes are given.
  static TSpecialMove Decode(const uint8_t* bytes, std::size_t size);
};
