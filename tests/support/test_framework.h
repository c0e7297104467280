// The test libraries, precompiled into every test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// The engine has a macro of this name, and no test needs the library's.
#undef ACTION
