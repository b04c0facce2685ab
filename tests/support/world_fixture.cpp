#include "tests/support/world_fixture.hpp"
