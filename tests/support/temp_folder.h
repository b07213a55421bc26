#pragma once

#include "base/temp_folder.h"

namespace test {

using base::TempFolder;

}  // namespace test
