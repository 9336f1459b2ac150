#pragma once
// The head's lines: how much of the input the detection reads, and how its lines end.
// Decides: the line ends, CR LF, LF or CR alone (old Macs). Reads: the head's bytes (past a
// BOM). Writes: ProfileDialect::lineEnds, which the output keeps. No option overrides it.

#include <cstddef>
#include <string>

enum class LineEnds { kLf, kCrLf, kCr };

// The start of the input that the detection looks at: up to kHeadLines lines within
// kHeadBytes bytes.
constexpr std::size_t kHeadLines = 200;
constexpr std::size_t kHeadBytes = std::size_t(1) << 20;

// How much of the head the detection looks at: up to kHeadLines lines (ending in '\n', or in
// '\r' alone in a file of old Macs) within kHeadBytes bytes, however much more the reads
// happened to bring, so that what is found never depends on them.
std::size_t DetectedLength(const std::string& head);
// The byte the head's lines end in: '\n', or '\r' alone in a file of old Macs (more of those
// than of '\n' in its first lines).
char HeadLineEnd(const std::string& head);

// Line ends: CR alone (above), else CR LF when the first line ends in them, else LF.
LineEnds DetectLineEnds(const std::string& text);
