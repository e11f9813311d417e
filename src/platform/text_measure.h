// Widths of text in the font of the window's memos (DejaVu Sans at the memo's font height), for
// laying text out as those memos would.
#pragma once

#include <string>

namespace platform {

// The width in pixels of one line of text at a memo font height; -1 when the font is missing.
int MemoTextWidth(const std::string& text, int fontHeight);

}  // namespace platform
