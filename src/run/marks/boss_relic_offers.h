#pragma once

#include <string>

#include "run/asset_lookup.h"
#include "run/fwd.h"

namespace run {

/// The boss relics shown in this run, picked or not; none is offered twice. The one that was picked is the anchor: a
/// run that does not own it is another run.
class BossRelicOffers {
public:
    /// In the order offered.
    static const RelicList& Offered();
    static int OfferedCount();
    static bool ContainsOffered(const rules::RelicData* relic);
    static void MarkOffered(const RelicList& relics);

    static const rules::RelicData* Anchor();
    static void MarkAnchor(const rules::RelicData* relic);
    /// The anchor becomes the first offered relic that the run owns, or none.
    static void RecomputeAnchorFromRunRelics();

    static void ResetMarks();
    /// Call before an offer: forgets marks that an earlier run left behind.
    static void SyncOfferedMarks();

    /// The ids in the order offered, each once.
    static std::vector<std::string> Export();
    /// Replaces the marks; answers how many ids were blank or unknown. Restore the run's relics first.
    static int Import(const std::vector<std::string>& ids, const AssetLookup<rules::RelicData>& resolve);
};

}  // namespace run
