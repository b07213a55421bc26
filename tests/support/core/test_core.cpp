/*
 * Builds an engine whose reset hooks register the classes of run, rules and battle before
 * resetting the statics of each.
 */
#include "support/core/test_core.h"

#include "battle/module.h"
#include "rules/module.h"
#include "run/module.h"

namespace test {

TestCore::TestCore()
    : TestEngine({.reset = {run::RegisterClasses, rules::RegisterClasses, battle::RegisterClasses, run::ResetStatics,
                            rules::ResetStatics, battle::ResetStatics}}) {}

}  // namespace test
