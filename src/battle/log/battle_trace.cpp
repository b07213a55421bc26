/*
 * Writes a line when a call is entered and another when it is left, indented by a depth that all
 * scopes share. The entering line goes out before the depth grows and the leaving line after it
 * shrinks, so the two align.
 */
#include "battle/log/battle_trace.h"

#include <algorithm>
#include <utility>

#include "battle/log/battle_log_file.h"

namespace battle {
namespace {

int depth = 0;

size_t IndentWidth() {
    // Two spaces a level, up to 12 levels: depth 15 gives 24 spaces, while the depth itself counts
    // on.
    return 2 * static_cast<size_t>(std::min(depth, BattleTrace::MaxIndentDepth));
}

void WriteIndented(std::string_view marker, std::string_view text) {
    // Reused, since most of a battle's lines come through here.
    static std::string line;
    BattleLogFile::WriteLine(line.assign(IndentWidth(), ' ').append(marker).append(text));
}

}  // namespace

BattleTrace::Scope::Scope(std::string_view signature, bool entered)
    : _signature(signature), _entered(entered), _fileGeneration(BattleLogFile::Generation()) {
    if (!_entered) return;
    WriteIndented("▶ ", _signature);
    ++depth;
}

void BattleTrace::Scope::Dispose() {
    // A call entered in an earlier battle's file has no place in the new one.
    if (!std::exchange(_entered, false) || _fileGeneration != BattleLogFile::Generation()) return;
    depth = std::max(0, depth - 1);
    WriteIndented("◀ ", _signature);
}

bool BattleTrace::IsActive() {
    return Enabled && BattleLogFile::IsOpen();
}

BattleTrace::Scope BattleTrace::Call(std::string_view signature) {
    return {signature, IsActive()};
}

void BattleTrace::Result(std::string_view text) {
    if (IsActive()) WriteIndented("        ↳ ", text);
}

void BattleTrace::Note(std::string_view text) {
    if (IsActive()) WriteIndented("        · ", text);
}

std::string BattleTrace::Indent() {
    return std::string(IndentWidth(), ' ');
}

// A new file needs this, since scopes left over from the former one no longer lower the depth.
void BattleTrace::Reset() {
    depth = 0;
}

}  // namespace battle
