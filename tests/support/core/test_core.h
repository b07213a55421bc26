#pragma once

#include "support/test_engine.h"

namespace test {

/// An engine with the run, the rules and the battle, and no screens.
class TestCore : public TestEngine {
public:
    TestCore();
};

}  // namespace test
