/*
 * Registers the developer components and the test buff's data class with the engine, and resets
 * the log file's static state, after which RuntimeLogFile::Begin can start listening again.
 */
#include "devtools/module.h"

#include "devtools/card_test/card_test_harness.h"
#include "devtools/card_test/infinite_energy_buff.h"
#include "devtools/debug_command_list.h"
#include "devtools/hot_keys/dialogue_hotkey.h"
#include "devtools/hot_keys/name_input_demo.h"
#include "devtools/runtime_log_file.h"
#include "devtools/sandbox/combat_playground.h"

namespace devtools {

void RegisterClasses() {
    engine::RegisterClasses<CombatPlayground, CardTestHarness, DebugInfiniteEnergyBuffData>();
    engine::RegisterClasses<DialogueHotkey, NameInputDemoBootstrap, DebugCommandList>();
}

void ResetStatics() {
    RuntimeLogFile::ResetStatics();
}

}  // namespace devtools
