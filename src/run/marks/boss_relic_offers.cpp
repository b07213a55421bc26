/*
 * Keeps the offered boss relics and one anchor relic in globals. The anchor is set by MarkAnchor
 * or found again among the relics the run owns, and SyncOfferedMarks uses it to notice marks from
 * an earlier run. Export writes only the offered ids; Import rebuilds the list and works the
 * anchor out afterwards.
 */
#include "run/marks/boss_relic_offers.h"

#include "base/lists.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "rules/relics/relic_data.h"
#include "run/state/run_state.h"

namespace run {
namespace {

RelicList offered;
const rules::RelicData* anchor = nullptr;

}  // namespace

const RelicList& BossRelicOffers::Offered() {
    return offered;
}

int BossRelicOffers::OfferedCount() {
    return base::Count(offered);
}

bool BossRelicOffers::ContainsOffered(const rules::RelicData* relic) {
    return base::Contains(offered, relic);
}

void BossRelicOffers::MarkOffered(const RelicList& relics) {
    for (const rules::RelicData* relic : relics) {
        // Nulls must stay out, because Export reads each entry without a check.
        if (relic) base::AddOnce(offered, relic);
    }
}

const rules::RelicData* BossRelicOffers::Anchor() {
    return anchor;
}

void BossRelicOffers::MarkAnchor(const rules::RelicData* relic) {
    anchor = relic;
}

void BossRelicOffers::RecomputeAnchorFromRunRelics() {
    const auto owned = std::ranges::find_if(offered, RunState::HasRelic);
    anchor = owned == offered.end() ? nullptr : *owned;
}

void BossRelicOffers::ResetMarks() {
    offered.clear();
    anchor = nullptr;
}

void BossRelicOffers::SyncOfferedMarks() {
    // Without an anchor there is nothing to compare with the run, so the marks stay.
    if (offered.empty() || !anchor || RunState::HasRelic(anchor)) return;
    base::LogInfo("[BOSS遗物] 检测到新的一局（上一局选中的「{}」已经不在遗物列表里）→ 清空 BOSS 遗物候选标记。",
                  anchor->DisplayName());
    // Must come after the log line, which still reads the anchor.
    ResetMarks();
}

std::vector<std::string> BossRelicOffers::Export() {
    std::vector<std::string> ids;
    for (const rules::RelicData* relic : offered) {
        if (!relic->Id().empty()) base::AddOnce(ids, relic->Id());
    }
    return ids;
}

int BossRelicOffers::Import(const std::vector<std::string>& ids, const AssetLookup<rules::RelicData>& resolve) {
    ResetMarks();
    int skipped = 0;
    for (const std::string& id : ids) {
        if (const rules::RelicData* relic = Resolve(resolve, base::Trim(id))) {
            // A repeated id is neither added again nor counted as skipped.
            base::AddOnce(offered, relic);
        } else {
            ++skipped;
        }
    }
    RecomputeAnchorFromRunRelics();
    return skipped;
}

}  // namespace run
